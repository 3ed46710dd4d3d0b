/*
 * Scores games from A's side, adds them into a TBilan, and prints the tally. Ajoute derives each
 * game's result and margin through ResultatA and MargeA, so a forfeit is a loss for the side at
 * fault whatever the scores. ImprimeBilan prints the human summary, and ImprimeResultat prints the
 * single machine-readable line. Both printers divide by at least one game, so an empty tally
 * prints zeros rather than dividing by zero.
 */
#include "tools/arena/results.h"

#include <cmath>
#include <cstdio>

double ResultatA(const TPartieJouee& j) {
    if (j.Forfait != TForfait::Aucun)
        return j.Forfait == TForfait::A ? 0 : 1;
    return j.ScoreA > j.ScoreB ? 1 : j.ScoreA == j.ScoreB ? 0.5 : 0;
}

double MargeA(const TPartieJouee& j) {
    const double m = j.ScoreA - j.ScoreB;
    // If A forfeits while leading 30 to 25, his margin of 5 is clamped to -1; trailing 20 to 30,
    // his -10 stands.
    if (j.Forfait == TForfait::A)
        return std::min(m, -1.0);
    if (j.Forfait == TForfait::B)
        return std::max(m, 1.0);
    return m;
}

void TBilan::Ajoute(const TPartieJouee& j) {
    const double s = ResultatA(j);
    ++Parties;
    // ResultatA returns exactly 1, 0.5 or 0, so these equality tests on doubles are exact.
    Gains += s == 1;
    Nuls += s == 0.5;
    Pertes += s == 0;
    Somme += s;
    // The sum of squares lets ImprimeResultat compute the variance without keeping each result.
    Somme2 += s * s;
    Marge += MargeA(j);
    const int siege = j.AAGauche ? 0 : 1;
    ++PartiesSiege[siege];
    GainsSiege[siege] += s == 1;
    ForfaitsA += j.Forfait == TForfait::A;
    ForfaitsB += j.Forfait == TForfait::B;
    TempsA.Ajoute(j.TempsA);
    TempsB.Ajoute(j.TempsB);
}

void ImprimeBilan(const TBilan& b, const TEnTete& t) {
    const auto n = static_cast<double>(std::max(1L, b.Parties));
    std::printf("%s vs %s, mode %s, %ld games from seed %llu, %.1f s\n", t.A.data(), t.B.data(),
                t.Mode == mjBlitz ? "blitz" : "master", b.Parties, t.Graine, t.Duree);
    std::printf("%s: %d wins, %d draws, %d losses; wins as left %d/%d, as right %d/%d; mean margin %+.2f\n",
                t.A.data(), b.Gains, b.Nuls, b.Pertes, b.GainsSiege[0], b.PartiesSiege[0], b.GainsSiege[1],
                b.PartiesSiege[1], b.Marge / n);
    std::printf("time per move: %s mean %.2f ms max %.1f ms, %s mean %.2f ms max %.1f ms\n", t.A.data(),
                b.TempsA.Moyenne(), b.TempsA.Max, t.B.data(), b.TempsB.Moyenne(), b.TempsB.Max);
    if (t.Forfaits)
        std::printf("forfeited games: %d by %s, %d by %s\n", b.ForfaitsA, t.A.data(), b.ForfaitsB,
                    t.B.data());
}

void ImprimeResultat(const TBilan& b) {
    const auto n = static_cast<double>(std::max(1L, b.Parties));
    const double taux = b.Somme / n;
    // The variance is the mean of squares minus the squared mean, clamped at 0 against rounding.
    // For 2 wins and 2 losses this gives 0.5 - 0.25 = 0.25, and the stderr is sqrt(0.25 / 3) ≈
    // 0.289.
    const double variance = std::max(0.0, b.Somme2 / n - taux * taux);
    const double erreur = b.Parties > 1 ? std::sqrt(variance / (n - 1)) : 0;
    std::printf("result wins=%d draws=%d losses=%d winrate=%.4f stderr=%.4f margin=%.3f a_mean_ms=%.3f "
                "a_max_ms=%.3f b_mean_ms=%.3f b_max_ms=%.3f\n",
                b.Gains, b.Nuls, b.Pertes, taux, erreur, b.Marge / n, b.TempsA.Moyenne(), b.TempsA.Max,
                b.TempsB.Moyenne(), b.TempsB.Max);
}
