// The learned value of Master positions at the search's frontier.
#include "ai/master_evaluation.h"
#include "ai/moves.h"
#include "ai/recherche.h"
#include "tests/ai/exact_values.h"
#include "tests/ai/partie_aleatoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

const std::atomic<bool> Jamais{false};

// The old frontier, worked out move by move: the best immediate gain and the standing suites.
int FrontiereGloutonne(const TEtatJeu& e) {
    int meilleur = -1000;
    PourChaqueCoup(e, [&](int f, int c) {
        meilleur = std::max(meilleur, c < 0 ? GainPasse : GainImmediat(e, f, c, e.Trait));
    });
    return meilleur + MargeSuites(e, e.Trait);
}

// The weights that start the training are the old frontier exactly, at every turn; the features
// are those of the player to move, so his opponent's view of the same board after a pass is
// the mirror of the gains.
TEST(ValeurMaster, TheStartingWeightsAreTheOldFrontier) {
    for (std::uint64_t graine = 1; graine <= 4; ++graine)
        for (const int tour : {1, 9, 18, 27, 35}) {
            std::mt19937_64 g(graine * 100 + static_cast<std::uint64_t>(tour));
            const auto p = PartieAuTour(mjMaster, tour, g);
            const TEtatJeu e = EtatDePartie(*p);
            ASSERT_FALSE(e.Finie());
            long long examines = 0;
            EXPECT_DOUBLE_EQ(ValeurMaster(e, PoidsGloutonsMaster(), &examines), FrontiereGloutonne(e))
                << "seed " << graine << " turn " << tour;
            EXPECT_GT(examines, 0);
        }
}

// With the weights in use the search still solves the end exactly, and gives the same values
// at every call: a function of the position alone.
TEST(ValeurMaster, TheSearchOnItIsExactAtTheEndAndRepeatable) {
    for (std::uint64_t graine = 1; graine <= 3; ++graine)
        for (const int tour : {14, 33}) {
            std::mt19937_64 g(graine);
            const auto p = PartieAuTour(mjMaster, tour, g);
            const TEtatJeu e = EtatDePartie(*p);
            TReglages r;
            r.Positions = 200000;
            r.Graine = 1;
            r.PoidsMaster = &PoidsMaster;
            const TValeursRacine a = ValeursMaster(e, r, Jamais);
            const TValeursRacine b = ValeursMaster(e, r, Jamais);
            ASSERT_EQ(a.Coups.size(), b.Coups.size());
            for (std::size_t i = 0; i < a.Coups.size(); ++i)
                EXPECT_EQ(a.Coups[i].Valeur, b.Coups[i].Valeur);
            if (tour < 33)
                continue;
            ASSERT_TRUE(a.Exacte) << "seed " << graine;
            for (const TValeurCoup& k : a.Coups) {
                TEtatJeu fils = e;
                Joue(fils, ndIndefini, k.Face, k.Case);
                EXPECT_EQ(k.Valeur, -MargeExacte(fils)) << "seed " << graine << " face " << k.Face;
            }
        }
}

} // namespace
