// The learned Blitz evaluation: what its features read on boards built die by die, and how the
// value puts them together with the trained weights over the turns of real games.
#include "ai/automate.h"
#include "ai/blitz_evaluation.h"
#include "ai/blitz_features.h"
#include "ai/etat.h"
#include "tests/ai/partie_aleatoire.h"
#include "tests/game/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace {

constexpr std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

// The player who has just moved, and his opponent who rolls next: a new game opens on the left
// player's turn, so the boards below are seen by the right player.
constexpr TIdJoueur Moi = jDroite;
constexpr TIdJoueur Lui = jGauche;

// A new Blitz game whose board holds exactly `des`, the left player to roll.
class PositionBlitz {
public:
    Banc b;

    explicit PositionBlitz(const std::vector<DeSurCase>& des) {
        b.P.Nouvelle(mjBlitz);
        for (const DeSurCase& d : des)
            b.Pose(d.Jr, d.Face, d.x, d.y);
    }

    // After a die placed by the game itself (so that a full line gets its suite), the turn is the
    // left player's again.
    void AuTourDeLui() {
        b.P.TrCrt = static_cast<TTour>(b.P.TrCrt + 1);
        b.P.JrCrt = Lui;
        b.P.PhCrt = phLanceDes;
    }

    TCaracteristiques Caracteristiques() const {
        const TEtatJeu e = EtatDePartie(b.P);
        EXPECT_FALSE(e.Finie());
        EXPECT_EQ(e.Trait, Lui) << "the board is not seen by the player it was built for";
        return CaracteristiquesBlitz(e);
    }
};

// A layer of dice showing `face` wherever y - x = decalage (mod 6): one die in every row and
// every column, and no two layers of even shifts ever side by side along a line.
void PoseCouche(Banc& b, int face, int decalage, TIdJoueur j) {
    for (int x = 0; x < TailleGrille; ++x)
        b.Pose(j, face, x, (x + decalage) % TailleGrille);
}

// Faces 6, 5, 4 in turn fill every row and column, on a board where nothing can be captured
// and no line is near full: those faces find no cell for either player, and each of them
// counts in the gains as a passed die; the other faces gain nothing.
TEST(CaracteristiquesBlitz, FacesWithNoCellAreBlockedAndCountAsAPass) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(testing::Message() << k << " faces blocked");
        PositionBlitz pos({});
        for (int i = 0; i < k; ++i)
            PoseCouche(pos.b, NbFaces - i, 2 * i, i % 2 == 0 ? Moi : Lui);
        const TCaracteristiques x = pos.Caracteristiques();
        EXPECT_DOUBLE_EQ(x[cbFacesBloquees], k / 6.0);
        EXPECT_DOUBLE_EQ(x[cbGainAdverse], -k / 6.0);
        EXPECT_DOUBLE_EQ(x[cbGainPropre], -k / 6.0);
        EXPECT_EQ(x[cbMenacesAdverses], 0);
        EXPECT_EQ(x[cbMenacesPropres], 0);
        EXPECT_DOUBLE_EQ(x[cbCasesVides], (NbCases - TailleGrille * k) / 36.0);
    }
}

