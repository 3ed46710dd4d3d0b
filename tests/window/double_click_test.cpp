// A double-click on a button is one click: its second press must not press the button that
// the first click brought up. Areas that react to presses still see both presses.
#include "tests/support/window_fixture.h"

namespace {

class DoubleClickTest : public FenetreTest {};

TEST_F(DoubleClickTest, PressAreasSeeBothPressesClickAreasOneClick) {
    int presses = 0;
    int clics = 0;
    TPaintBox* grille = Composant("PaintBoxGrille");
    grille->OnMouseDown = [&](TPaintBox&, Qt::MouseButton, QPoint) { ++presses; };
    grille->OnClick = [&](TPaintBox&) { ++clics; };
    DoubleClique("PaintBoxGrille");
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(clics, 1);
}

// Between two people in Blitz: a double-click on OK passes the turn and leaves the next
// player's die rolling, for him to stop.
TEST_F(DoubleClickTest, OkDoubleClickedLeavesTheNextDieRolling) {
    Nouvelle(mjBlitz);
    JoueTour(false);
    ASSERT_EQ(Bouton(), ebOK);
    const TTour tour = Partie->TrCrt;
    DoubleClique("PaintBoxAction");
    EXPECT_EQ(Partie->TrCrt, tour + 1);
    EXPECT_EQ(Partie->PhCrt, phLanceDes);
    EXPECT_EQ(Bouton(), ebStop);
    EXPECT_TRUE(DeRoule());
}

// STOP on a die that can go nowhere brings up OK at once; the second press must leave it.
TEST_F(DoubleClickTest, StopDoubleClickedOnADieThatCannotBePlacedLeavesOkShowing) {
    Nouvelle(mjBlitz);
    // A six on every row and column: no cell is left for another six.
    for (int i = 0; i < TailleGrille; ++i)
        PoseSurGrille(i % 2 ? jGauche : jDroite, 6, i, i);
    Partie->Des[Partie->DeCrt]->Change(6);
    const TTour tour = Partie->TrCrt;
    Fenetre->TimerDe->stop(); // the face on screen stays the six
    ASSERT_EQ(Bouton(), ebStop);
    DoubleClique("PaintBoxAction");
    EXPECT_EQ(Partie->Des[Partie->DeCrt]->Etat, edNonJoue);
    EXPECT_EQ(Partie->TrCrt, tour);
    EXPECT_EQ(Partie->PhCrt, phResultatPose);
    EXPECT_EQ(Bouton(), ebOK);
}

} // namespace
