// The dice lists and the capture rule.
#include "tests/game/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// TListeDes

TEST(ListeDes, KeepsItsDiceInTheOrderAdded) {
    // A list starts as one node holding its die with no tail, and AjouteDe appends at the far end,
    // so Contenu, which reads from head to tail, sees the dice in the order they were added.
    TListeDes l(ndD05);
    EXPECT_EQ(l.NumDe, ndD05);
    EXPECT_EQ(l.Svt, nullptr);
    l.AjouteDe(ndG02);
    l.AjouteDe(ndG18);
    l.AjouteDe(ndD01);
    EXPECT_EQ(Contenu(&l), (std::vector<TNumDe>{ndD05, ndG02, ndG18, ndD01}));
}

// The parameter is the third argument of Score; every instance expects the same totals, so a
// change that makes that argument matter fails all three.
class ListeDesIdTest : public ::testing::TestWithParam<TIdJoueur> {};

// A right 5, a left 2, a left 6 (ndG18) and a right 1: counted by owner, weighed for the
// current player; the third argument of Score plays no part.
TEST_P(ListeDesIdTest, CountsByOwnerAndWeighsForTheCurrentPlayer) {
    // The Blitz game only supplies P.Des, from which Des and Score read each die's owner and face.
    // The list itself is never put on the board.
    const TPartie P(mjBlitz);
    TListeDes l(ndD05);
    l.AjouteDe(ndG02);
    l.AjouteDe(ndG18);
    l.AjouteDe(ndD01);
    // With jIndefini every node counts, 4 here; with a player only that player's dice count.
    EXPECT_EQ(l.Des(P.Des, jIndefini), 4);
    EXPECT_EQ(l.Des(P.Des, jGauche), 2);
    EXPECT_EQ(l.Des(P.Des, jDroite), 2);
    EXPECT_EQ(l.Svt->Svt->Des(P.Des, jDroite), 1) << "a node counts from itself to the tail";
    // The current player's own dice count their face once and the opponent's dice count twice: for
    // the left player, 5*2 + 2 + 6 + 1*2 = 20; for the right one, 5 + 2*2 + 6*2 + 1 = 22.
    EXPECT_EQ(l.Score(P.Des, jGauche, GetParam()), 5 * 2 + 2 + 6 + 1 * 2);
    EXPECT_EQ(l.Score(P.Des, jDroite, GetParam()), 5 + 2 * 2 + 6 * 2 + 1);
    // From the third node only ndG18 and ndD01 remain: 6 for the left player's own die plus 1*2
    // for the right die, 8.
    EXPECT_EQ(l.Svt->Svt->Score(P.Des, jGauche, GetParam()), 6 + 1 * 2);
}

INSTANTIATE_TEST_SUITE_P(Captures, ListeDesIdTest, ::testing::Values(jIndefini, jGauche, jDroite));

// Change sets the face after the node is made, and Score still sees 5, so the face is read from
// P.Des at call time and not stored in the list: 5 for the owner, 10 for the right player.
TEST(ListeDes, ScoreReadsTheCurrentFace) {
    TPartie P(mjBlitz);
    TListeDes l(ndG01);
    P.Des[ndG01]->Change(5);
    EXPECT_EQ(l.Score(P.Des, jGauche, jIndefini), 5);
    EXPECT_EQ(l.Score(P.Des, jDroite, jIndefini), 10);
}

// ---------------------------------------------------------------------------------------------
// The capture rule. The placed die belongs to the current player; unnamed cells are empty.

struct CasCapture {
    // The case name, used both for the test name and by PrintTo.
    std::string Nom;
    // The dice on the board before the placement, as owner, face, x and y.
    std::vector<DeSurCase> Plateau;
    // Its owner becomes the current player through DonneDe in SetUp.
    DeSurCase Place;
    std::vector<Case> Prises; // in the order of the list
    int Points;               // Score for the current player
    // Dice of the current player's own colour in Prises make up the difference between its size
    // and this count.
    int DesAdversaire;        // how many captured dice the opponent owned
};

// Without this, gtest would print a failing case as raw bytes.
void PrintTo(const CasCapture& c, std::ostream* os) {
    *os << c.Nom;
}

// Each case starts from a fresh Banc game; SetUp lays the board and opens a turn whose die is d,
// so P.JrCrt is the placed die's owner.
class CaptureTest : public PartieTestP<CasCapture> {
protected:
    TNumDe d = ndIndefini;
    std::vector<TNumDe> attendus;

