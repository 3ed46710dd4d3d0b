// The hint: the move the review calls best for the person to move, shown on the board (and on
// the die to pick in Master) until the player does something else, with the keyboard's cursor
// brought onto its cell; the same at every press in the same position, never blamed by the
// review; greyed whenever no person is to act, and cancelled by a new game, the players dialog or
// the close.
#include "tests/alone/alone_fixture.h"

#include "ui/review_dialog.h"

#include <functional>
#include <tuple>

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

// The k-th (from 1) slot of j's panel, the one holding die `de`.
int PlaceDu(TIdJoueur j, TNumDe de) {
    int k = 1;
    while (FenetreTest::DeEnAttente(j, k) != de)
        ++k;
    return k;
}

TEST_F(HintTest, MasterFramesTheDieToPickAndKeepsItsCellOnceItIsPicked) {
    Nouvelle(mjMaster);
    Demande();
    const TNumDe de = I().De();
    ASSERT_NE(de, ndIndefini);
    EXPECT_EQ(Partie->Des[de]->Jr, jGauche);
    EXPECT_EQ(Partie->Des[de]->Etat, edEnAttente);
    const int x = I().x();
    const int y = I().y();
    ASSERT_TRUE(DansGrille(x, y));
    EXPECT_TRUE(AnneauSur(x, y));
    const int k = PlaceDu(jGauche, de);
    const QPoint coin = CentrePlace(k) - QPoint(TaillePlace / 2 - 1, TaillePlace / 2 - 1);
    EXPECT_EQ(Pixel(Peint("PaintBox1DRAJ"), coin.x(), coin.y()), QColor(Qt::white));

    ChoisitPlace(jGauche, k);
    ASSERT_EQ(Partie->DeCrt, de);
    EXPECT_TRUE(I().Montre()) << "the ring stays until the die is placed";
    EXPECT_TRUE(AnneauSur(x, y));
    EXPECT_TRUE(Partie->Jouable[x][y]);
    ChoisitCase({x, y});
    EXPECT_EQ(Partie->Gr[x][y], de);
    EXPECT_FALSE(I().Montre());
}

// Picking a die of another face is doing something else: the ring goes.
TEST_F(HintTest, MasterPickingAnotherFaceDropsTheHint) {
    Nouvelle(mjMaster);
    Demande();
    const int face = Partie->Des[I().De()]->FFace;
    const int autre = face == 1 ? 2 : 1;
    Touche(static_cast<Qt::Key>(Qt::Key_0 + autre));
    ASSERT_EQ(Partie->PhCrt, phPoseDe);
    EXPECT_FALSE(I().Montre());
}

// Every way of playing a shown hint from the keyboard puts the hinted die on the hinted cell:
// the hint brings the cursor there.
struct Clavier {
    const char* Nom;
    TModeJeu Mode;
    std::function<void(HintTest&)> Joue; // from the hint shown to the die placed
};

class HintKeysTest : public HintTest, public testing::WithParamInterface<Clavier> {};

TEST_P(HintKeysTest, PlayTheHintedMove) {
    Nouvelle(GetParam().Mode);
    JoueTour();
    JoueTour();
    if (GetParam().Mode == mjBlitz)
        Stop();
    Demande();
    const int x = I().x();
    const int y = I().y();
    ASSERT_TRUE(DansGrille(x, y));
    EXPECT_TRUE(Fenetre->CurseurVisible);
    EXPECT_EQ(Cellule({Fenetre->xCurseur, Fenetre->yCurseur}), Cellule({x, y}));
    const int face = Partie->Des[I().De()]->FFace;
    GetParam().Joue(*this);
    ASSERT_NE(Partie->Gr[x][y], ndIndefini);
    EXPECT_EQ(Partie->Des[Partie->Gr[x][y]]->FFace, face);
    EXPECT_EQ(Partie->Des[Partie->Gr[x][y]]->Jr, jGauche);
    EXPECT_FALSE(I().Montre());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HintKeysTest,
    testing::Values(Clavier{"BlitzEnter", mjBlitz, [](HintTest& t) { t.Touche(Qt::Key_Return); }},
                    Clavier{"MasterEnterPicksAndPlaces", mjMaster,
                            [](HintTest& t) { t.Touche(Qt::Key_Enter); }},
                    Clavier{"MasterDigitThenSpace", mjMaster,
                            [](HintTest& t) {
                                t.Touche(static_cast<Qt::Key>(Qt::Key_0 + Partie->Des[t.I().De()]->FFace));
                                EXPECT_TRUE(t.I().Montre()) << "the digit of the hinted face keeps the hint";
                                t.Touche(Qt::Key_Space);
                            }},
                    Clavier{"MasterPressThenEnter", mjMaster,
                            [](HintTest& t) {
                                t.ChoisitPlace(jGauche, PlaceDu(jGauche, t.I().De()));
                                t.Touche(Qt::Key_Enter);
                            }}),
    [](const auto& i) { return i.param.Nom; });

