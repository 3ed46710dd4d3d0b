// Every search's value of every root move, at the depth it was given, against a plain search
// written from the rules alone: the moves of ai/moves.h played by Joue, the game's own count of
// the scores, and no pruning, ordering, table or bookkeeping of banked points. The comparisons
// with the exact values near the end of the game leave out what only shows at a depth short of
// the end: a reply added instead of subtracted, a passed die that costs nothing, a depth counted
// one turn off, a leaf valued from the wrong side.
#include "ai/blitz_evaluation.h"
#include "ai/moves.h"
#include "ai/recherche.h"
#include "tests/ai/exact_values.h"
#include "tests/ai/partie_aleatoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

const std::atomic<bool> Jamais{false};

// Far above the rounding of sums of a few hundred terms of a few dozen points, far below the
// smallest point the rules give.
constexpr double Tolerance = 1e-9;

// A search free to reach the depth asked, whatever the time or the positions it takes there.
TReglages Reglages(int profondeur) {
    TReglages r;
    r.Profondeur = profondeur;
    r.Positions = std::numeric_limits<long long>::max();
    r.Secondes = std::numeric_limits<double>::infinity();
    r.Graine = 1;
    return r;
}

// The margin of the player to move as the game counts it now: his total minus his opponent's.
int MargeActuelle(const TEtatJeu& e) {
    return Score(e, e.Trait) - Score(e, Adversaire[e.Trait]);
}

// Master: the best margin that the player to move can force within `d` turns, his own
// counted, the margin being taken as it then stands.
int Negamax(const TEtatJeu& e, int d) {
    if (e.Finie() || d == 0)
        return MargeActuelle(e);
    int meilleure = std::numeric_limits<int>::min();
    PourChaqueCoup(e, [&](int f, int c) {
        TEtatJeu fils = e;
        Joue(fils, ndIndefini, f, c);
        meilleure = std::max(meilleure, -Negamax(fils, d - 1));
    });
    return meilleure;
}

// Blitz: what the player to move may expect, his die still to be rolled, `d` turns looked at,
// his own counted. `Feuille` values for its player to move a position where the look stops; a
// finished game is worth its final margin.
struct TExpectimax {
    double (*Feuille)(const TEtatJeu&);
    // Past one reply, only the answers that the learned value ranks best are looked at deeper, as
    // many as this (0: all of them).
    int Largeur = 0;
    // Set when answers tie by the learned value for the last place kept: which of them the
    // search keeps is its own affair, and its values may then differ.
    bool Egalite = false;

    double AvantLeDe(const TEtatJeu& e, int d) {
        if (e.Finie())
            return MargeActuelle(e);
        if (d == 0)
            return Feuille(e);
        double s = 0;
        for (int f = 1; f <= NbFaces; ++f) {
            TEtatJeu x = e;
            x.FaceDe = static_cast<std::uint8_t>(f);
            s += DeMontre(x, d);
        }
        return s / NbFaces;
    }