    void SetUp() override {
        for (const auto& de : GetParam().Plateau)
            Pose(de.Jr, de.Face, de.x, de.y);
        d = DonneDe(GetParam().Place.Jr, GetParam().Place.Face);
        // Read before any capture empties the cells; afterwards these cells hold ndIndefini and
        // could no longer name the expected dice.
        attendus = DesSur(GetParam().Prises);
    }

    // Shared by both capture modes, so the flag only changes the side effects and never what is
    // reported.
    void VerifieListe(bool Resultat, const std::unique_ptr<TListeDes>& l) {
        const CasCapture& c = GetParam();
        EXPECT_EQ(Resultat, !c.Prises.empty());
        EXPECT_EQ(Contenu(l.get()), attendus);
        // A null list is only correct when nothing was expected; the Contenu comparison above
        // already fails if dice were expected and the list is null.
        if (!l)
            return;
        EXPECT_EQ(l->Des(P.Des, jIndefini), static_cast<int>(c.Prises.size()));
        EXPECT_EQ(l->Des(P.Des, Adversaire[P.JrCrt]), c.DesAdversaire);
        EXPECT_EQ(l->Score(P.Des, P.JrCrt, jIndefini), c.Points);
        // Score is called with jIndefini and with the current player as third argument, and both
        // must give the same Points.
        EXPECT_EQ(l->Score(P.Des, P.JrCrt, P.JrCrt), c.Points);
    }
};

// Here the placed die is never put on the grid, and with the last argument false CaptureDes only
// reports. Comparing the whole snapshot shows it touched no die, cell, mark, score or turn field.
TEST_P(CaptureTest, WithoutCaptureListsAndChangesNothing) {
    const DeSurCase& p = GetParam().Place;
    const Instantane avant(P);
    std::unique_ptr<TListeDes> l;
    VerifieListe(P.CaptureDes(d, p.x, p.y, l, false), l);
    EXPECT_EQ(Instantane(P), avant);
}

TEST_P(CaptureTest, WithCaptureTakesTheSameDiceOffTheBoard) {
    const DeSurCase& p = GetParam().Place;
    // The die is placed first, as a turn does, so the snapshot below already includes it.
    P.PoseDe(d, p.x, p.y);
    const Instantane avant(P);
    std::unique_ptr<TListeDes> l;
    VerifieListe(P.CaptureDes(d, p.x, p.y, l, true), l);

    // Board dice plus the placed one minus the captured ones: in EnclosedPairOnTheLeft, 3 + 1 - 2
    // = 2.
    EXPECT_EQ(NbDesSurGrille(), static_cast<int>(GetParam().Plateau.size() + 1 - GetParam().Prises.size()));
    EXPECT_EQ(P.Gr[p.x][p.y], d) << "the placed die stays";
    for (const auto& c : GetParam().Prises)
        EXPECT_EQ(P.Gr[c.x][c.y], ndIndefini) << c;
    // Every die is checked, not only the captured ones, so a capture that changes a die it did not
    // take fails here.
    for (int n = ndG01; n <= NbDes; ++n) {
        const TDe& de = *P.Des[n];
        if (std::find(attendus.begin(), attendus.end(), n) == attendus.end()) {
            EXPECT_EQ(EtatDe(de), avant.Des[n - 1]) << "die " << n << " is not captured";
            continue;
        }
        // A captured die is off the board at (-1, -1), marked edCapture, credited in Vq to the
        // capturer whoever owned it, and stamped with the current turn.
        EXPECT_EQ(de.Etat, edCapture) << "die " << n;
        EXPECT_EQ(de.Vq, P.JrCrt) << "die " << n;
        EXPECT_EQ(de.x, -1);
        EXPECT_EQ(de.y, -1);
        EXPECT_EQ(de.Tour, P.TrCrt);
    }
    // Capturing leaves the player and the phase to the turn controller.
    EXPECT_EQ(P.JrCrt, avant.JrCrt);
    EXPECT_EQ(P.PhCrt, avant.PhCrt);
}

