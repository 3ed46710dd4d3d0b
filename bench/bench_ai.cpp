// The computer player's speed: playable cells, captures, a move on a copy of the state, the
// learned Blitz value, and the positions per second of its searches at their full strength (in
// Blitz Expert's positions are the turns of its played-out games, and its last turns are exact).
#include "ai/automate.h"
#include "ai/blitz_evaluation.h"
#include "ai/recherche.h"
#include "tests/support/random_game.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

const std::atomic<bool> Jamais{false};

// Middle-game positions reached by greedy play, turn `tour` open.
std::vector<TEtatJeu> Positions(TModeJeu mode, int tour, int combien) {
    std::vector<TEtatJeu> v;
    for (int i = 0; i < combien; ++i) {
        std::mt19937_64 g(static_cast<std::uint64_t>(i + 1));
        TJoueurCoup glouton{[&g](const TPartie& p) { return CoupGlouton(EtatDePartie(p), g()); }};
        TPartie p(mode);
        // The greedy player's moves are legal: a refusal would leave a position short of `tour`.
        if (!JouePartie(p, mode, FacesDe(g), glouton, tour) || p.TrCrt != tour) {
            std::fprintf(stderr, "greedy game %d stopped at turn %d\n", i + 1, int{p.TrCrt});
            std::abort();
        }
        v.push_back(EtatDePartie(p));
    }
    return v;
}

// All moves of a Master position: playable cells of each face, then each move made on a copy
// (the copy is the undo). This loop and the next start on a cache line, so that their timing
// does not move with the size of the code linked before them.
[[gnu::aligned(64)]] void BM_GenereEtJoue(benchmark::State& st) {
    const auto v = Positions(mjMaster, 16, 16);
    std::size_t i = 0;
    long long coups = 0;
    for (auto _ : st) {
        const TEtatJeu& e = v[i++ % v.size()];
        for (int f = 1; f <= NbFaces; ++f) {
            if (Restants(e, e.Trait, f) == 0)
                continue;
            for (std::uint64_t b = CasesJouables(e, f); b; b &= b - 1) {
                TEtatJeu fils = e;
                benchmark::DoNotOptimize(Joue(fils, ndIndefini, f, std::countr_zero(b)));
                benchmark::DoNotOptimize(fils);
                ++coups;
            }
        }
    }
    st.counters["moves/s"] = benchmark::Counter(static_cast<double>(coups), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenereEtJoue);

// The immediate gain of every move, which orders the search and values its last turn.
[[gnu::aligned(64)]] void BM_GainImmediat(benchmark::State& st) {
    const auto v = Positions(mjMaster, 16, 16);
    std::size_t i = 0;
    long long coups = 0;
    for (auto _ : st) {
        const TEtatJeu& e = v[i++ % v.size()];
        int s = 0;
        for (int f = 1; f <= NbFaces; ++f)
            for (std::uint64_t b = CasesJouables(e, f); b; b &= b - 1, ++coups)
                s += GainImmediat(e, f, std::countr_zero(b), e.Trait);
        benchmark::DoNotOptimize(s);
    }
    st.counters["moves/s"] = benchmark::Counter(static_cast<double>(coups), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GainImmediat);

// The learned Blitz value of a position after a move, the next die not rolled yet: what the
// Blitz searches compute at every node. Positions of the middle game, from turn 12 to 24.
[[gnu::aligned(64)]] void BM_ValeurBlitz(benchmark::State& st) {
    std::vector<TEtatJeu> v;
    for (const int tour : {12, 18, 24})
        for (TEtatJeu e : Positions(mjBlitz, tour, 8)) {
            e.FaceDe = 0;
            v.push_back(e);
        }
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(ValeurBlitz(v[i++ % v.size()]));
    st.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ValeurBlitz);

// The time of one Expert move at the opening of Blitz turn st.range(0), as the player waits
// for it.
void BM_CoupExpertBlitz(benchmark::State& st) {
    const auto v = Positions(mjBlitz, static_cast<int>(st.range(0)), 8);
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(ChoisitCoup(v[i % v.size()], nvExpert, i, Jamais));
        ++i;
    }
}
BENCHMARK(BM_CoupExpertBlitz)->Arg(8)->Arg(16)->Arg(24)->Unit(benchmark::kMillisecond);

void Recherche(benchmark::State& st, TModeJeu mode, int tour, int niveau) {
    const auto v = Positions(mode, tour, 8);
    std::size_t i = 0;
    long long positions = 0;
    for (auto _ : st) {
        TStatistiques s;
        benchmark::DoNotOptimize(ChoisitCoup(v[i++ % v.size()], niveau, 1, Jamais, &s));
        positions += s.Positions;
    }
    st.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(Recherche, master_expert_tour8, mjMaster, 8, nvExpert)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Recherche, master_expert_tour24, mjMaster, 24, nvExpert)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Recherche, master_confirme_tour16, mjMaster, 16, nvConfirme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Recherche, blitz_expert_tour8, mjBlitz, 8, nvExpert)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Recherche, blitz_expert_tour24, mjBlitz, 24, nvExpert)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Recherche, blitz_expert_tour33, mjBlitz, 33, nvExpert)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Recherche, blitz_confirme_tour16, mjBlitz, 16, nvConfirme)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
