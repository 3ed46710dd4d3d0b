// The review of a finished game: a whole game of each mode, played by the greedy player, reviewed
// at the review's own budget, on one thread and on two. Reported in seconds per game (wall time)
// and as a share of the five seconds a review may take on one core, with the longest wait between
// two steps of the progress bar.
#include "ai/analysis.h"
#include "ai/analysis_search.h"
#include "tests/support/random_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

const std::atomic<bool> Jamais{false};
constexpr double SecondesPermises = 5.0;

// The moves of a game between two greedy players, the faces of its rolls drawn from `graine`.
std::vector<TCoupJoue> PartieGloutonne(TModeJeu mode, std::uint64_t graine) {
    std::mt19937_64 g(graine);
    std::vector<TCoupJoue> coups;
    TJoueurCoup glouton{[&](const TPartie& p) {
        const TCoupAutomate k = CoupGlouton(EtatDePartie(p), g());
        coups.push_back(CoupDuTour(p, k.x, k.y, false));
        if (p.FMode == mjMaster) {
            coups.back().De = k.De;
            coups.back().Face = FaceImprimee(k.De);
        }
        return k;
    }};
    TPartie p(mode);
    if (!JouePartie(p, mode, FacesDe(g), glouton) || coups.size() != NbTours) {
        std::fprintf(stderr, "the greedy game stopped after %zu moves\n", coups.size());
        std::abort();
    }
    return coups;
}

void Revue(benchmark::State& st, TModeJeu mode, int fils) {
    const std::vector<TCoupJoue> coups = PartieGloutonne(mode, 1);
    TBudgetAnalyse budget = BudgetAnalyse;
    budget.Fils = fils;
    // The progress bar moves at each move reviewed: the longest wait between two moves, start
    // included, is what a person watching it sees.
    double plusLongPas = 0;
    for (auto _ : st) {
        auto avant = std::chrono::steady_clock::now();
        const auto pas = [&](int, int) {
            const auto maintenant = std::chrono::steady_clock::now();
            plusLongPas = std::max(plusLongPas, std::chrono::duration<double>(maintenant - avant).count());
            avant = maintenant;
        };
        const TResultatAnalyse r = AnalysePartieAvec(budget, mode, coups, Jamais, pas);
        if (!r.Analyse) {
            st.SkipWithError(r.Erreur.c_str());
            return;
        }
        benchmark::DoNotOptimize(r.Analyse->Coups.data());
    }
    st.counters["s/game"] = benchmark::Counter(static_cast<double>(st.iterations()),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    st.counters["longest_move_s"] = plusLongPas;
    st.counters["of_allowed"] = benchmark::Counter(static_cast<double>(st.iterations()) * SecondesPermises,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(Revue, blitz_1_thread, mjBlitz, 1)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(Revue, blitz_2_threads, mjBlitz, 2)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(Revue, master_1_thread, mjMaster, 1)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(Revue, master_2_threads, mjMaster, 2)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
