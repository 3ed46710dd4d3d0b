// The dice, the players, the game object and its sequence of turns and phases.
#include "tests/game/fixtures.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// What a die's number alone decides: its owner and its printed face.
struct IdentiteDe {
    TNumDe De;
    TIdJoueur Jr;
    int Face;
};

class IdentiteDeTest : public ::testing::TestWithParam<IdentiteDe> {};

TEST_P(IdentiteDeTest, NumberGivesOwnerAndPrintedFace) {
    // Built from its number alone, the die has no cell (-1, -1), is waiting, carries turn 0 and is
    // held by its owner.
    const TDe d(GetParam().De);
    EXPECT_EQ(d.Id, GetParam().De);
    EXPECT_EQ(d.Jr, GetParam().Jr);
    EXPECT_EQ(d.FFace, GetParam().Face);
    EXPECT_EQ(d.Vq, GetParam().Jr);
    EXPECT_EQ(d.x, -1);
    EXPECT_EQ(d.y, -1);
    EXPECT_EQ(d.Etat, edEnAttente);
    EXPECT_EQ(d.Tour, 0);
}

// G07 and G13 show 1 again, and D12 and D18 show 6, so each player's faces repeat in blocks of
// six.
INSTANTIATE_TEST_SUITE_P(DiceOfEachPlayer, IdentiteDeTest,
                         ::testing::Values(IdentiteDe{ndG01, jGauche, 1}, IdentiteDe{ndD01, jDroite, 1},
                                           IdentiteDe{ndG02, jGauche, 2}, IdentiteDe{ndG05, jGauche, 5},
                                           IdentiteDe{ndD05, jDroite, 5}, IdentiteDe{ndG06, jGauche, 6},
                                           IdentiteDe{ndD06, jDroite, 6}, IdentiteDe{ndG07, jGauche, 1},
                                           IdentiteDe{ndD12, jDroite, 6}, IdentiteDe{ndG13, jGauche, 1},
                                           IdentiteDe{ndD18, jDroite, 6}));

TEST(Des, EachPlayerOwnsThreeDiceOfEachFace) {
    // The three rows let a die reporting jIndefini land in a row that must stay empty. Face index
    // 0 is never counted.
    std::array<std::array<int, NbFaces + 1>, 3> n{};
    // Die numbers run from ndG01 to NbDes with no gap, so every die is counted once.
    for (int k = ndG01; k <= NbDes; ++k) {
        const TDe d(static_cast<TNumDe>(k));
        ++n[d.Jr][d.FFace];
    }
    for (auto j : {jGauche, jDroite})
        for (int f = 1; f <= NbFaces; ++f)
            EXPECT_EQ(n[j][f], 3) << "player " << int{j} << ", face " << f;
    EXPECT_EQ(n[jIndefini], (std::array<int, NbFaces + 1>{}));
}

TEST(Des, ChangeShowsTheNewFaceAndInitialiseRestoresEverything) {
    TDe d(ndD04); // printed face 4
    for (int f = 1; f <= NbFaces; ++f) {
        // Change goes through every legal face. Faces 0 and 7 assert in debug builds, as the death
        // tests show.
        d.Change(static_cast<std::uint8_t>(f));
        EXPECT_EQ(d.FFace, f);
    }
    d.Vq = jGauche;
    d.x = 3;
    d.y = 5;
    d.Etat = edCapture;
    d.Tour = 17;
    // Initialise must undo the changed face and every field set above, back to the state of a
    // freshly built D04.
    d.Initialise();
    EXPECT_EQ(EtatDe(d), EtatDe(TDe(ndD04)));
    EXPECT_EQ(d.FFace, 4);
    EXPECT_EQ(d.Vq, jDroite);
}

// A player is built from its id alone and starts as a person, with Automate false.
TEST(Joueurs, StartAsPeople) {
    for (auto j : {jGauche, jDroite}) {
        const TJoueur p(j);
        EXPECT_EQ(p.Id, j);
        EXPECT_FALSE(p.Automate);
    }
}

