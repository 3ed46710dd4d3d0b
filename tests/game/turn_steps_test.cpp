// The steps of a turn: what each accepts, what it changes and what it reports to its caller.
#include "game/turn.h"
#include "tests/game/fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Taking a die in mode Master

TEST_F(PartieTest, PrendDeMakesTheWaitingDieTheDieOfTheTurnAndNothingElse) {
    // Mode Master opens turn 1 with no die of the turn and every die waiting, so this state is the
    // baseline that the take may change in only three places.
    P.Nouvelle(mjMaster);
    // The expected state is a snapshot taken before the call and then edited field by field. Any
    // other change PrendDe makes fails the whole comparison.
    Instantane attendu(P);
    ASSERT_TRUE(PrendDe(P, ndG04));
    attendu.DeCrt = ndG04;
    attendu.PhCrt = phPoseDe;
    // Instantane stores the dice from index 0, hence the minus one. Element 3 of each tuple is the
    // state that the take sets.
    std::get<3>(attendu.Des[ndG04 - 1]) = edLance; // no turn stamp until it is placed or passed
    EXPECT_EQ(Instantane(P), attendu);
    EXPECT_EQ(NbMarques(), 0) << "marking is the caller's next step";
}

// One refused take: a name for the test output, and a setup that builds the refused situation
// before the snapshot is taken.
struct PriseRefusee {
    const char* Nom;
    std::function<TNumDe(Banc&)> Prepare; // returns the die asked for
};

// Lets gtest print the case by its name when it reports a failing parameter.
void PrintTo(const PriseRefusee& cas, std::ostream* os) {
    *os << cas.Nom;
}

class PriseRefuseeTest : public PartieTestP<PriseRefusee> {};

TEST_P(PriseRefuseeTest, ChangesNothing) {
    P.Nouvelle(mjMaster);
    // Prepare runs before the snapshot, so anything it changes (a placed die, a first take, a new
    // mode) belongs to the baseline. Only PrendDe's own effect is measured.
    const TNumDe d = GetParam().Prepare(*this);
    const Instantane avant(P);
    // A refused take must return false and also leave every field of the snapshot as it was.
    EXPECT_FALSE(PrendDe(P, d));
    EXPECT_EQ(Instantane(P), avant);
}

// Each case breaks one condition for taking a die in Master: the die must be the current player's
// own, in range, waiting, the first of the turn, and the phase and mode must allow the take.
INSTANTIATE_TEST_SUITE_P(
    Cas, PriseRefuseeTest,
    ::testing::Values(PriseRefusee{"OpponentsDie", [](Banc&) { return ndD01; }},
                      PriseRefusee{"NoDie", [](Banc&) { return ndIndefini; }},
                      PriseRefusee{"PastTheLastDie", [](Banc&) { return static_cast<TNumDe>(NbDes + 1); }},
                      PriseRefusee{"PlacedDie", [](Banc& b) { return b.Pose(jGauche, 3, 2, 2); }},
                      PriseRefusee{"UnplayedDie",
                                   [](Banc& b) {
                                       // Des is indexed by die number, so this puts die G05 itself
                                       // in the not-played state while it stays the left player's
                                       // die.
                                       b.P.Des[ndG05]->Etat = edNonJoue;
                                       return ndG05;
                                   }},
                      PriseRefusee{"SecondDieOfTheTurn",
                                   [](Banc& b) {
                                       // The first take succeeds and moves the phase to placement,
                                       // so the second is refused. EXPECT_TRUE shows that the
                                       // refusal does not come from a first take that also failed.
                                       EXPECT_TRUE(PrendDe(b.P, ndG01));
                                       return ndG02;
                                   }},
                      PriseRefusee{"ResultOnView",
                                   [](Banc& b) {
                                       // Only the phase changes. Die G02 stays waiting and belongs
                                       // to the player of turn 1, so the phase alone causes the
                                       // refusal.
                                       b.P.PhCrt = phResultatPose;
                                       return ndG02;
                                   }},
                      PriseRefusee{"ModeBlitz",
                                   [](Banc& b) {
                                       // Nouvelle in Blitz draws die G01 and leaves G02 waiting,
                                       // so the refusal comes from the mode and not from the die.
                                       b.P.Nouvelle(mjBlitz);
                                       return ndG02;
                                   }}),
    [](const auto& info) { return std::string(info.param.Nom); });

