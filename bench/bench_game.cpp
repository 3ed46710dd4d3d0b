// Complete random games through the model, played by the shared driver through the steps of a
// turn as the turn controller takes them; one item is one game of 36 turns.
#include "tests/support/random_game.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void BM_PartieComplete(benchmark::State& state, TModeJeu mode) {
    TPartie P(mode);
    std::mt19937 alea(20261211u + mode);
    TJoueurAuHasard<std::mt19937> joueur{alea};
    auto faces = FacesDe(alea);
    for (auto _ : state) {
        JouePartie(P, mode, faces, joueur);
        // The end of the game reads both totals, as FinDePartie does.
        benchmark::DoNotOptimize(P.Score(jGauche) - P.Score(jDroite));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_PartieComplete, Blitz, mjBlitz);
BENCHMARK_CAPTURE(BM_PartieComplete, Master, mjMaster);

} // namespace

BENCHMARK_MAIN();