TEST(Adversaires, EachPlayerFacesTheOther) {
    // Adversaire is a table indexed by player id, and jIndefini maps to itself.
    EXPECT_EQ(Adversaire[jIndefini], jIndefini);
    EXPECT_EQ(Adversaire[jGauche], jDroite);
    EXPECT_EQ(Adversaire[jDroite], jGauche);
}

// ---------------------------------------------------------------------------------------------

class NouvellePartieTest : public ::testing::TestWithParam<TModeJeu> {};

// A game built in either mode differs only in FMode: no turn, player, die or phase yet, and the
// grid, marks and scores are all zero.
TEST_P(NouvellePartieTest, FreshGameIsEmptyAndWaits) {
    const TPartie P(GetParam());
    EXPECT_EQ(P.FMode, GetParam());
    EXPECT_EQ(P.TrCrt, 0);
    EXPECT_EQ(P.JrCrt, jIndefini);
    EXPECT_EQ(P.DeCrt, ndIndefini);
    EXPECT_EQ(P.PhCrt, phIndefinie);
    EXPECT_EQ(P.Gr, TGrille{});
    EXPECT_EQ(P.Jouable, TMarquage{});
    EXPECT_EQ(P.Scores, TScore{});

    // Slot jIndefini of Jr and slot ndIndefini of Des hold null. Every other slot holds one
    // object, indexed by its id.
    EXPECT_EQ(P.Jr[jIndefini], nullptr);
    for (auto j : {jGauche, jDroite}) {
        ASSERT_NE(P.Jr[j], nullptr);
        EXPECT_EQ(P.Jr[j]->Id, j);
        EXPECT_FALSE(P.Jr[j]->Automate);
    }
    EXPECT_EQ(P.Des[ndIndefini], nullptr);
    for (int n = ndG01; n <= NbDes; ++n) {
        ASSERT_NE(P.Des[n], nullptr);
        EXPECT_EQ(P.Des[n]->Id, n);
        EXPECT_EQ(EtatDe(*P.Des[n]), EtatDe(TDe(static_cast<TNumDe>(n))));
    }
    // Suites holds one entry per orientation and position, each with no player and turn 0.
    for (auto o : {oHorizontale, oVerticale})
        for (int Pos = 0; Pos < TailleGrille; ++Pos) {
            const TSuiteDes& s = *P.Suites[o][Pos];
            EXPECT_EQ(s.o, o);
            EXPECT_EQ(s.Pos, Pos);
            EXPECT_EQ(s.Jr, jIndefini);
            EXPECT_EQ(s.Tr, 0);
        }
}

