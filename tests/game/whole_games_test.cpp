// Thousands of complete random games in both modes, played by the shared driver through the
// steps of a turn as the turn controller takes them, each step of each turn checked, and every
// rule of the game checked after every turn.
#include "tests/game/fixtures.h"
#include "tests/support/model_invariants.h"
#include "tests/support/random_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int NbParties = 2000;

// What the games went through, so that a property that held only because nothing happened
// shows up.
struct Bilan {
    int Passes = 0;
    int ToursAvecPrises = 0;
    int DesPris = 0;
    int PlusGrandePrise = 0;
    int Suites = 0;
    int SuitesPropres = 0;
    int DoublesSuites = 0;
    int SuitesCassees = 0;
    std::array<int, 3> Victoires{}; // [jIndefini] counts the draws
};

#define EXIGE(cond)                                                                                          \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            return std::string("line ") + std::to_string(__LINE__) + ": " #cond;                             \
    } while (0)

std::array<bool, 2 * TailleGrille> SuitesDebout(const TPartie& P) {
    std::array<bool, 2 * TailleGrille> debout{};
    for (auto o : {oHorizontale, oVerticale})
        for (int Pos = 0; Pos < TailleGrille; ++Pos)
            debout[o * TailleGrille + Pos] = P.Suites[o][Pos]->ExisteTjrs(P.Gr);
    return debout;
}

// --- The checks of each step ---------------------------------------------------------------

// The turn opens on the player whose turn it is, with the die of Blitz rolling and none in hand
// in Master.
std::string TourOuvert(const TPartie& P) {
    EXIGE(P.PhCrt == phLanceDes);
    EXIGE(P.JrCrt == (P.TrCrt % 2 ? jGauche : jDroite));
    if (P.FMode == mjBlitz) {
        EXIGE(P.DeCrt == P.TrCrt);
        EXIGE(P.Des[P.DeCrt]->Etat == edLance);
    } else {
        EXIGE(P.DeCrt == ndIndefini);
        EXIGE(NbDesEnAttente(P) > 0);
    }
    return "";
}

// The marks follow the rule, each cell's preview is what a placement there would take, and the
// turn waits for the placement when a cell is open.
std::string MarquesDuDe(TPartie& P, int marquees) {
    EXIGE(P.PhCrt == (marquees == 0 && P.FMode == mjBlitz ? phLanceDes : phPoseDe));
    if (marquees > 0)
        EXIGE(ViolationModele(P) == "");
    const TIdJoueur j = P.JrCrt;
    int n = 0;
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y) {
            const bool permise = Permise(P, P.Des[P.DeCrt]->FFace, x, y);
            EXIGE(P.Jouable[x][y] == permise);
            if (!permise) {
                EXIGE(P.Scores[x][y] == 0);
                continue;
            }
            ++n;
            const auto l = PrisesPrevues(P, static_cast<TCoordonnee>(x), static_cast<TCoordonnee>(y));
            EXIGE(P.Scores[x][y] == (l ? l->Score(P.Des, j, j) : 0));
        }
    EXIGE(n == marquees);
    return "";
}

// A die with no cell is not played and its point goes to the opponent.
std::string DePasse(const TPartie& P, const TTourJoue& t) {
    EXIGE(P.PhCrt == phResultatPose);
    EXIGE(P.DeCrt == t.De);
    EXIGE(P.Des[t.De]->Etat == edNonJoue && P.Des[t.De]->Vq == Adversaire[P.JrCrt]);
    return "";
}

// What was in view before the placement, to be compared with what it did.
struct AvantPose {
    int Apercu = 0;
    int Prises = 0;
    std::array<bool, 2 * TailleGrille> Debout{};
};

// The placement takes what its cell previewed, credited to the player, and reports a suite
// exactly when it filled its row or column.
std::string DePose(const TPartie& P, const TTourJoue& t, const AvantPose& avant) {
    const TIdJoueur j = P.JrCrt;
    const TResultatPose& r = t.Pose;
    EXIGE(P.PhCrt == phResultatPose);
    EXIGE(P.Gr[t.Case.x][t.Case.y] == t.De);
    EXIGE(r.Capture == (r.Prises != nullptr));
    EXIGE((r.Prises ? r.Prises->Score(P.Des, j, jIndefini) : 0) == avant.Apercu);
    EXIGE(P.Score(j, cDC) - avant.Prises == avant.Apercu);
    const std::vector<TNumDe> pris = Contenu(r.Prises.get());
    EXIGE(pris.size() <= 8);
    for (const TNumDe p : pris)
        EXIGE(P.Des[p]->Etat == edCapture && P.Des[p]->Vq == j && P.Des[p]->Tour == P.TrCrt);
    EXIGE(r.Suite == (LignePleine(P, oHorizontale, t.Case.y) || LignePleine(P, oVerticale, t.Case.x)));
    return "";
}