// Going by these cases, a capture runs along each half-line from the placed die with no gap,
// toward a far end. Every die strictly between the placed face and the far end's face is taken,
// and ties block. The farthest far end that works wins. For example, in EnclosedPairOnTheLeft a 6
// at (3, 0) with a far end of 2 at (0, 0) takes the 3 and the 5. That scores 5*2 for the right die
// plus 3 for the left player's own die, 13, with one opponent die.
const CasCapture Cas[] = {
    {"EnclosedPairOnTheLeft",
     {{jDroite, 2, 0, 0}, {jDroite, 5, 1, 0}, {jGauche, 3, 2, 0}},
     {jGauche, 6, 3, 0},
     {{1, 0}, {2, 0}},
     5 * 2 + 3,
     1},
    {"EveryFarEndFails",
     {{jGauche, 5, 0, 0}, {jDroite, 2, 1, 0}, {jGauche, 4, 2, 0}},
     {jDroite, 3, 3, 0},
     {},
     0,
     0},
    {"NearerFarEndWorks",
     {{jGauche, 1, 0, 0}, {jDroite, 6, 1, 0}, {jDroite, 4, 2, 0}},
     {jGauche, 2, 3, 0},
     {{2, 0}},
     4 * 2,
     1},
    {"FarthestFarEndWins",
     {{jGauche, 1, 0, 0}, {jDroite, 3, 1, 0}, {jGauche, 4, 2, 0}},
     {jDroite, 6, 3, 0},
     {{1, 0}, {2, 0}},
     3 + 4 * 2,
     1},
    {"LowPlacedDieUnderAHighFarEnd",
     {{jGauche, 6, 0, 0}, {jDroite, 4, 1, 0}, {jDroite, 3, 2, 0}},
     {jGauche, 1, 3, 0},
     {{1, 0}, {2, 0}},
     (4 + 3) * 2,
     2},
    {"SingleNeighbourStays", {{jDroite, 3, 2, 0}}, {jGauche, 6, 3, 0}, {}, 0, 0},
    {"GapEndsTheRun", {{jDroite, 1, 0, 0}, {jDroite, 4, 2, 0}}, {jGauche, 6, 3, 0}, {}, 0, 0},
    {"GapHidesAFarEnd",
     {{jDroite, 1, 0, 0}, {jDroite, 2, 1, 0}, {jDroite, 4, 3, 0}, {jGauche, 3, 4, 0}},
     {jGauche, 6, 5, 0},
     {},
     0,
     0},
    {"TiesAreNotBetween", {{jGauche, 2, 0, 0}, {jDroite, 2, 1, 0}}, {jGauche, 6, 2, 0}, {}, 0, 0},
    {"FourFromTheLeftEdge",
     {{jDroite, 4, 1, 0}, {jGauche, 2, 2, 0}, {jDroite, 5, 3, 0}, {jDroite, 3, 4, 0}, {jGauche, 1, 5, 0}},
     {jGauche, 6, 0, 0},
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
     4 * 2 + 2 + 5 * 2 + 3 * 2,
     3},
    {"FourFromTheRightEdge",
     {{jGauche, 1, 0, 0}, {jGauche, 3, 1, 0}, {jDroite, 5, 2, 0}, {jGauche, 2, 3, 0}, {jGauche, 4, 4, 0}},
     {jDroite, 6, 5, 0},
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
     3 * 2 + 5 + 2 * 2 + 4 * 2,
     3},
    {"BothAxesAtOnce",
     {{jGauche, 1, 0, 2},
      {jDroite, 3, 1, 2},
      {jGauche, 4, 3, 2},
      {jDroite, 2, 4, 2},
      {jDroite, 1, 2, 0},
      {jGauche, 5, 2, 1},
      {jDroite, 2, 2, 3},
      {jGauche, 3, 2, 4}},
     {jGauche, 6, 2, 2},
     {{1, 2}, {3, 2}, {2, 1}},
     3 * 2 + 4 + 5,
     1},
    {"AllFourHalfLinesLeftRightUpDown",
     {{jGauche, 1, 0, 2},
      {jDroite, 3, 1, 2},
      {jDroite, 5, 3, 2},
      {jGauche, 2, 4, 2},
      {jDroite, 2, 2, 0},
      {jGauche, 4, 2, 1},
      {jDroite, 3, 2, 3},
      {jGauche, 1, 2, 4}},
     {jGauche, 6, 2, 2},
     {{1, 2}, {3, 2}, {2, 1}, {2, 3}},
     3 * 2 + 5 * 2 + 4 + 3 * 2,
     3},
    {"DownTheColumn",
     {{jDroite, 4, 1, 2}, {jDroite, 2, 1, 3}, {jGauche, 1, 1, 4}},
     {jGauche, 5, 1, 1},
     {{1, 2}, {1, 3}},
     (4 + 2) * 2,
     2},
    {"UpTheColumnByIncreasingY",
     {{jDroite, 1, 4, 0}, {jGauche, 2, 4, 1}, {jDroite, 3, 4, 2}},
     {jGauche, 6, 4, 3},
     {{4, 1}, {4, 2}},
     2 + 3 * 2,
     1},
    {"OwnDiceOnly",
     {{jGauche, 1, 0, 3}, {jGauche, 3, 1, 3}, {jGauche, 4, 2, 3}},
     {jGauche, 6, 3, 3},
     {{1, 3}, {2, 3}},
     3 + 4,
     0},
    {"CornerCapturesInwardOnly",
     {{jGauche, 3, 1, 0}, {jDroite, 1, 2, 0}, {jGauche, 4, 0, 1}, {jGauche, 2, 0, 2}},
     {jDroite, 6, 0, 0},
     {{1, 0}, {0, 1}},
     (3 + 4) * 2,
     2},
    {"OppositeCornerCapturesInwardOnly",
     {{jGauche, 2, 4, 5}, {jDroite, 6, 3, 5}, {jGauche, 3, 5, 4}, {jDroite, 5, 5, 3}},
     {jDroite, 1, 5, 5},
     {{4, 5}, {5, 4}},
     (2 + 3) * 2,
     2},
};

