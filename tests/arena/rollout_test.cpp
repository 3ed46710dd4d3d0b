// The arena's analysis player: a legal move wherever it plays, the same for the same seed, and
// its play-outs valuing cells by the margin of the player to move, not his opponent's.
#include "tools/arena/rollout.h"

#include "tests/ai/partie_aleatoire.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// Few games, so that the test stays cheap under the sanitizers.
constexpr TReglagesRollout Leger{8, 32, 600, 3.0};

TEtatJeu Position(int graine, int tour) {
    std::mt19937_64 g(static_cast<std::uint64_t>(graine));
    return EtatDePartie(*PartieAuTour(mjBlitz, tour, g));
}

// Through the whole game, by the play-outs and by the exact search of the last turns, and on a
// die with no cell (the sample holds some): a legal move of the turn's die, repeated for the
// same seed.
TEST(Rollout, CoupLegalEtRepete) {
    int passes = 0;
    for (int graine = 1; graine <= 6; ++graine)
        for (const int tour : {1, 9, 17, 24, 30, 31, 32, 34, 36}) {
            SCOPED_TRACE(testing::Message() << "seed " << graine << " turn " << tour);
            const TEtatJeu e = Position(graine, tour);
            const std::uint64_t cases = CasesJouables(e, e.FaceDe);
            const TCoupAutomate k = CoupRollout(e, static_cast<std::uint64_t>(graine), Leger);
            EXPECT_EQ(k.De, e.De);
            EXPECT_EQ(k.Passe, cases == 0);
            if (cases) {
                ASSERT_TRUE(DansGrille(k.x, k.y));
                EXPECT_TRUE((cases >> IndexCase(k.x, k.y)) & 1);
            } else {
                ++passes;
                EXPECT_EQ(ValeursRollout(e, 1, Leger).front().Case, -1);
            }
            const TCoupAutomate l = CoupRollout(e, static_cast<std::uint64_t>(graine), Leger);
            EXPECT_EQ(l.x, k.x);
            EXPECT_EQ(l.y, k.y);
            EXPECT_EQ(l.Passe, k.Passe);
        }
    EXPECT_GT(passes, 0);
}

// At the last turn nothing is left to chance: every cell's value is the final margin of the
// player who places the die, and the best of them leads.
TEST(Rollout, DernierTourValeurEstLaMargeFinale) {
    for (int graine = 1; graine <= 8; ++graine) {
        SCOPED_TRACE(testing::Message() << "seed " << graine);
        const TEtatJeu e = Position(graine, NbTours);
        const std::vector<TValeurRollout> v = ValeursRollout(e, 5, Leger);
        ASSERT_FALSE(v.empty());
        if (v.front().Case < 0)
            continue;
        EXPECT_EQ(v.size(), static_cast<std::size_t>(std::popcount(CasesJouables(e, e.FaceDe))));
        double meilleure = -1e9;
        for (const TValeurRollout& x : v) {
            TEtatJeu fin = e;
            Joue(fin, ndIndefini, e.FaceDe, x.Case);
            const int marge = Score(fin, e.Trait) - Score(fin, Adversaire[e.Trait]);
            if (x.Jeux > 0) {
                EXPECT_EQ(x.Moyenne, marge) << "cell " << x.Case;
            }
            meilleure = std::max<double>(meilleure, marge);
        }
        if (v.size() > 1) {
            EXPECT_EQ(v.front().Moyenne, meilleure);
        }
    }
}

// Nothing to choose once the game is over.
TEST(Rollout, RienQuandAucunTourNEstOuvert) {
    const TEtatJeu e = Position(3, NbTours + 1);
    EXPECT_EQ(CoupRollout(e, 3, Leger).De, ndIndefini);
    EXPECT_TRUE(ValeursRollout(e, 3, Leger).empty());
}

} // namespace
