// The keyboard alone plays a whole game against the computer in both modes: the arrows move
// the cell cursor, Space or Enter takes the action of the moment, the digits pick a die in
// Master, and the menus' shortcuts still work.
#include "tests/alone/alone_fixture.h"

#include <QMenuBar>

namespace {

class KeyboardTest : public SeulTest, public testing::WithParamInterface<TModeJeu> {
public:
    // Arrows from where the cursor is to (x, y); the first one only shows it.
    void VaSur(Cellule c) {
        if (!Fenetre->CurseurVisible)
            Touche(Qt::Key_Down);
        while (Fenetre->xCurseur < c.x)
            Touche(Qt::Key_Right);
        while (Fenetre->xCurseur > c.x)
            Touche(Qt::Key_Left);
        while (Fenetre->yCurseur < c.y)
            Touche(Qt::Key_Down);
        while (Fenetre->yCurseur > c.y)
            Touche(Qt::Key_Up);
    }
};

TEST_P(KeyboardTest, AWholeGameAgainstTheComputer) {
    Fenetre->NiveauAutomate = 0;
    Partie->Jr[jDroite]->Automate = true;
    Declenche(GetParam() == mjMaster ? "MenuItemModeMaster" : "MenuItemModeBlitz");
    Fenetre->activateWindow();
    Touche(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Partie->TrCrt, 1) << "Ctrl+N starts the game";
    for (int pas = 0; pas < 400 && !Finie(); ++pas) {
        if (A().JoueLeTour()) {
            JoueTout();
        } else if (Bouton() == ebStop || Bouton() == ebOK) {
            Touche(pas % 2 ? Qt::Key_Space : Qt::Key_Return);
        } else if (Partie->PhCrt == phLanceDes) {
            Touche(static_cast<Qt::Key>(Qt::Key_0 + Partie->Des[DeEnAttente(Partie->JrCrt, 1)]->FFace));
        } else {
            VaSur(CasesMarquees().back());
            Touche(Qt::Key_Enter);
        }
    }
    EXPECT_EQ(Partie->TrCrt, NbTours);
    EXPECT_TRUE(Message(jGauche).startsWith("Partie terminée"));
    EXPECT_EQ(Partie->Compte(jGauche, cDRAJ), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, KeyboardTest, testing::Values(mjBlitz, mjMaster));

// The cursor is a frame drawn on its cell, from the first arrow on.
TEST_F(SeulTest, TheCursorIsAFrameShownFromTheFirstArrow) {
    Nouvelle(mjBlitz);
    const auto cadre = [&](int x, int y) { return PixelCase(x, y, TailleCase / 2, 2) == QColor(Qt::white); };
    EXPECT_FALSE(cadre(0, 0));
    Touche(Qt::Key_Right);
    EXPECT_TRUE(cadre(0, 0)) << "the first arrow shows the cursor where it is";
    Touche(Qt::Key_Right);
    Touche(Qt::Key_Down);
    EXPECT_TRUE(cadre(1, 1));
    EXPECT_FALSE(cadre(0, 0));
    for (int i = 0; i < 8; ++i)
        Touche(Qt::Key_Left);
    EXPECT_TRUE(cadre(0, 1)) << "the cursor stays on the board";
}

// Enter on a cell that is not allowed answers as a press on it does.
TEST_F(SeulTest, EnterOnACellNotAllowedGivesThePressText) {
    Nouvelle(mjBlitz);
    JoueTour();
    Touche(Qt::Key_Space);
    ASSERT_EQ(Partie->PhCrt, phPoseDe);
    const Cellule prise = CasesNonMarquees().front();
    Touche(Qt::Key_Down);
    while (Fenetre->xCurseur < prise.x)
        Touche(Qt::Key_Right);
    while (Fenetre->yCurseur < prise.y)
        Touche(Qt::Key_Down);
    while (Fenetre->yCurseur > prise.y)
        Touche(Qt::Key_Up);
    const Instantane avant = Photo();
    Touche(Qt::Key_Return);
    const Instantane parLeClavier = Photo();
    EXPECT_EQ(Message(jDroite), Texte(TexteChoixIncorrect));
    ChoisitCase(prise);
    EXPECT_EQ(Photo(), parLeClavier);
    EXPECT_NE(parLeClavier, avant);
}

// A menu opened from the keyboard and closed with Escape gives the keyboard back to the board:
// the next arrow moves the cursor and Enter plays, instead of walking the menu bar's titles.
TEST_F(SeulTest, AfterEscapeClosesAMenuTheKeysPlayAtOnce) {
    Nouvelle(mjBlitz);
    Fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Fenetre.get()));
    QWindow* fenetre = Fenetre->windowHandle();
    auto* barre = Fenetre->menuBar();
    const auto ouvreEtFerme = [&](Qt::Key lettre) {
        QTest::keyClick(fenetre, lettre, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu opened";
        QTest::keyClick(fenetre, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape closed it";
    };
    ouvreEtFerme(Qt::Key_P);
    QTest::keyClick(fenetre, Qt::Key_Right);
    EXPECT_TRUE(Fenetre->CurseurVisible) << "the arrow reached the board";
    EXPECT_EQ(barre->activeAction(), nullptr) << "the bar no longer holds the keyboard";
    QTest::keyClick(fenetre, Qt::Key_Right);
    EXPECT_EQ(Fenetre->xCurseur, 1);

    ouvreEtFerme(Qt::Key_A);
    QTest::keyClick(fenetre, Qt::Key_Return);
    EXPECT_EQ(Partie->PhCrt, phPoseDe) << "Enter stopped the die";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened again";
    EXPECT_EQ(QApplication::focusWidget(), Fenetre.get());
}

} // namespace