// Budgets that keep a game of hints and its review to a moment; the hint and the review share
// whichever the window holds.
constexpr TBudgetAnalyse BudgetRapide{20'000, 1};

class HintModeTest : public HintTest, public testing::WithParamInterface<TModeJeu> {
public:
    void SetUp() override {
        HintTest::SetUp();
        Fenetre->BudgetRevue = BudgetRapide;
    }
    // The hint asked for again and again in the same position names the same move.
    void MemeConseil(int fois) {
        Demande();
        const auto conseil = std::tuple{I().De(), I().x(), I().y()};
        for (int i = 1; i < fois; ++i) {
            Demande();
            EXPECT_EQ((std::tuple{I().De(), I().x(), I().y()}), conseil) << "press " << i + 1;
        }
    }
};

// Both players follow the hint, H then Enter, on every move of a game: the review, run from the
// menu as a person would, finds no move of theirs that loses anything.
TEST_P(HintModeTest, AGamePlayedByTheHintLosesNothingInTheReview) {
    Nouvelle(GetParam());
    std::mt19937_64 alea(3);
    for (int pas = 0; pas < 500 && !Finie(); ++pas) {
        if (Bouton() == ebOK) {
            Ok();
        } else if (Bouton() == ebStop) {
            Roule(1 + static_cast<int>(alea() % 4));
            Stop();
        } else {
            Demande();
            Touche(Qt::Key_Return);
        }
    }
    ASSERT_TRUE(Finie());
    bool revue = false;
    QTimer::singleShot(0, Fenetre.get(), [&] {
        auto* d = qobject_cast<TFormAnalyse*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->AttendLAnalyse();
        ASSERT_TRUE(d->Analyse());
        const std::vector<TAnalyseCoup>& coups = d->Analyse()->Coups;
        EXPECT_EQ(coups.size(), std::size_t{NbTours});
        for (std::size_t i = 0; i < coups.size(); ++i)
            EXPECT_EQ(coups[i].Perte(), 0) << "move " << i + 1;
        revue = true;
        d->accept();
    });
    Declenche("MenuItemAnalyser");
    EXPECT_TRUE(revue);
}

// H pressed again in the same position names the same move: in Master before and after the
// die is picked, in Blitz once it is stopped, at the start of the game where many moves are
// worth the same and later on.
TEST_P(HintModeTest, PressingAgainGivesTheSameAdvice) {
    Nouvelle(GetParam());
    for (const int tour : {1, 2, 9, 20}) {
        while (Partie->TrCrt < tour)
            JoueTour();
        SCOPED_TRACE(testing::Message() << "turn " << tour);
        if (GetParam() == mjBlitz) {
            Roule();
            Stop();
            MemeConseil(4);
        } else {
            MemeConseil(4);
            // Another face than the hinted one picked, then the hint asked again.
            Touche(static_cast<Qt::Key>(Qt::Key_0 + Partie->Des[I().De()]->FFace % NbFaces + 1));
            if (Partie->PhCrt == phPoseDe)
                MemeConseil(3);
            else
                ChoisitPlace(Partie->JrCrt, 1);
        }
        if (const auto marquees = CasesMarquees(); !marquees.empty())
            ChoisitCase(marquees.front());
        Ok();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, HintModeTest, testing::Values(mjBlitz, mjMaster),
                         [](const auto& i) { return i.param == mjBlitz ? "Blitz" : "Master"; });

// The cursor is for the keyboard: a move made with the mouse hides it, and a new game starts
// without it.
TEST_F(HintTest, AMouseMoveAndANewGameHideTheCursor) {
    Nouvelle(mjBlitz);
    Stop();
    Demande();
    ASSERT_TRUE(Fenetre->CurseurVisible);
    ChoisitCase(CasesMarquees().front());
    EXPECT_FALSE(Fenetre->CurseurVisible);
    Ok();
    Stop();
    Demande();
    ASSERT_TRUE(Fenetre->CurseurVisible);
    Declenche("MenuItemPartieNouvelle");
    EXPECT_FALSE(Fenetre->CurseurVisible);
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
