// The commands that show a whole position at once: after each, what the screen holds is the
// window painted afresh, at the designed size and scaled. A grab alone would not tell, since it
// paints the game whatever the screen shows.
#include "tests/alone/alone_fixture.h"

#include "ui/joueurs_f.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

struct Commande {
    const char* Nom;
    std::function<void(SeulTest&)> Fait;
};

// The client area made `client` pixels, as the window manager would.
void Redimensionne(TFormMain& f, QSize client) {
    f.resize(client.width(), client.height() + f.menuBar()->height());
    QCoreApplication::processEvents();
}

struct Taille {
    const char* Nom;
    QSize Client;
};
const Taille Tailles[] = {{"", {896, 627}}, {"AtOneAndAHalf", {1344, 940}}, {"Wider", {1200, 700}}};

class ScreenTest : public SeulTest, public testing::WithParamInterface<std::tuple<TModeJeu, int, int>> {};

const Commande Commandes[] = {
    {"NewGame", [](SeulTest& t) { t.Declenche("MenuItemPartieNouvelle"); }},
    {"Undo", [](SeulTest& t) { t.Declenche("MenuItemAnnuler"); }},
    {"UndoTwiceThenRedo",
     [](SeulTest& t) {
         t.Declenche("MenuItemAnnuler");
         t.Declenche("MenuItemAnnuler");
         t.Declenche("MenuItemRetablir");
     }},
    {"PlayersDialogOk",
     [](SeulTest& t) {
         QTimer::singleShot(0, t.Fenetre.get(), [] {
             auto* dialogue = qobject_cast<TFormJoueurs*>(QApplication::activeModalWidget());
             ASSERT_NE(dialogue, nullptr);
             auto* vert = dialogue->findChild<TPaintBox*>("PaintBoxG3");
             QTest::mouseClick(vert, Qt::LeftButton, Qt::NoModifier, vert->rect().center());
             QTest::mouseClick(dialogue->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
         });
         t.Declenche("MenuItemJoueurs");
     }},
    {"Resize",
     [](SeulTest& t) {
         Redimensionne(*t.Fenetre, {1000, 800});
     }},
    {"FullScreenAndBack",
     [](SeulTest& t) {
         t.Declenche("MenuItemPleinEcran");
         ASSERT_EQ(EcartEcran(*t.Fenetre), "") << "in full screen";
         t.Declenche("MenuItemPleinEcran");
     }},
};

// Two people play until both have scored, so the board, the digits and the panels all differ
// from the position the command shows.
TEST_P(ScreenTest, HoldsTheWholePositionTheCommandShows) {
    const auto [mode, n, taille] = GetParam();
    Redimensionne(*Fenetre, Tailles[taille].Client);
    Nouvelle(mode);
    for (int tour = 0; tour < 30 && (Partie->Score(jGauche) == 0 || Partie->Score(jDroite) == 0); ++tour)
        JoueTour();
    ASSERT_GT(Partie->Score(jGauche), 0);
    ASSERT_EQ(EcartEcran(*Fenetre), "");
    Commandes[n].Fait(*this);
    EXPECT_EQ(EcartEcran(*Fenetre), "") << Commandes[n].Nom;
}

INSTANTIATE_TEST_SUITE_P(Commands, ScreenTest,
                         testing::Combine(testing::Values(mjBlitz, mjMaster),
                                          testing::Range(0, static_cast<int>(std::size(Commandes))),
                                          testing::Range(0, static_cast<int>(std::size(Tailles)))),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param) == mjBlitz ? "Blitz" : "Master") +
                                    Commandes[std::get<1>(i.param)].Nom + Tailles[std::get<2>(i.param)].Nom;
                         });

} // namespace