// One capture on the board: a 6 on the cell before a run that ends at the edge encloses it, and
// no other face and no other cell takes anything. Its worth differs by who takes it: his own
// dice count their face, the other's twice it. The values are in points over the six faces.
TEST(CaracteristiquesBlitz, OneCaptureCountsForTheSideThatWouldTakeIt) {
    const struct {
        const char* Nom;
        std::vector<DeSurCase> Des;
        int GainAdverse; // what the player to roll would take
        int GainPropre;  // what the player who has just moved would take
    } cas[] = {
        {"the mover's 5 before a 4", {{Moi, 5, 4, 0}, {Moi, 4, 5, 0}}, 2 * 5, 5},
        {"the opponent's 5 before a 4", {{Lui, 5, 4, 0}, {Moi, 4, 5, 0}}, 5, 2 * 5},
        {"the mover's 5 and 4 before a 3", {{Moi, 5, 3, 0}, {Moi, 4, 4, 0}, {Moi, 3, 5, 0}}, 2 * 9, 9},
        {"the opponent's 5, the mover's 4, before a 3",
         {{Lui, 5, 3, 0}, {Moi, 4, 4, 0}, {Lui, 3, 5, 0}},
         5 + 2 * 4,
         2 * 5 + 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TCaracteristiques x = PositionBlitz(c.Des).Caracteristiques();
        EXPECT_DOUBLE_EQ(x[cbGainAdverse], c.GainAdverse / 6.0);
        EXPECT_DOUBLE_EQ(x[cbGainPropre], c.GainPropre / 6.0);
        EXPECT_DOUBLE_EQ(x[cbGrosGainAdverse], std::max(0, c.GainAdverse - 10) / 6.0);
        EXPECT_DOUBLE_EQ(x[cbGrosGainPropre], std::max(0, c.GainPropre - 10) / 6.0);
        EXPECT_DOUBLE_EQ(x[cbMenacesAdverses], 1 / 6.0);
        EXPECT_DOUBLE_EQ(x[cbMenacesPropres], 1 / 6.0);
        EXPECT_EQ(x[cbFacesBloquees], 0);
    }
}

// The features of lines, from the lines one die short of a suite to the standing suites.
constexpr int PremiereLigne = cbPresqueSuitePropre;
constexpr int DerniereLigne = cbSuitesAdverses;

void VerifieLignes(const TCaracteristiques& x, int attendue, double valeur) {
    for (int k = PremiereLigne; k <= DerniereLigne; ++k)
        EXPECT_DOUBLE_EQ(x[I(k)], k == attendue ? valeur : 0) << NomCaracteristique(k);
}

// A line with one empty cell counts the faces of its five dice, under whose they all are and
// whether the face it lacks may still go on that cell; with two empty cells, under "approche".
TEST(CaracteristiquesBlitz, LinesNearASuiteByOwnerAndByWhetherTheyCanBeFilled) {
    const struct {
        const char* Nom;
        std::vector<DeSurCase> Des;
        int Attendue; // the one feature of lines that counts, -1 for none
        double Valeur;
    } cas[] = {
        {"row 0 of the mover's 1 to 5, its 6 open",
         {{Moi, 1, 0, 0}, {Moi, 2, 1, 0}, {Moi, 3, 2, 0}, {Moi, 4, 3, 0}, {Moi, 5, 4, 0}},
         cbPresqueSuitePropre,
         1.5},
        {"row 1 of the opponent's, its 3 open in the middle",
         {{Lui, 6, 0, 1}, {Lui, 2, 1, 1}, {Lui, 4, 3, 1}, {Lui, 5, 4, 1}, {Lui, 1, 5, 1}},
         cbPresqueSuiteAdverse,
         1.8},
        {"row 0 with one die of the opponent's",
         {{Moi, 1, 0, 0}, {Moi, 2, 1, 0}, {Lui, 3, 2, 0}, {Moi, 4, 3, 0}, {Moi, 5, 4, 0}},
         cbPresqueSuiteMixte,
         1.5},
        {"column 3 of the mover's, its 6 open at the top",
         {{Moi, 1, 3, 1}, {Moi, 3, 3, 2}, {Moi, 5, 3, 3}, {Moi, 2, 3, 4}, {Moi, 4, 3, 5}},
         cbPresqueSuitePropre,
         1.5},
        {"row 0 of the mover's, a 6 already in column 5",
         {{Moi, 1, 0, 0}, {Moi, 2, 1, 0}, {Moi, 3, 2, 0}, {Moi, 4, 3, 0}, {Moi, 5, 4, 0}, {Lui, 6, 5, 3}},
         cbBloqueeSuitePropre,
         1.5},
        {"row 0 mixed, a 6 already in column 5",
         {{Moi, 1, 0, 0}, {Moi, 2, 1, 0}, {Lui, 3, 2, 0}, {Moi, 4, 3, 0}, {Moi, 5, 4, 0}, {Moi, 6, 5, 3}},
         cbBloqueeSuiteMixte,
         1.5},
        {"column 2 of the opponent's 2 to 6, a 1 already in row 5",
         {{Lui, 2, 2, 0}, {Lui, 3, 2, 1}, {Lui, 4, 2, 2}, {Lui, 5, 2, 3}, {Lui, 6, 2, 4}, {Moi, 1, 4, 5}},
         cbBloqueeSuiteAdverse,
         2.0},
        {"row 0 of three of the mover's dice, too far from a suite",
         {{Moi, 1, 0, 0}, {Moi, 2, 1, 0}, {Moi, 3, 2, 0}},
         -1,
         0},
        {"row 0 of four of the mover's dice",
         {{Moi, 1, 0, 0}, {Moi, 2, 1, 0}, {Moi, 3, 2, 0}, {Moi, 4, 3, 0}},
         cbApprocheSuitePropre,
         1.0},
        {"column 0 of four of the opponent's dice",
         {{Lui, 6, 0, 1}, {Lui, 5, 0, 2}, {Lui, 3, 0, 4}, {Lui, 2, 0, 5}},
         cbApprocheSuiteAdverse,
         1.6},
        {"row 4 of four dice of both",
         {{Moi, 6, 0, 4}, {Lui, 1, 2, 4}, {Moi, 2, 3, 4}, {Lui, 5, 5, 4}},
         cbApprocheSuiteMixte,
         1.4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        VerifieLignes(PositionBlitz(c.Des).Caracteristiques(), c.Attendue, c.Valeur);
    }
}

// A standing suite counts its points, which leave out the face of the die that formed it and
// are doubled when all six dice are its creator's, under whoever formed it.
TEST(CaracteristiquesBlitz, StandingSuitesCountTheirPointsForTheirCreator) {
    const struct {
        const char* Nom;
        std::vector<DeSurCase> Des;
        DeSurCase Derniere; // the die that fills the line, placed as in a game
        int Attendue;
        double Valeur;
    } cas[] = {
        // The 6 after the 1 encloses nothing.
        {"row 0 filled by the mover, all his",
         {{Moi, 2, 0, 0}, {Moi, 3, 1, 0}, {Moi, 4, 2, 0}, {Moi, 5, 3, 0}, {Moi, 1, 4, 0}},
         {Moi, 6, 5, 0},
         cbSuitesPropres,
         2 * 1.5},
        {"column 0 filled by the opponent, mixed",
         {{Moi, 1, 0, 1}, {Lui, 5, 0, 2}, {Moi, 4, 0, 3}, {Lui, 3, 0, 4}, {Moi, 2, 0, 5}},
         {Lui, 6, 0, 0},
         cbSuitesAdverses,
         1.5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        PositionBlitz pos(c.Des);
        const Coup coup = pos.b.Joue(c.Derniere.Jr, c.Derniere.Face, c.Derniere.x, c.Derniere.y);
        ASSERT_TRUE(coup.Suite);
        ASSERT_FALSE(coup.Capture);
        pos.AuTourDeLui();
        VerifieLignes(pos.Caracteristiques(), c.Attendue, c.Valeur);
    }
}

// The gain of a move counts the suites it forms and the suites its captures break. Only one
// face has a gain on each board: the 6 that fills row 0, or the 1 on (0, 1) that encloses the
// 2 of row 2 against the 3 below it (the 4, 5 or 6 that would take the 3 from (0, 4) may not go
// there), breaking the mover's clean suite of 2 * (2 + 4 + 1 + 3 + 6) points.
TEST(CaracteristiquesBlitz, GainsCountTheSuitesFormedAndBroken) {
    const struct {
        const char* Nom;
        std::vector<DeSurCase> Des;
        std::vector<DeSurCase> Joues; // then placed as in a game, forming their suites
        int GainAdverse;
        int GainPropre;
        int MenacesPropres;
    } cas[] = {
        {"the 6 that fills the mover's row 0",
         {{Moi, 2, 0, 0}, {Moi, 3, 1, 0}, {Moi, 4, 2, 0}, {Moi, 5, 3, 0}, {Moi, 1, 4, 0}},
         {},
         15,
         2 * 15,
         1},
        {"the 1 that breaks the mover's row 2",
         {{Moi, 2, 0, 2},
          {Moi, 4, 1, 2},
          {Moi, 1, 2, 2},
          {Moi, 3, 3, 2},
          {Moi, 6, 4, 2},
          {Lui, 3, 0, 3},
          {Lui, 6, 0, 5},
          {Lui, 4, 2, 4},
          {Lui, 5, 4, 4}},
         {{Moi, 5, 5, 2}},
         2 * 2 + 32,
         0, // his own 2 for his 32 points is a loss: the 1 goes elsewhere for nothing
         0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        PositionBlitz pos(c.Des);
        for (const DeSurCase& d : c.Joues) {
            const Coup coup = pos.b.Joue(d.Jr, d.Face, d.x, d.y);
            ASSERT_TRUE(coup.Suite);
            ASSERT_FALSE(coup.Capture);
        }
        if (!c.Joues.empty())
            pos.AuTourDeLui();
        const TCaracteristiques x = pos.Caracteristiques();
        EXPECT_DOUBLE_EQ(x[cbGainAdverse], c.GainAdverse / 6.0);
        EXPECT_DOUBLE_EQ(x[cbGainPropre], c.GainPropre / 6.0);
        EXPECT_DOUBLE_EQ(x[cbGrosGainAdverse], std::max(0, c.GainAdverse - 10) / 6.0);
        EXPECT_DOUBLE_EQ(x[cbGrosGainPropre], std::max(0, c.GainPropre - 10) / 6.0);
        EXPECT_DOUBLE_EQ(x[cbMenacesAdverses], 1 / 6.0);
        EXPECT_DOUBLE_EQ(x[cbMenacesPropres], c.MenacesPropres / 6.0);
    }
}

TEST(CaracteristiquesBlitz, DiceCountedByFaceAndOwner) {
    const PositionBlitz pos({{Moi, 1, 0, 0},
                             {Moi, 1, 1, 2},
                             {Moi, 6, 3, 3},
                             {Lui, 2, 5, 5},
                             {Lui, 2, 4, 0},
                             {Lui, 2, 2, 4},
                             {Lui, 5, 1, 5}});
    const TCaracteristiques x = pos.Caracteristiques();
    const std::array<int, NbFaces> propres{2, 0, 0, 0, 0, 1};
    const std::array<int, NbFaces> adverses{0, 3, 0, 0, 1, 0};
    for (int f = 1; f <= NbFaces; ++f) {
        EXPECT_EQ(x[I(cbDesPropres1 + f - 1)], propres[I(f - 1)]) << "face " << f;
        EXPECT_EQ(x[I(cbDesAdverses1 + f - 1)], adverses[I(f - 1)]) << "face " << f;
    }
    EXPECT_DOUBLE_EQ(x[cbCasesVides], 29 / 36.0);
}

// The player to roll has one more turn than the other exactly when an odd number of turns is
// left, his own included.
TEST(CaracteristiquesBlitz, LastTurnParityAndConstant) {
    const struct {
        int Tour;
        double DernierTour;
    } cas[] = {{1, 0}, {2, 1}, {17, 0}, {18, 1}, {35, 0}, {36, 1}};
    for (const auto& c : cas) {
        PositionBlitz pos({{Moi, 3, 2, 2}});
        pos.b.P.TrCrt = static_cast<TTour>(c.Tour);
        const TCaracteristiques x = pos.Caracteristiques();
        EXPECT_EQ(x[cbDernierTour], c.DernierTour) << "turn " << c.Tour;
        EXPECT_EQ(x[cbConstante], 1) << "turn " << c.Tour;
    }
}

// Positions of real games: random play that often prefers captures, so that captures, passes
// and suites come up, stopped at the opening of several turns.
std::vector<TEtatJeu> PositionsDeParties() {
    std::vector<TEtatJeu> v;
    for (int graine = 1; graine <= 2 * Echelle; ++graine)
        for (const int tour : {2, 9, 18, 27, 33, 36}) {
            std::mt19937_64 g(static_cast<std::uint64_t>(1000 * graine + tour));
            v.push_back(EtatDePartie(*PartieAuTour(mjBlitz, tour, g)));
        }
    return v;
}

// The same position seen by the other player: what was his becomes the opponent's.
constexpr std::array<int, NbCaracteristiques> Miroir = [] {
    std::array<int, NbCaracteristiques> m{};
    for (int k = 0; k < NbCaracteristiques; ++k)
        m[I(k)] = k;
    const auto echange = [&m](int a, int b) {
        m[I(a)] = b;
        m[I(b)] = a;
    };
    echange(cbGainAdverse, cbGainPropre);
    echange(cbGrosGainAdverse, cbGrosGainPropre);
    echange(cbMenacesAdverses, cbMenacesPropres);
    for (int f = 0; f < NbFaces; ++f)
        echange(cbDesPropres1 + f, cbDesAdverses1 + f);
    echange(cbPresqueSuitePropre, cbPresqueSuiteAdverse);
    echange(cbBloqueeSuitePropre, cbBloqueeSuiteAdverse);
    echange(cbApprocheSuitePropre, cbApprocheSuiteAdverse);
    echange(cbSuitesPropres, cbSuitesAdverses);
    return m;
}();

TEST(CaracteristiquesBlitz, SeenByTheOtherPlayerTheSidesSwap) {
    for (const TEtatJeu& e : PositionsDeParties()) {
        SCOPED_TRACE(testing::Message() << "turn " << int{e.Tour});
        TEtatJeu autre = e;
        autre.Trait = Adversaire[e.Trait];
        const TCaracteristiques x = CaracteristiquesBlitz(e);
        const TCaracteristiques y = CaracteristiquesBlitz(autre);
        for (int k = 0; k < NbCaracteristiques; ++k)
            EXPECT_DOUBLE_EQ(y[I(Miroir[I(k)])], x[I(k)]) << NomCaracteristique(k);
    }
}

// The best gain of each face, found by playing every legal cell on a copy and reading the
// margin before and after; a face with no cell is a passed die. `j` is the player who rolls.
struct TGains {
    double Somme = 0;
    double Gros = 0;
    int Menaces = 0;
    int Bloquees = 0;
};

bool FacePermise(const TEtatJeu& e, int f, int c) {
    if (e.Face[I(c)] != 0)
        return false;
    for (int i = 0; i < TailleGrille; ++i)
        if (e.Face[I(IndexCase(i, YCase(c)))] == f || e.Face[I(IndexCase(XCase(c), i))] == f)
            return false;
    return true;
}

TGains GainsEnJouant(const TEtatJeu& position, TIdJoueur j) {
    TEtatJeu e = position;
    e.Trait = j;
    // MargeAcquise is the margin of the player who has just moved: j's opponent before the move,
    // j after it.
    const int avant = -MargeAcquise(e);
    TGains g;
    for (int f = 1; f <= NbFaces; ++f) {
        int meilleur = -1000;
        for (int c = 0; c < NbCases; ++c) {
            if (!FacePermise(e, f, c))
                continue;
            TEtatJeu fils = e;
            Joue(fils, ndIndefini, f, c);
            const int gain = MargeAcquise(fils) - avant;
            meilleur = std::max(meilleur, gain);
            g.Menaces += gain > 0;
        }
        if (meilleur == -1000) {
            ++g.Bloquees;
            TEtatJeu fils = e;
            Joue(fils, ndIndefini, f, -1);
            meilleur = MargeAcquise(fils) - avant;
        }
        g.Somme += meilleur;
        g.Gros += std::max(0, meilleur - 10);
    }
    return g;
}

// On real boards, with suites standing and broken, the gains are what the moves bring once
// played.
TEST(CaracteristiquesBlitz, GainsAreWhatTheMovesBringWhenPlayed) {
    for (const TEtatJeu& e : PositionsDeParties()) {
        SCOPED_TRACE(testing::Message() << "turn " << int{e.Tour});
        const TCaracteristiques x = CaracteristiquesBlitz(e);
        const TGains adverse = GainsEnJouant(e, e.Trait);
        const TGains propre = GainsEnJouant(e, Adversaire[e.Trait]);
        EXPECT_DOUBLE_EQ(x[cbGainAdverse], adverse.Somme / 6);
        EXPECT_DOUBLE_EQ(x[cbGainPropre], propre.Somme / 6);
        EXPECT_DOUBLE_EQ(x[cbGrosGainAdverse], adverse.Gros / 6);
        EXPECT_DOUBLE_EQ(x[cbGrosGainPropre], propre.Gros / 6);
        EXPECT_DOUBLE_EQ(x[cbMenacesAdverses], adverse.Menaces / 6.0);
        EXPECT_DOUBLE_EQ(x[cbMenacesPropres], propre.Menaces / 6.0);
        EXPECT_DOUBLE_EQ(x[cbFacesBloquees], adverse.Bloquees / 6.0);
        EXPECT_EQ(adverse.Bloquees, propre.Bloquees);
    }
}

// --- The patterns ---------------------------------------------------------------------------

// Row 0 holds, from the left edge: the player's 2, the opponent's 5, an empty cell, the
// opponent's 3, then two empty cells. Cells are read 0 empty, 1-6 the player's faces, 7-12 the
// opponent's; a run at an edge is read from the edge, a run inside from whichever end gives the
// smaller number, in the second half of the table.
TEST(MotifsBlitz, RunsAreReadFromTheEdgeAndInsideEitherWay) {
    TEtatJeu e;
    e.Trait = jDroite; // the left player has just moved: his dice are "the player's"
    const auto pose = [&e](int x, int f, TIdJoueur j) {
        e.Face[I(IndexCase(x, 0))] = static_cast<std::uint8_t>(f);
        e.Occupe[j] |= std::uint64_t{1} << IndexCase(x, 0);
    };
    pose(0, 2, jGauche);
    pose(1, 5, jDroite);
    pose(3, 3, jDroite);
    const auto n = [](int a, int b, int c) { return (a * EtatsCase + b) * EtatsCase + c; };
    const TMotifs m = MotifsBlitz(e);
    // Row 0 is the first line; its runs start at cells 0, 1, 2, 3.
    EXPECT_EQ(m[0], n(2, 11, 0));                                         // edge, read from the edge
    EXPECT_EQ(m[1], MotifsParGenre + std::min(n(11, 0, 9), n(9, 0, 11))); // inside
    EXPECT_EQ(m[2], MotifsParGenre + std::min(n(0, 9, 0), n(0, 9, 0)));
    EXPECT_EQ(m[3], n(0, 0, 9)); // the right edge first: empty, empty, then the 3
    // Seen by the other player, the owners swap.
    e.Trait = jGauche;
    EXPECT_EQ(MotifsBlitz(e)[0], n(8, 5, 0));
    // Column 0 starts with the same 2, then empty cells.
    EXPECT_EQ(m[I(TailleGrille * RunsParLigne)], n(2, 0, 0));
}

// --- The value --------------------------------------------------------------------------------

TEST(ValeurBlitz, TrainedWeightsAreFiniteAndUsedAtEveryMoment) {
    for (int m = 0; m < NbMoments; ++m) {
        int nonNuls = 0;
        for (int k = 0; k < NbCaracteristiques; ++k) {
            const double w = PoidsBlitz.Caracteristiques[I(m * NbCaracteristiques + k)];
            EXPECT_TRUE(std::isfinite(w)) << NomCaracteristique(k) << ", moment " << m;
            nonNuls += w != 0;
        }
        EXPECT_GT(nonNuls, 0) << "moment " << m << " has no weight";
    }
}

// Where the turn stands among the moments: 0 on the first turn, NbMoments - 1 on the last,
// evenly in between.
double Moment(int tour) {
    return static_cast<double>(tour - 1) * (NbMoments - 1) / (NbTours - 1);
}

// Each feature goes to the one or two moments nearest to the turn, shared so that the shares sum
// to it and their mean moment is the turn's.
TEST(ValeurBlitz, EachFeatureIsSharedBetweenTheTwoNearestMoments) {
    const std::vector<TEtatJeu> positions = PositionsDeParties();
    for (std::size_t i = 0; i < positions.size(); i += positions.size() / 4) {
        TEtatJeu e = positions[i];
        for (int tour = 1; tour <= NbTours; ++tour) {
            SCOPED_TRACE(testing::Message() << "position " << i << ", turn " << tour);
            e.Tour = static_cast<TTour>(tour);
            const TCaracteristiques c = CaracteristiquesBlitz(e);
            const TEntreesBlitz x = EntreesBlitz(e);
            for (int k = 0; k < NbCaracteristiques; ++k) {
                double somme = 0;
                double centre = 0;
                int premier = -1;
                int dernier = -1;
                for (int m = 0; m < NbMoments; ++m) {
                    const double part = x[I(m * NbCaracteristiques + k)];
                    if (part == 0)
                        continue;
                    EXPECT_GT(part * c[I(k)], 0) << NomCaracteristique(k) << ": a share of the other sign";
                    premier = premier < 0 ? m : premier;
                    dernier = m;
                    somme += part;
                    centre += m * part;
                }
                const double tolerance = 1e-12 * (1 + std::abs(c[I(k)]));
                EXPECT_NEAR(somme, c[I(k)], tolerance) << NomCaracteristique(k);
                EXPECT_NEAR(centre, c[I(k)] * Moment(tour), 2 * tolerance) << NomCaracteristique(k);
                EXPECT_LE(dernier - premier, 1) << NomCaracteristique(k) << ": moments apart";
                if (tour == 1) {
                    EXPECT_EQ(x[I(k)], c[I(k)]) << NomCaracteristique(k);
                }
                if (tour == NbTours) {
                    EXPECT_EQ(x[I((NbMoments - 1) * NbCaracteristiques + k)], c[I(k)])
                        << NomCaracteristique(k);
                }
            }
        }
    }
}

// The weight of feature k at a turn: the weights of the moments on either side, blended in
// proportion to how near the turn is to each.
double PoidsAuTour(const TPoidsBlitz& poids, int k, int tour) {
    const double t = Moment(tour);
    const int avant = std::min(static_cast<int>(t), NbMoments - 2);
    const double vers = t - avant;
    return poids.Caracteristiques[I(avant * NbCaracteristiques + k)] * (1 - vers) +
           poids.Caracteristiques[I((avant + 1) * NbCaracteristiques + k)] * vers;
}

// The value of pattern m at a turn, blended in the same way.
double MotifAuTour(const TPoidsBlitz& poids, int m, int tour) {
    const double t = Moment(tour);
    const int avant = std::min(static_cast<int>(t), NbMoments - 2);
    const double vers = t - avant;
    return poids.Motifs[I(avant * NbMotifs + m)] * (1 - vers) +
           poids.Motifs[I((avant + 1) * NbMotifs + m)] * vers;
}

// A lines' table of values of no meaning, each different.
const std::vector<float>& TableDeLignes() {
    static const std::vector<float> t = [] {
        std::vector<float> v(NbPoidsLignes);
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = static_cast<float>(static_cast<double>(i % 1013) / 1013 - 0.5);
        return v;
    }();
    return t;
}

// The value of line arrangement n at a turn, blended in the same way.
double LigneAuTour(const TPoidsBlitz& poids, std::uint32_t n, int tour) {
    const double t = Moment(tour);
    const int avant = std::min(static_cast<int>(t), NbMoments - 2);
    const double vers = t - avant;
    return poids.Lignes[I(avant * NbEtatsLigne) + n] * (1 - vers) +
           poids.Lignes[I((avant + 1) * NbEtatsLigne) + n] * vers;
}

// On real positions the value is the margin won so far plus each feature times its weight at
// that turn, plus the value of each three-cell pattern and of each line, and the margin is the
// difference of the game's own scores.
TEST(ValeurBlitz, IsTheMarginPlusTheWeightedFeatures) {
    for (int graine = 1; graine <= 2 * Echelle; ++graine)
        for (const int tour : {2, 5, 12, 18, 19, 27, 36}) {
            SCOPED_TRACE(testing::Message() << "seed " << graine << ", turn " << tour);
            std::mt19937_64 g(static_cast<std::uint64_t>(graine));
            const auto p = PartieAuTour(mjBlitz, tour, g);
            const TEtatJeu e = EtatDePartie(*p);
            const TIdJoueur moi = Adversaire[p->JrCrt];
            ASSERT_EQ(MargeAcquise(e), p->Score(moi) - p->Score(p->JrCrt));

            const TCaracteristiques c = CaracteristiquesBlitz(e);
            double attendue = MargeAcquise(e);
            double echelle = 1;
            for (int k = 0; k < NbCaracteristiques; ++k) {
                attendue += c[I(k)] * PoidsAuTour(PoidsBlitz, k, tour);
                echelle += std::abs(c[I(k)] * PoidsAuTour(PoidsBlitz, k, tour));
            }
            for (const std::uint16_t m : MotifsBlitz(e)) {
                attendue += MotifAuTour(PoidsBlitz, m, tour);
                echelle += std::abs(MotifAuTour(PoidsBlitz, m, tour));
            }
            EXPECT_NEAR(ValeurBlitz(e), attendue, 1e-12 * echelle);

            // A table of lines, when the weights have one, adds each line's value at that turn.
            TPoidsBlitz avecLignes = PoidsBlitz;
            avecLignes.Lignes = TableDeLignes().data();
            for (const std::uint32_t n : LignesBlitz(e)) {
                attendue += LigneAuTour(avecLignes, n, tour);
                echelle += std::abs(LigneAuTour(avecLignes, n, tour));
            }
            EXPECT_NEAR(ValeurBlitz(e, avecLignes), attendue, 1e-12 * echelle);

            // The weights given are the ones used: none leave the margin, a constant adds itself.
            EXPECT_EQ(ValeurBlitz(e, TPoidsBlitz{}), MargeAcquise(e));
            TPoidsBlitz constante{};
            for (int m = 0; m < NbMoments; ++m)
                constante.Caracteristiques[I(m * NbCaracteristiques + cbConstante)] = 2.5;
            EXPECT_NEAR(ValeurBlitz(e, constante), MargeAcquise(e) + 2.5, 1e-12);
        }
}

// Once the last die is played the value is the final margin of the player who played it, as the
// game counts it, whatever the weights say.
TEST(ValeurBlitz, FinishedGameIsWorthItsExactMargin) {
    for (int graine = 1; graine <= 4 * Echelle; ++graine) {
        SCOPED_TRACE(testing::Message() << "seed " << graine);
        std::mt19937_64 g(static_cast<std::uint64_t>(graine));
        const auto p = PartieAuTour(mjBlitz, NbTours, g);
        TEtatJeu e = EtatDePartie(*p);
        const TIdJoueur dernier = e.Trait;
        const TCoupAutomate k = CoupGlouton(e, static_cast<std::uint64_t>(graine));
        TJoueurCoup joueur{[&k](const TPartie&) { return k; }};
        ASSERT_TRUE(JoueTour(*p, joueur));
        Joue(e, k.De, e.FaceDe, k.Passe ? -1 : IndexCase(k.x, k.y));
        ASSERT_TRUE(e.Finie());
        const int marge = p->Score(dernier) - p->Score(Adversaire[dernier]);
        EXPECT_EQ(ValeurBlitz(e), marge);
        TPoidsBlitz uns;
        uns.Caracteristiques.fill(1);
        uns.Motifs.fill(1);
        const std::vector<float> lignes(NbPoidsLignes, 1.0F);
        uns.Lignes = lignes.data();
        EXPECT_EQ(ValeurBlitz(e, uns), marge);
    }
}

} // namespace