// ---------------------------------------------------------------------------------------------
// Stopping the die of Blitz, passing a die that has no cell

TEST_F(PartieTest, StoppeDeMarksTheCellsAndMovesOnToThePlacement) {
    // Blitz opens turn 1 with die G01, the left player's 1, already rolling, so StoppeDe needs no
    // take first.
    P.Nouvelle(mjBlitz);
    Pose(jDroite, 1, 3, 3); // row 3 and column 3 are closed to the left player's 1
    // The occupied cell, the five other cells of its row and the five other cells of its column
    // make 11 closed cells, which leaves 36 - 11 = 25. StoppeDe returns the count it marked.
    EXPECT_EQ(StoppeDe(P), 25);
    EXPECT_EQ(NbMarques(), 25);
    // (3, 0) shares the first coordinate with the 1 on (3, 3), so it is one of the closed cells.
    EXPECT_FALSE(P.Jouable[3][0]);
    EXPECT_EQ(P.PhCrt, phPoseDe);
    // The die is still only rolling, because stopping it places nothing.
    EXPECT_EQ(P.Des[ndG01]->Etat, edLance);
}

class SansCaseTest : public PartieTestP<TModeJeu> {};

// A 1 on every cell of the diagonal leaves no cell to the left player's first die, a 1.
TEST_P(SansCaseTest, TheDieIsPassedAndItsPointGoesToTheOpponent) {
    // Both modes check the same board and the same pass. Only the way of reaching the pass
    // differs.
    P.Nouvelle(GetParam());
    // A 1 on each (i, i) puts a 1 in every row and every column, so the left player's 1 has no
    // open cell.
    for (int i = 0; i < TailleGrille; ++i)
        Pose(jDroite, 1, i, i);
    if (GetParam() == mjBlitz) {
        // StoppeDe marks nothing. Having no cell, it leaves the phase at the roll instead of
        // moving on to the placement.
        EXPECT_EQ(StoppeDe(P), 0);
        EXPECT_EQ(P.PhCrt, phLanceDes) << "no placement to move on to";
    } else {
        // In Master the die has to be taken first. Marking after the take then finds no open cell.
        ASSERT_TRUE(PrendDe(P, ndG01));
        EXPECT_EQ(P.MarqueCasesJouables(), 0);
    }
    const Instantane avant(P);
    // The pass is checked field by field below rather than against the whole snapshot, because the
    // die, the phase and the score all change.
    PasseTour(P);
    const TDe& d = *P.Des[ndG01];
    EXPECT_EQ(d.Etat, edNonJoue);
    EXPECT_EQ(d.Vq, jDroite);
    // The pass stamps the die with turn 1, the current turn.
    EXPECT_EQ(d.Tour, 1);
    EXPECT_EQ(P.PhCrt, phResultatPose);
    EXPECT_EQ(P.DeCrt, ndG01);
    EXPECT_EQ(P.Gr, avant.Gr);
    // The right player's score of 1 is the point of the passed die.
    EXPECT_EQ(P.Score(jDroite), 1);
}

// Turns each mode into a readable test name.
INSTANTIATE_TEST_SUITE_P(Modes, SansCaseTest, ::testing::Values(mjBlitz, mjMaster), [](const auto& info) {
    return std::string(info.param == mjBlitz ? "Blitz" : "Master");
});

// ---------------------------------------------------------------------------------------------
// Placing: what the step reports is what the board shows afterwards