TEST_P(NouvellePartieTest, NouvelleOpensTurnOneForTheLeftPlayer) {
    // The game is built in the other mode, so Nouvelle has to set FMode itself.
    TPartie P(GetParam() == mjBlitz ? mjMaster : mjBlitz);
    P.Nouvelle(GetParam());
    EXPECT_EQ(P.FMode, GetParam());
    EXPECT_EQ(P.TrCrt, 1);
    EXPECT_EQ(P.JrCrt, jGauche);
    EXPECT_EQ(P.PhCrt, phLanceDes);
    // Only Blitz draws a die at once. In Master the die waits for the player's choice.
    EXPECT_EQ(P.DeCrt, GetParam() == mjBlitz ? ndG01 : ndIndefini);
    for (int n = ndG01; n <= NbDes; ++n) {
        const bool tire = GetParam() == mjBlitz && n == ndG01;
        EXPECT_EQ(P.Des[n]->Etat, tire ? edLance : edEnAttente) << "die " << n;
        EXPECT_EQ(P.Des[n]->Tour, 0) << "die " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(NewGame, NouvellePartieTest, ::testing::Values(mjBlitz, mjMaster),
                         [](const auto& i) { return i.param == mjBlitz ? "Blitz" : "Master"; });

// ---------------------------------------------------------------------------------------------

TEST(Tours, BlitzDrawsTheDiceInNumberOrderAndStopsAfterTheLast) {
    TPartie P(mjBlitz);
    P.Nouvelle(mjBlitz);
    for (int t = 1; t <= NbTours; ++t) {
        EXPECT_EQ(P.TrCrt, t);
        // Since die t belongs to the player of turn t, die numbers alternate owners: odd numbers
        // are the left player's, and number 36 is ndD18.
        EXPECT_EQ(P.DeCrt, t) << "in mode Blitz the die of turn t is die t";
        EXPECT_EQ(P.JrCrt, t % 2 ? jGauche : jDroite);
        EXPECT_EQ(P.Des[P.DeCrt]->Jr, P.JrCrt);
        EXPECT_EQ(P.Des[P.DeCrt]->Etat, edLance);
        EXPECT_EQ(P.Des[P.DeCrt]->Tour, 0) << "drawing a die leaves its Tour";
        EXPECT_EQ(P.PhCrt, phLanceDes);
        // JoueurSuivant is called from the result phase, as it would be after a placement or a
        // pass.
        P.PhCrt = phResultatPose;
        if (t < NbTours) {
            ASSERT_TRUE(P.JoueurSuivant()) << "turn " << t;
        }
    }
    const Instantane fin(P);
    // Past the last turn, JoueurSuivant returns false and leaves the whole game unchanged.
    EXPECT_FALSE(P.JoueurSuivant());
    EXPECT_EQ(Instantane(P), fin);
    // The game ends on turn 36 with the right player and die D18, the last number.
    EXPECT_EQ(P.TrCrt, 36);
    EXPECT_EQ(P.JrCrt, jDroite);
    EXPECT_EQ(P.DeCrt, ndD18);
    EXPECT_EQ(P.PhCrt, phResultatPose);
}

TEST(Tours, MasterLeavesTheChoiceOfTheDieAndStopsAfterTurn36) {
    TPartie P(mjMaster);
    P.Nouvelle(mjMaster);
    P.DeCrt = ndG04; // the left player picked a die
    P.Des[ndG04]->Etat = edLance;
    // Moving on in Master keeps the chosen die as it is and clears DeCrt, so that the right player
    // can choose.
    ASSERT_TRUE(P.JoueurSuivant());
    EXPECT_EQ(P.TrCrt, 2);
    EXPECT_EQ(P.JrCrt, jDroite);
    EXPECT_EQ(P.DeCrt, ndIndefini);
    EXPECT_EQ(P.PhCrt, phLanceDes);
    for (int n = ndG01; n <= NbDes; ++n)
        EXPECT_EQ(P.Des[n]->Etat, n == ndG04 ? edLance : edEnAttente) << "die " << n;

    // Jumping to turn 35 checks the last change of turn without playing every turn.
    P.TrCrt = 35;
    P.JrCrt = jGauche;
    ASSERT_TRUE(P.JoueurSuivant());
    EXPECT_EQ(P.TrCrt, 36);
    EXPECT_EQ(P.JrCrt, jDroite);
    EXPECT_EQ(P.PhCrt, phLanceDes);

    // The die and the phase are set as they would be at the end of turn 36, so the refusal is
    // tested from that state.
    P.DeCrt = ndD09;
    P.PhCrt = phResultatPose;
    const Instantane fin(P);
    EXPECT_FALSE(P.JoueurSuivant());
    EXPECT_EQ(Instantane(P), fin);
}

// The starting phase, the number of PhaseSuivante calls, and the phase expected at the end.
struct Phases {
    TPhaseJeu Depart;
    int Appels;
    TPhaseJeu Arrivee;
};

class PhaseSuivanteTest : public ::testing::TestWithParam<Phases> {};

TEST_P(PhaseSuivanteTest, AdvancesAndStaysAtTheResult) {
    TPartie P(mjBlitz);
    P.PhCrt = GetParam().Depart;
    for (int i = 0; i < GetParam().Appels; ++i)
        P.PhaseSuivante();
    EXPECT_EQ(P.PhCrt, GetParam().Arrivee);
}

// Phases run from undefined to roll, placement and result. PhaseSuivante stays at the result, so
// five calls from undefined end there.
INSTANTIATE_TEST_SUITE_P(
    Phases, PhaseSuivanteTest,
    ::testing::Values(Phases{phIndefinie, 1, phLanceDes}, Phases{phLanceDes, 1, phPoseDe},
                      Phases{phPoseDe, 1, phResultatPose}, Phases{phResultatPose, 1, phResultatPose},
                      Phases{phLanceDes, 2, phResultatPose}, Phases{phPoseDe, 2, phResultatPose},
                      Phases{phIndefinie, 5, phResultatPose}));

// ---------------------------------------------------------------------------------------------

TEST_F(PartieTest, ChangeEtatDeStampsTheTurn) {
    // ChangeEtatDe stamps the die with the current turn, 7 here, and leaves it with its owner.
    P.TrCrt = 7;
    P.ChangeEtatDe(ndD03, edLance);
    EXPECT_EQ(P.Des[ndD03]->Etat, edLance);
    EXPECT_EQ(P.Des[ndD03]->Tour, 7);
    EXPECT_EQ(P.Des[ndD03]->Vq, jDroite);
}

TEST_F(PartieTest, PoseDePutsTheDieOnItsCellAndClearsAllMarks) {
    P.Nouvelle(mjBlitz);
    // Blitz die G01 is a 1 on an empty board, so all 36 cells are open.
    ASSERT_EQ(P.MarqueCasesJouables(), 36);
    P.Scores[0][5] = 9; // a preview elsewhere must go too
    // This reaches phPoseDe. The next test shows that PoseDe sets that phase itself anyway.
    P.PhaseSuivante();
    P.PoseDe(ndG01, 2, 3);

    const TDe& d = *P.Des[ndG01];
    EXPECT_EQ(d.Etat, edPose);
    EXPECT_EQ(d.x, 2);
    EXPECT_EQ(d.y, 3);
    // The stamp is 1, the turn set by Nouvelle.
    EXPECT_EQ(d.Tour, 1);
    EXPECT_EQ(d.Vq, jGauche);
    EXPECT_EQ(P.Gr[2][3], ndG01);
    EXPECT_EQ(NbDesSurGrille(), 1);
    // The placement clears every mark and every preview score, not just those of the cell used.
    EXPECT_EQ(P.Jouable, TMarquage{});
    EXPECT_EQ(P.Scores, TScore{});
    EXPECT_EQ(P.PhCrt, phPoseDe);
}

TEST_F(PartieTest, PoseDeSetsPhasePoseDeWhateverThePhase) {
    P.Nouvelle(mjBlitz);
    P.PhCrt = phLanceDes;
    P.PoseDe(ndG01, 0, 0);
    EXPECT_EQ(P.PhCrt, phPoseDe);
}

class PasseDeTest : public PartieTestP<TIdJoueur> {};

TEST_P(PasseDeTest, PassedDieGoesToTheOpponent) {
    const TIdJoueur j = GetParam();
    // A die already on the board must stay where it is after the pass.
    Pose(jGauche, 3, 1, 1);
    const TNumDe n = DonneDe(j, 3);
    P.Jouable[4][4] = true; // left as they are
    P.Scores[4][4] = 5;
    const Instantane avant(P);

    // PasseDe gives the die to the opponent of whoever owns it. It changes nothing else, not even
    // the phase.
    P.PasseDe(n);
    const TDe& d = *P.Des[n];
    EXPECT_EQ(d.Etat, edNonJoue);
    EXPECT_EQ(d.Vq, Adversaire[j]);
    EXPECT_EQ(d.x, -1);
    EXPECT_EQ(d.y, -1);
    EXPECT_EQ(d.Tour, P.TrCrt);
    EXPECT_EQ(P.Gr, avant.Gr);
    EXPECT_EQ(P.Jouable, avant.Jouable);
    EXPECT_EQ(P.Scores, avant.Scores);
    EXPECT_EQ(P.PhCrt, avant.PhCrt);
}

INSTANTIATE_TEST_SUITE_P(Passes, PasseDeTest, ::testing::Values(jGauche, jDroite));

// The owner of the die on the board and the player who takes it. All four pairs are tried,
// including a player taking their own die.
struct Prise {
    TIdJoueur Proprietaire;
    TIdJoueur Preneur;
};

class CaptureDeTest : public PartieTestP<Prise> {};

TEST_P(CaptureDeTest, CapturedDieLeavesTheBoardForTheCurrentPlayer) {
    const TNumDe n = Pose(GetParam().Proprietaire, 5, 4, 2);
    // The neighbour on (4, 3) must stay, so CaptureDe empties only the cell of its own die.
    const TNumDe voisin = Pose(jDroite, 2, 4, 3);
    P.TrCrt = 12;
    P.JrCrt = GetParam().Preneur;
    // The die goes to JrCrt whoever owns it, is stamped with turn 12 and keeps its face.
    P.CaptureDe(n);

    const TDe& d = *P.Des[n];
    EXPECT_EQ(d.Etat, edCapture);
    EXPECT_EQ(d.Vq, GetParam().Preneur);
    EXPECT_EQ(d.x, -1);
    EXPECT_EQ(d.y, -1);
    EXPECT_EQ(d.Tour, 12);
    EXPECT_EQ(d.FFace, 5);
    EXPECT_EQ(P.Gr[4][2], ndIndefini);
    EXPECT_EQ(P.Gr[4][3], voisin);
    EXPECT_EQ(NbDesSurGrille(), 1);
}

INSTANTIATE_TEST_SUITE_P(CapturedDice, CaptureDeTest,
                         ::testing::Values(Prise{jDroite, jGauche}, Prise{jGauche, jDroite},
                                           Prise{jGauche, jGauche}, Prise{jDroite, jDroite}));

// ---------------------------------------------------------------------------------------------

TEST_F(PartieTest, NouvelleKeepsThePlayersAndSwitchesTheMode) {
    // The pointer is kept to show that Nouvelle reuses the same player object, so the Automate
    // flag survives it.
    const TJoueur* gauche = P.Jr[jGauche].get();
    P.Jr[jGauche]->Automate = true;
    P.Nouvelle(mjMaster);
    EXPECT_EQ(P.FMode, mjMaster);
    EXPECT_EQ(P.Jr[jGauche].get(), gauche) << "the players are never replaced";
    EXPECT_TRUE(P.Jr[jGauche]->Automate);
    EXPECT_FALSE(P.Jr[jDroite]->Automate);

    P.Jr[jGauche]->Automate = false;
    P.Jr[jDroite]->Automate = true;
    P.Nouvelle(mjBlitz);
    EXPECT_EQ(P.FMode, mjBlitz);
    EXPECT_FALSE(P.Jr[jGauche]->Automate);
    EXPECT_TRUE(P.Jr[jDroite]->Automate);
}

// Mid-game, with dice placed, captured, passed and re-faced, and cells marked for the die in hand.
TEST_F(PartieTest, NouvelleInAnyPhaseRestartsFromTurnOne) {
    P.Nouvelle(mjBlitz);
    Pose({{jGauche, 1, 0, 0}, {jDroite, 4, 1, 0}, {jDroite, 5, 4, 4}});
    const Coup c = Joue(jGauche, 6, 2, 0); // captures the 4
    ASSERT_TRUE(c.Capture);
    DonneDe(jDroite, 2);
    PasseTour(P);
    // Changing D18's face checks that Nouvelle restores the printed faces too.
    P.Des[ndD18]->Change(1);
    DonneDe(jGauche, 5);
    // Marks are left standing for the die in hand, so Nouvelle has something to clear.
    ASSERT_GT(P.MarqueCasesJouables(), 0);

    P.Nouvelle(mjBlitz);
    EXPECT_EQ(P.Gr, TGrille{});
    EXPECT_EQ(P.TrCrt, 1);
    EXPECT_EQ(P.JrCrt, jGauche);
    EXPECT_EQ(P.DeCrt, ndG01);
    EXPECT_EQ(P.PhCrt, phLanceDes);
    // From G02 on, every die is back to its freshly built state. G01 is left out because Nouvelle
    // draws it.
    for (int n = ndG02; n <= NbDes; ++n)
        EXPECT_EQ(EtatDe(*P.Des[n]), EtatDe(TDe(static_cast<TNumDe>(n)))) << "die " << n;
}

// A new game does not inherit the marks and
// capture previews of an abandoned turn.
TEST_F(PartieTest, NouvelleClearsTheMarksAndPreviewsOfAnAbandonedTurn) {
    P.Nouvelle(mjBlitz);
    Pose({{jDroite, 1, 0, 0}, {jGauche, 3, 1, 0}});
    DonneDe(jDroite, 6);
    ASSERT_GT(P.MarqueCasesJouables(), 0);
    // The preview on (2, 0) is nonzero before the new game, so clearing it can be seen.
    ASSERT_EQ(P.Scores[2][0], 6);

    P.Nouvelle(mjMaster);
    EXPECT_EQ(P.Jouable, TMarquage{});
    EXPECT_EQ(P.Scores, TScore{});
}

// Initialise resets the turn, player, die and phase and clears the marks and scores, but keeps
// FMode, the players and the suites.
TEST_F(PartieTest, InitialiseClearsTheMarksButKeepsModePlayersAndSuites) {
    P.FMode = mjMaster;
    P.Jr[jGauche]->Automate = true;
    P.Jouable[1][2] = true;
    P.Scores[1][2] = 4;
    // A suite is given a player, to show that Initialise leaves it alone.
    P.Suites[oVerticale][3]->Affecte(jDroite, 3, 5, true);
    P.Initialise();
    EXPECT_EQ(P.FMode, mjMaster);
    EXPECT_TRUE(P.Jr[jGauche]->Automate);
    EXPECT_EQ(P.Jouable, TMarquage{});
    EXPECT_EQ(P.Scores, TScore{});
    EXPECT_EQ(P.Suites[oVerticale][3]->Jr, jDroite);
    EXPECT_EQ(P.TrCrt, 0);
    EXPECT_EQ(P.JrCrt, jIndefini);
    EXPECT_EQ(P.DeCrt, ndIndefini);
    EXPECT_EQ(P.PhCrt, phIndefinie);
}

// ---------------------------------------------------------------------------------------------
// Debug builds stop on a broken precondition rather than corrupting the game.

#ifndef NDEBUG
using PreconditionsTest = PartieTest;

TEST_F(PreconditionsTest, BrokenPreconditionsAssert) {
    // The threadsafe style re-runs the test binary for each death check, so the dying child starts
    // from a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The die on (1, 1) provides the occupied cell for the first PoseDe check.
    Pose(jGauche, 2, 1, 1);
    EXPECT_DEATH(TDe{ndIndefini}, "");
    EXPECT_DEATH(P.Des[ndG01]->Change(0), "");
    EXPECT_DEATH(P.Des[ndG01]->Change(7), "");
    EXPECT_DEATH(P.ChangeEtatDe(ndIndefini, edPose), "");
    EXPECT_DEATH(P.PoseDe(ndD01, 1, 1), "") << "occupied cell";
    // Coordinates 6 and -1 both fall outside 0 to 5.
    EXPECT_DEATH(P.PoseDe(ndD01, 6, 0), "") << "off the board";
    EXPECT_DEATH(P.PoseDe(ndD01, 0, -1), "") << "off the board";
    EXPECT_DEATH(P.PasseDe(ndIndefini), "");
    // D01 was never placed, so it has no cell to be captured from.
    EXPECT_DEATH(P.CaptureDe(ndD01), "") << "a die that is not on the board";
}
#endif

} // namespace