void Compte(Bilan& b, const TPartie& P, const TTourJoue& t, const AvantPose& avant) {
    if (t.Case == CasePasse) {
        ++b.Passes;
        return;
    }
    const int pris = static_cast<int>(Contenu(t.Pose.Prises.get()).size());
    const bool ligne = LignePleine(P, oHorizontale, t.Case.y);
    const bool colonne = LignePleine(P, oVerticale, t.Case.x);
    b.ToursAvecPrises += t.Pose.Capture;
    b.DesPris += pris;
    b.PlusGrandePrise = std::max(b.PlusGrandePrise, pris);
    b.Suites += ligne + colonne;
    b.DoublesSuites += ligne && colonne;
    b.SuitesPropres += (ligne && P.Suites[oHorizontale][t.Case.y]->Propre) +
                       (colonne && P.Suites[oVerticale][t.Case.x]->Propre);
    const auto debout = SuitesDebout(P);
    for (std::size_t i = 0; i < debout.size(); ++i)
        b.SuitesCassees += avant.Debout[i] && !debout[i];
}

// The uniform random hand, checking each step of its turns; the first fault stops the game.
class JoueurVerifie {
public:
    JoueurVerifie(TPartie& P, std::mt19937& alea, Bilan& b) : P_(P), hasard_{alea}, bilan_(b) {}

    std::string Faute;
    int Tours = 0;

    bool OuvreTour(const TPartie&) { return Retient(TourOuvert(P_)); }

    TNumDe ChoisitDe(const TPartie& P) { return hasard_.ChoisitDe(P); }

    TCase ChoisitCase(const TPartie& P, int marquees) {
        if (!Retient(MarquesDuDe(P_, marquees)))
            return marquees == 0 ? TCase{0, 0} : CasePasse; // refused: the game stops here
        const TCase c = hasard_.ChoisitCase(P, marquees);
        if (c != CasePasse)
            avant_ = {P.Scores[c.x][c.y], P.Score(P.JrCrt, cDC), SuitesDebout(P)};
        return c;
    }

    bool FinTour(const TPartie& P, const TTourJoue& t) {
        ++Tours;
        if (!Retient(t.Case == CasePasse ? DePasse(P, t) : DePose(P, t, avant_)))
            return false;
        Compte(bilan_, P, t, avant_);
        return Retient(ViolationModele(P));
    }

private:
    bool Retient(std::string faute) {
        Faute = std::move(faute);
        return Faute.empty();
    }

    TPartie& P_;
    TJoueurAuHasard<std::mt19937> hasard_;
    Bilan& bilan_;
    AvantPose avant_;
};

class PartiesCompletesTest : public ::testing::TestWithParam<TModeJeu> {};

TEST_P(PartiesCompletesTest, EveryTurnKeepsTheRules) {
    const TModeJeu mode = GetParam();
    TPartie P(mjBlitz);
    Bilan b;
    for (int partie = 0; partie < NbParties; ++partie) {
        const unsigned graine = 7919u * static_cast<unsigned>(partie) + 104729u * mode + 1u;
        std::mt19937 alea(graine);
        JoueurVerifie joueur(P, alea, b);
        const bool finie = JouePartie(P, mode, FacesDe(alea), joueur);
        ASSERT_EQ(joueur.Faute, "") << "seed " << graine << ", turn " << int{P.TrCrt};
        ASSERT_TRUE(finie) << "seed " << graine << ", turn " << int{P.TrCrt};

        ASSERT_EQ(joueur.Tours, NbTours) << "seed " << graine;
        EXPECT_EQ(P.TrCrt, NbTours);
        EXPECT_EQ(P.JrCrt, jDroite);
        EXPECT_EQ(P.PhCrt, phResultatPose);
        EXPECT_EQ(P.Compte(jGauche, cDRAJ) + P.Compte(jDroite, cDRAJ), 0);
        if (mode == mjBlitz) {
            EXPECT_EQ(P.DeCrt, ndD18);
        }
        const int g = P.Score(jGauche);
        const int dr = P.Score(jDroite);
        ++b.Victoires[g > dr ? jGauche : dr > g ? jDroite : jIndefini];
    }

    // Random play goes through every kind of event many times over.
    EXPECT_GT(b.Passes, 0);
    EXPECT_GT(b.ToursAvecPrises, 0);
    EXPECT_GE(b.PlusGrandePrise, 3);
    EXPECT_GT(b.Suites, 0);
    EXPECT_GT(b.SuitesPropres, 0);
    EXPECT_GT(b.DoublesSuites, 0);
    EXPECT_GT(b.SuitesCassees, 0);
    EXPECT_GT(b.Victoires[jGauche], 0);
    EXPECT_GT(b.Victoires[jDroite], 0);
    RecordProperty("passes", b.Passes);
    RecordProperty("captured", b.DesPris);
    RecordProperty("largest_capture", b.PlusGrandePrise);
    RecordProperty("suites", b.Suites);
    RecordProperty("clean_suites", b.SuitesPropres);
    RecordProperty("broken_suites", b.SuitesCassees);
    RecordProperty("draws", b.Victoires[jIndefini]);
}

INSTANTIATE_TEST_SUITE_P(Modes, PartiesCompletesTest, ::testing::Values(mjBlitz, mjMaster),
                         [](const auto& i) { return i.param == mjBlitz ? "Blitz" : "Master"; });

} // namespace