// Each instance is named after its Nom, so a failure names the board that broke.
INSTANTIATE_TEST_SUITE_P(Captures, CaptureTest, ::testing::ValuesIn(Cas),
                         [](const auto& i) { return i.param.Nom; });

// ---------------------------------------------------------------------------------------------

TEST_F(PartieTest, AListPassedInIsExtended) {
    // With the last argument false, the captures still go into the list even though nothing leaves
    // the board.
    Pose({{jDroite, 2, 0, 0}, {jDroite, 5, 1, 0}, {jGauche, 3, 2, 0}});
    const std::vector<TNumDe> prises = DesSur({{1, 0}, {2, 0}});
    const TNumDe d = DonneDe(jGauche, 6);
    // A list that already holds ndD18 keeps it as its head; the captured dice follow in scan
    // order.
    auto l = std::make_unique<TListeDes>(ndD18);
    EXPECT_TRUE(P.CaptureDes(d, 3, 0, l, false));
    EXPECT_EQ(Contenu(l.get()), (std::vector<TNumDe>{ndD18, prises[0], prises[1]}));
}

TEST_F(PartieTest, AListPassedInStaysAsItWasWhenNothingIsCaptured) {
    Pose(jDroite, 3, 2, 0);
    const TNumDe d = DonneDe(jGauche, 6);
    auto l = std::make_unique<TListeDes>(ndD18);
    // Saved to check that a failed capture keeps the same head node rather than replacing it.
    const TListeDes* tete = l.get();
    EXPECT_FALSE(P.CaptureDes(d, 3, 0, l, true));
    EXPECT_EQ(l.get(), tete);
    EXPECT_EQ(Contenu(l.get()), (std::vector<TNumDe>{ndD18}));
}

// Capturing on one half-line does not change what the others see, so a second scan of the
// same cell after the capture finds nothing left to take.
TEST_F(PartieTest, ASecondScanAfterTheCaptureFindsNothing) {
    // Along row 2, a left 1, a right 3, then the 6 at (2, 2), then a right 5 and a left 2. The 3
    // lies between 1 and 6 and the 5 between 2 and 6, so both half-lines capture.
    Pose({{jGauche, 1, 0, 2}, {jDroite, 3, 1, 2}, {jDroite, 5, 3, 2}, {jGauche, 2, 4, 2}});
    const TNumDe d = DonneDe(jGauche, 6);
    P.PoseDe(d, 2, 2);
    std::unique_ptr<TListeDes> l;
    ASSERT_TRUE(P.CaptureDes(d, 2, 2, l, true));
    std::unique_ptr<TListeDes> encore;
    // With both neighbours gone, no half-line has a run next to the placed die, and the list
    // passed in stays null.
    EXPECT_FALSE(P.CaptureDes(d, 2, 2, encore, false));
    EXPECT_EQ(encore, nullptr);
}

#ifndef NDEBUG
// Only debug builds are checked, as the guard shows, since the expected deaths come from
// assertions.
TEST_F(PartieTest, CaptureOfNoDieAsserts) {
    // The threadsafe style re-runs the test binary for each death, so the crash happens in a fresh
    // process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::unique_ptr<TListeDes> l;
    // An empty pattern accepts any message; only the death itself is tested.
    EXPECT_DEATH(P.CaptureDes(ndIndefini, 0, 0, l, false), "");
    EXPECT_DEATH(TListeDes{ndIndefini}, "");
}
#endif

} // namespace