    // The die showing e.FaceDe: the best of its cells, or its pass.
    double DeMontre(const TEtatJeu& e, int d) {
        std::vector<std::pair<double, TEtatJeu>> fils;
        PourChaqueCoup(e, [&](int f, int c) {
            TEtatJeu x = e;
            Joue(x, ndIndefini, f, c);
            fils.emplace_back(Largeur > 0 ? ValeurBlitz(x, PoidsBlitz) : 0.0, x);
        });
        const auto n = static_cast<std::size_t>(Largeur);
        if (Largeur > 0 && d >= 2 && fils.size() > n) {
            std::stable_sort(fils.begin(), fils.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            Egalite = Egalite || fils[n - 1].first == fils[n].first;
            fils.resize(n);
        }
        double meilleure = -std::numeric_limits<double>::infinity();
        for (const auto& x : fils)
            meilleure = std::max(meilleure, -AvantLeDe(x.second, d - 1));
        return meilleure;
    }
};

// Every root move with the value that `valeur` gives the position it leads to, from the side of
// the player who made it.
template <typename Valeur>
std::vector<TValeurCoup> ValeursAttendues(const TEtatJeu& e, const Valeur& valeur) {
    std::vector<TValeurCoup> v;
    PourChaqueCoup(e, [&](int f, int c) {
        TEtatJeu fils = e;
        Joue(fils, ndIndefini, f, c);
        v.push_back({f, c, valeur(fils)});
    });
    return v;
}

// The learned value as the player to move sees it: the value is the side's who has just moved.
double FeuilleApprise(const TEtatJeu& e) {
    return -ValeurBlitz(e, PoidsBlitz);
}

double FeuilleMarge(const TEtatJeu& e) {
    return MargeActuelle(e);
}

int ToursRestants(const TEtatJeu& e) {
    return NbTours - e.Tour + 1;
}

// The search's values are those expected, move for move, and it has no other move.
void CompareValeurs(const TValeursRacine& v, const std::vector<TValeurCoup>& attendues) {
    EXPECT_EQ(v.Coups.size(), attendues.size());
    for (const TValeurCoup& a : attendues) {
        const auto k = std::find_if(v.Coups.begin(), v.Coups.end(), [&](const TValeurCoup& x) {
            return x.Face == a.Face && x.Case == a.Case;
        });
        if (k == v.Coups.end())
            ADD_FAILURE() << "face " << a.Face << " cell " << a.Case << " is missing";
        else
            EXPECT_NEAR(k->Valeur, a.Valeur, Tolerance) << "face " << a.Face << " cell " << a.Case;
    }
}

// The move that a search picks is one of the best by the expected values.
void VerifieChoix(const TResultatRecherche& res, const std::vector<TValeurCoup>& attendues) {
    double meilleure = -std::numeric_limits<double>::infinity();
    for (const TValeurCoup& a : attendues)
        meilleure = std::max(meilleure, a.Valeur);
    const auto k = std::find_if(attendues.begin(), attendues.end(), [&](const TValeurCoup& x) {
        return x.Face == res.Face && x.Case == res.Case;
    });
    ASSERT_NE(k, attendues.end()) << "face " << res.Face << " cell " << res.Case << " is no move";
    EXPECT_NEAR(k->Valeur, meilleure, Tolerance) << "face " << res.Face << " cell " << res.Case;
}

// Positions of random games at the opening of turn `Tour`, one a seed from 1 to `Graines`,
// searched `Profondeur` turns deep, `Largeur` answers wide past the first reply (0: all).
struct TCas {
    int Tour;
    int Profondeur;
    int Graines;
    int Largeur = 0;
};

TEtatJeu Position(TModeJeu mode, int tour, int graine) {
    std::mt19937_64 g(static_cast<std::uint64_t>(graine));
    return EtatDePartie(*PartieAuTour(mode, tour, g));
}

// Each Blitz position of the cases with each face of its die in turn, so that the dice that find
// no cell come up in the last turns. Returns how many root moves were passes.
template <typename Verifie> int PourChaqueDeBlitz(const std::vector<TCas>& cas, const Verifie& verifie) {
    int passes = 0;
    for (const TCas& c : cas)
        for (int graine = 1; graine <= c.Graines; ++graine)
            for (int face = 1; face <= NbFaces; ++face) {
                SCOPED_TRACE(testing::Message() << "turn " << c.Tour << " depth " << c.Profondeur << " width "
                                                << c.Largeur << " seed " << graine << " face " << face);
                TEtatJeu e = Position(mjBlitz, c.Tour, graine);
                e.FaceDe = static_cast<std::uint8_t>(face);
                passes += CasesJouables(e, face) == 0;
                verifie(e, c);
                if (testing::Test::HasFailure())
                    return passes;
            }
    return passes;
}

// The depths the review and the levels use, at Expert's width too, and a few positions where the
// search looks past the end of the game. The early and middle positions at depth 2 and 3 cost
// a second of learned values: they are left to the optimised build.
std::vector<TCas> CasApprise() {
    constexpr int Optimise = Echelle / 10;
    return {{1, 1, 2},  {12, 1, 2}, {24, 1, 2}, {35, 1, 2},    {36, 1, 2},           {2, 2, Optimise},
            {14, 2, 1}, {26, 2, 2}, {32, 2, 2}, {35, 2, 2},    {36, 2, 2},           {22, 3, Optimise},
            {34, 3, 2}, {35, 3, 2}, {28, 3, 1}, {28, 3, 2, 4}, {18, 3, Optimise, 4}, {33, 3, 2, 2}};
}

TEST(AccordDesRecherches, LearnedBlitzValuesAreThoseOfAPlainExpectimax) {
    int comparees = 0;
    int egalites = 0;
    const int passes = PourChaqueDeBlitz(CasApprise(), [&](const TEtatJeu& e, const TCas& c) {
        TReglages r = Reglages(c.Profondeur);
        r.Largeur = c.Largeur;
        TExpectimax reference{FeuilleApprise, c.Largeur};
        const std::vector<TValeurCoup> attendues = ValeursAttendues(
            e, [&](const TEtatJeu& fils) { return -reference.AvantLeDe(fils, c.Profondeur - 1); });
        if (reference.Egalite) {
            ++egalites;
            return;
        }
        ++comparees;
        const TValeursRacine v = ValeursBlitzEvaluee(e, r, Jamais);
        EXPECT_EQ(v.Profondeur, c.Profondeur);
        CompareValeurs(v, attendues);
        VerifieChoix(ChercheBlitzEvaluee(e, r, Jamais), attendues);
        // Looking to the end with every answer, the learned value is never asked.
        if (c.Largeur == 0) {
            EXPECT_EQ(v.Exacte, c.Profondeur >= ToursRestants(e));
        }
        if (v.Exacte)
            CompareValeurs(v,
                           ValeursAttendues(e, [](const TEtatJeu& fils) { return -EsperanceAvant(fils); }));
    });
    EXPECT_GT(passes, 0) << "no position where the die must be passed";
    EXPECT_LT(10 * egalites, comparees) << "too many positions left out for answers of equal learned value";
}

// The expectimax to the end, and the same stopped short of it on the margin as it stands: at even
// depths, and at an odd one only where it reaches the end.
std::vector<TCas> CasExpectimax() {
    return {{1, 1, 2},
            {20, 1, 2},
            {30, 1, 2},
            {36, 1, 2},
            {3, 2, 1},
            {18, 2, 1},
            {30, 2, 2},
            {30, 4, 1},
            {34, 3, 2},
            {35, 2, 2},
            {33, NbTours, Echelle / 5 + 1},
            {34, NbTours, 2},
            {35, NbTours, 3},
            {36, NbTours, 3}};
}

TEST(AccordDesRecherches, BlitzExpectimaxValuesAreThoseOfAPlainExpectimax) {
    const int passes = PourChaqueDeBlitz(CasExpectimax(), [](const TEtatJeu& e, const TCas& c) {
        const TReglages r = Reglages(c.Profondeur);
        const TValeursRacine v = ValeursBlitz(e, r, Jamais);
        const int atteinte = std::min(c.Profondeur, ToursRestants(e));
        EXPECT_EQ(v.Profondeur, atteinte);
        EXPECT_EQ(v.Exacte, atteinte == ToursRestants(e));
        TExpectimax reference{FeuilleMarge};
        const std::vector<TValeurCoup> attendues =
            v.Exacte ? ValeursAttendues(e, [](const TEtatJeu& fils) { return -EsperanceAvant(fils); })
                     : ValeursAttendues(
                           e, [&](const TEtatJeu& fils) { return -reference.AvantLeDe(fils, atteinte - 1); });
        CompareValeurs(v, attendues);
        VerifieChoix(ChercheBlitz(e, r, Jamais), attendues);
    });
    EXPECT_GT(passes, 0) << "no position where the die must be passed";
}

// Master offers every face the player still holds, so a face with no cell is a pass he may
// choose or not, and one that late positions offer now and then.
std::vector<TCas> CasMaster() {
    return {{1, 1, 2},  {16, 1, 2},       {30, 1, 3},       {33, 1, 6},      {36, 1, 6}, {2, 2, 1},
            {14, 2, 2}, {26, 2, 2},       {31, 2, 3},       {34, 2, 6},      {20, 3, 1}, {30, 3, 2},
            {32, 4, 2}, {33, NbTours, 3}, {34, NbTours, 3}, {35, NbTours, 6}};
}

TEST(AccordDesRecherches, MasterValuesAreThoseOfAPlainNegamax) {
    int passes = 0;
    for (const TCas& c : CasMaster())
        for (int graine = 1; graine <= c.Graines; ++graine) {
            SCOPED_TRACE(testing::Message()
                         << "turn " << c.Tour << " depth " << c.Profondeur << " seed " << graine);
            const TEtatJeu e = Position(mjMaster, c.Tour, graine);
            const TReglages r = Reglages(c.Profondeur);
            const TValeursRacine v = ValeursMaster(e, r, Jamais);
            const int atteinte = std::min(c.Profondeur, ToursRestants(e));
            EXPECT_EQ(v.Profondeur, atteinte);
            EXPECT_EQ(v.Exacte, atteinte == ToursRestants(e));
            const std::vector<TValeurCoup> attendues = ValeursAttendues(
                e, [&](const TEtatJeu& fils) { return static_cast<double>(-Negamax(fils, atteinte - 1)); });
            CompareValeurs(v, attendues);
            const TResultatRecherche res = ChercheMaster(e, r, Jamais);
            EXPECT_EQ(res.Profondeur, atteinte);
            VerifieChoix(res, attendues);
            passes += static_cast<int>(std::count_if(attendues.begin(), attendues.end(),
                                                     [](const TValeurCoup& k) { return k.Case < 0; }));
            if (HasFailure())
                return;
        }
    EXPECT_GT(passes, 0) << "no position where a die may be passed";
}

} // namespace
