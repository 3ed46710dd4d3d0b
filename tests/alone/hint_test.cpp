// The hint: the strongest level's move for the person to move, shown on the board (and on the
// die to pick in Master) until the next press, greyed whenever no person is to act, and
// cancelled by a new game, the players dialog or the close.
#include "tests/alone/alone_fixture.h"

namespace {

class HintTest : public SeulTest {
public:
    // Asks for the hint and waits for its answer, as the event loop would deliver it.
    void Demande() {
        ASSERT_TRUE(Actif("MenuItemIndice"));
        Declenche("MenuItemIndice");
        I().AttendLaReponse();
        ASSERT_TRUE(I().Montre());
    }
    bool AnneauSur(int x, int y) {
        return PixelCase(x, y, TailleCase / 2, HautAnneauIndice) == QColor(Qt::white);
    }
};

TEST_F(HintTest, BlitzShowsACellOfTheStoppedDieUntilTheNextPress) {
    auto* action = Composant<QAction>("MenuItemIndice");
    EXPECT_EQ(action->text(), QString::fromUtf8("&Indice"));
    EXPECT_EQ(action->shortcut(), QKeySequence("H"));
    Nouvelle(mjBlitz);
    Stop();
    Demande();
    const int x = I().x();
    const int y = I().y();
    ASSERT_TRUE(DansGrille(x, y));
    EXPECT_TRUE(Partie->Jouable[x][y]);
    EXPECT_TRUE(AnneauSur(x, y));
    const Instantane avant = Photo();
    // A right press changes nothing in the game, but the hint goes with it.
    ChoisitCase({x, y}, Qt::RightButton);
    EXPECT_EQ(Photo(), avant);
    EXPECT_FALSE(I().Montre());
    EXPECT_FALSE(AnneauSur(x, y));
}

TEST_F(HintTest, MasterMarksTheDieToPickThenTheCellForThePickedDie) {
    Nouvelle(mjMaster);
    Demande();
    const TNumDe de = I().De();
    ASSERT_NE(de, ndIndefini);
    EXPECT_EQ(Partie->Des[de]->Jr, jGauche);
    EXPECT_EQ(Partie->Des[de]->Etat, edEnAttente);
    EXPECT_TRUE(DansGrille(I().x(), I().y()));
    int k = 1;
    while (DeEnAttente(jGauche, k) != de)
        ++k;
    const QPoint coin = CentrePlace(k) - QPoint(TaillePlace / 2 - 1, TaillePlace / 2 - 1);
    EXPECT_EQ(Pixel(Peint("PaintBox1DRAJ"), coin.x(), coin.y()), QColor(Qt::white));

    ChoisitPlace(jGauche, k);
    EXPECT_FALSE(I().Montre());
    EXPECT_NE(Pixel(Peint("PaintBox1DRAJ"), coin.x(), coin.y()), QColor(Qt::white));
    ASSERT_EQ(Partie->DeCrt, de);
    Demande();
    EXPECT_EQ(I().De(), de);
    ASSERT_TRUE(DansGrille(I().x(), I().y()));
    EXPECT_TRUE(Partie->Jouable[I().x()][I().y()]);
    EXPECT_TRUE(AnneauSur(I().x(), I().y()));
}

// Greyed whenever no person has a move to choose.
TEST_F(HintTest, IsGreyedWhenNoPersonIsToAct) {
    EXPECT_FALSE(Actif("MenuItemIndice")) << "no game";
    Nouvelle(mjBlitz);
    EXPECT_FALSE(Actif("MenuItemIndice")) << "the die rolling";
    Stop();
    EXPECT_TRUE(Actif("MenuItemIndice")) << "the die stopped";
    ChoisitCase(CasesMarquees().front());
    EXPECT_FALSE(Actif("MenuItemIndice")) << "the result shown";
    Partie->Jr[jDroite]->Automate = true;
    Ok();
    EXPECT_FALSE(Actif("MenuItemIndice")) << "the computer's turn";
    JoueTout();
    Partie->Jr[jDroite]->Automate = false;
    Nouvelle(mjMaster);
    EXPECT_TRUE(Actif("MenuItemIndice")) << "a die to pick";
    for (int tour = 0; tour <= NbTours && !Finie(); ++tour)
        JoueTour();
    EXPECT_FALSE(Actif("MenuItemIndice")) << "the game over";
    // A greyed command does nothing, even by its shortcut.
    Declenche("MenuItemIndice");
    EXPECT_FALSE(I().Cherche() || I().Montre());
}

// As the program runs: the answer comes back from the worker thread through the event loop.
TEST_F(HintTest, TheAnswerComesBackThroughTheEventLoop) {
    Nouvelle(mjBlitz);
    Stop();
    Declenche("MenuItemIndice");
    while (I().Cherche())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_TRUE(I().Montre());
    ASSERT_TRUE(DansGrille(I().x(), I().y()));
    EXPECT_TRUE(Partie->Jouable[I().x()][I().y()]);
}

// A search under way is dropped: nothing of it is shown afterwards.
TEST_F(HintTest, NewGameDialogAndCloseCancelTheSearch) {
    Nouvelle(mjMaster);
    Declenche("MenuItemIndice");
    Declenche("MenuItemPartieNouvelle");
    QCoreApplication::processEvents();
    EXPECT_FALSE(I().Montre() || I().Cherche());

    Declenche("MenuItemIndice");
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    Declenche("MenuItemJoueurs");
    QCoreApplication::processEvents();
    EXPECT_FALSE(I().Montre() || I().Cherche());

    Declenche("MenuItemIndice");
    Fenetre->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(I().Montre() || I().Cherche());
}

} // namespace