struct Placement {
    // One board before the left player's 1 goes on (0, 0): the dice already there, the cells whose
    // dice it should take, and whether it should make a suite.
    const char* Nom;
    std::vector<DeSurCase> Plateau; // the left player's 1 goes on (0, 0)
    std::vector<Case> Prises;       // in the order taken
    // Whether the placement reports a suite, and so whether one of the left player's suite counts
    // goes up by one.
    bool Suite;
};

void PrintTo(const Placement& cas, std::ostream* os) {
    *os << cas.Nom;
}

class PlacementTest : public PartieTestP<Placement> {};

TEST_P(PlacementTest, ReportsTheCapturesAndTheSuiteItMade) {
    const Placement& cas = GetParam();
    // Each die of the board is put on its cell before the die in hand is given.
    for (const DeSurCase& d : cas.Plateau)
        Pose(d.Jr, d.Face, d.x, d.y);
    // The expected captures are read as die numbers, in the order of Prises, while the dice are
    // still on their cells. The placement empties those cells.
    const std::vector<TNumDe> attendus = DesSur(cas.Prises);
    // DonneDe gives the left player a die showing 1 and returns its number, which must end up on
    // (0, 0).
    const TNumDe d = DonneDe(jGauche, 1);

    const Instantane avant(P);
    // The preview on (0, 0) must list the same dice, in the same order, as the placement will
    // take.
    const std::unique_ptr<TListeDes> prevues = PrisesPrevues(P, 0, 0);
    EXPECT_EQ(Instantane(P), avant) << "the preview takes nothing";
    EXPECT_EQ(Contenu(prevues.get()), attendus);

    const TResultatPose r = PlaceDe(P, 0, 0);
    EXPECT_EQ(Contenu(r.Prises.get()), attendus);
    // Capture is true exactly when the list of taken dice is not empty.
    EXPECT_EQ(r.Capture, !attendus.empty());
    EXPECT_EQ(r.Suite, cas.Suite);
    EXPECT_EQ(P.Gr[0][0], d);
    EXPECT_EQ(P.PhCrt, phResultatPose);
    for (const Case& c : cas.Prises)
        EXPECT_EQ(P.Gr[c.x][c.y], ndIndefini) << c;
    // Each die taken adds one to the left player's cDC count.
    EXPECT_EQ(P.Compte(jGauche, cDC), static_cast<int>(attendus.size()));
    // A suite adds one to cSM or to cSP. A sum of 1 rules out both counts rising.
    EXPECT_EQ(P.Compte(jGauche, cSM) + P.Compte(jGauche, cSP), cas.Suite ? 1 : 0);
}

// In "Suite" the 1 completes row y = 0 with the faces 1 to 6 and takes nothing. In
// "SuiteAndCapture" it completes column x = 0 and takes only the right player's 4 on (1, 0).
INSTANTIATE_TEST_SUITE_P(Plateaux, PlacementTest,
                         ::testing::Values(Placement{"Nothing", {}, {}, false},
                                           Placement{
                                               "TwoDice",
                                               {{jGauche, 2, 1, 0}, {jDroite, 3, 2, 0}, {jDroite, 4, 3, 0}},
                                               {{1, 0}, {2, 0}},
                                               false},
                                           Placement{"Suite",
                                                     {{jGauche, 6, 1, 0},
                                                      {jGauche, 2, 2, 0},
                                                      {jDroite, 3, 3, 0},
                                                      {jGauche, 4, 4, 0},
                                                      {jGauche, 5, 5, 0}},
                                                     {},
                                                     true},
                                           // The row captures, the column fills.
                                           Placement{"SuiteAndCapture",
                                                     {{jDroite, 6, 0, 1},
                                                      {jGauche, 2, 0, 2},
                                                      {jGauche, 3, 0, 3},
                                                      {jGauche, 4, 0, 4},
                                                      {jGauche, 5, 0, 5},
                                                      {jDroite, 4, 1, 0},
                                                      {jGauche, 5, 2, 0}},
                                                     {{1, 0}},
                                                     true}),
                         [](const auto& info) { return std::string(info.param.Nom); });

} // namespace
