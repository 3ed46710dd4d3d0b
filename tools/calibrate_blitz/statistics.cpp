/*
 * Turns measured positions into calibration figures whose standard errors are clustered by game,
 * since positions of one game are not independent. ParCase sorts a phase's positions into bins of
 * the prediction, giving each bin its mean prediction and clustered mean real margin.
 * EcartDiagonale scores those bins against the diagonal, and Bilan gives mean absolute and signed
 * errors with a least-squares line from Ajuste. A TPrediction maps a stored value and its turn to
 * the prediction tested, so the same positions can be measured under several predictions.
 */
#include "tools/calibrate_blitz/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// A phase includes both its first and its last turn.
bool Dans(const TPositionMesuree& x, TPhase phase) {
    return x.Tour >= phase.Premier && x.Tour <= phase.Dernier;
}

// The mean of values drawn game by game, with the standard error that clusters them by game:
// the spread of each game's summed deviations, scaled by G / (G - 1).
class TSommeParPartie {
public:
    void Ajoute(int partie, double v) { Valeurs.emplace_back(partie, v); }
    int N() const { return static_cast<int>(Valeurs.size()); }
    // Distinct games among the values, counted as the keys of a map.
    int Parties() const {
        std::map<int, int> g;
        for (const auto& [partie, v] : Valeurs)
            ++g[partie];
        return static_cast<int>(g.size());
    }
    TMoyenne Moyenne() const {
        if (Valeurs.empty())
            return {};
        double s = 0;
        for (const auto& [partie, v] : Valeurs)
            s += v;
        const double m = s / N();
        std::map<int, double> ecarts;
        // Deviations are summed per game first, so correlated positions of one game count as a
        // single draw.
        for (const auto& [partie, v] : Valeurs)
            ecarts[partie] += v - m;
        const auto g = static_cast<double>(ecarts.size());
        // A single game has no spread: the error is NaN, which Dessinee and EcartDiagonale both
        // skip.
        if (g < 2)
            return {m, NAN};
        double v = 0;
        for (const auto& [partie, e] : ecarts)
            v += e * e;
        // Two games with summed deviations 3 and -3 over N = 4 values give sqrt(18 × 2 / 1) / 4 =
        // 1.5.
        return {m, std::sqrt(v * g / (g - 1)) / N()};
    }

private:
    std::vector<std::pair<int, double>> Valeurs;
};

// Least squares of y on (1, x) with the sandwich variance clustered by game.
TDroite Ajuste(const std::vector<TPositionMesuree>& p, const TPrediction& prediction, TPhase phase) {
    double n = 0;
    double sx = 0;
    double sy = 0;
    double sxx = 0;
    double sxy = 0;
    for (const TPositionMesuree& x : p)
        if (Dans(x, phase)) {
            const double v = prediction(x.Valeur, x.Tour);
            n += 1;
            sx += v;
            sy += x.Reelle;
            sxx += v * v;
            sxy += v * x.Reelle;
        }
    // det is zero when every prediction is equal; with fewer than three points or no spread, a
    // default TDroite is returned.
    const double det = n * sxx - sx * sx;
    if (n < 3 || det <= 0)
        return {};
    // Slope and intercept from the normal equations of the sums above.
    const double b = (n * sxy - sx * sy) / det;
    const double a = (sy - b * sx) / n;
    // (X'X)^-1 = [[sxx, -sx], [-sx, n]] / det; the middle is the sum over games of u u', u = sum x e.
    std::map<int, std::array<double, 2>> u;
    // Per game, u collects the sum of residuals and the sum of prediction times residual.
    for (const TPositionMesuree& x : p)
        if (Dans(x, phase)) {
            const double v = prediction(x.Valeur, x.Tour);
            const double e = x.Reelle - a - b * v;
            u[x.Partie][0] += e;
            u[x.Partie][1] += v * e;
        }
    double m00 = 0;
    double m01 = 0;
    double m11 = 0;
    for (const auto& [partie, w] : u) {
        m00 += w[0] * w[0];
        m01 += w[0] * w[1];
        m11 += w[1] * w[1];
    }
    const auto g = static_cast<double>(u.size());
    // The same G / (G - 1) correction as TSommeParPartie; with one game both errors are NaN.
    const double k = g > 1 ? g / (g - 1) : NAN;
    const double i00 = sxx / det;
    const double i01 = -sx / det;
    const double i11 = n / det;
    // vaa and vbb are the diagonal of (X'X)^-1 M (X'X)^-1, expanded for two parameters.
    const double vaa = i00 * i00 * m00 + 2 * i00 * i01 * m01 + i01 * i01 * m11;
    const double vbb = i01 * i01 * m00 + 2 * i01 * i11 * m01 + i11 * i11 * m11;
    return {{a, std::sqrt(k * vaa)}, {b, std::sqrt(k * vbb)}};
}

template <typename F> std::vector<TPositionMesuree> Parmi(const std::vector<TPositionMesuree>& p, F garde) {
    std::vector<TPositionMesuree> m;
    std::copy_if(p.begin(), p.end(), std::back_inserter(m), garde);
    return m;
}

} // namespace

std::vector<TCase> ParCase(const std::vector<TPositionMesuree>& p, const TPrediction& prediction,
                           TPhase phase, double limite, double largeur) {
    // nb bins of width largeur span [-limite, limite]: limite 20 and width 2 give 20 bins.
    const int nb = static_cast<int>(std::lround(2 * limite / largeur));
    std::vector<TSommeParPartie> reelles(static_cast<std::size_t>(nb));
    std::vector<double> predites(static_cast<std::size_t>(nb));
    for (const TPositionMesuree& x : p)
        if (Dans(x, phase)) {
            const double v = prediction(x.Valeur, x.Tour);
            // Predictions outside the span fall into the first or last bin, whose bounds are
            // therefore infinite.
            const int k = std::clamp(static_cast<int>(std::floor((v + limite) / largeur)), 0, nb - 1);
            reelles[static_cast<std::size_t>(k)].Ajoute(x.Partie, x.Reelle);
            predites[static_cast<std::size_t>(k)] += v;
        }
    std::vector<TCase> cases;
    for (int k = 0; k < nb; ++k) {
        const auto i = static_cast<std::size_t>(k);
        TCase c;
        c.Bas = k == 0 ? -std::numeric_limits<double>::infinity() : -limite + k * largeur;
        c.Haut = k == nb - 1 ? std::numeric_limits<double>::infinity() : -limite + (k + 1) * largeur;
        c.N = reelles[i].N();
        // An empty bin gets NaN as its prediction.
        c.Predite = c.N ? predites[i] / c.N : NAN;
        c.Reelle = reelles[i].Moyenne();
        cases.push_back(c);
    }
    return cases;
}

TEcartDiagonale EcartDiagonale(const std::vector<TCase>& cases, int minimum) {
    TEcartDiagonale r;
    for (const TCase& c : cases)
        if (c.N >= minimum && c.Reelle.Erreur > 0) {
            // z measures the bin's distance from the diagonal in errors; beyond 2 it counts in
            // AuDela.
            const double z = (c.Reelle.Valeur - c.Predite) / c.Reelle.Erreur;
            ++r.Cases;
            r.AuDela += std::abs(z) > 2 ? 1 : 0;
            r.Khi2 += z * z;
        }
    return r;
}

TBilan Bilan(const std::vector<TPositionMesuree>& p, const TPrediction& prediction, TPhase phase) {
    TSommeParPartie absolu;
    TSommeParPartie signe;
    for (const TPositionMesuree& x : p)
        if (Dans(x, phase)) {
            const double e = prediction(x.Valeur, x.Tour) - x.Reelle;
            absolu.Ajoute(x.Partie, std::abs(e));
            signe.Ajoute(x.Partie, e);
        }
    // Ajuste reads the positions again itself, with the same phase and prediction.
    return {absolu.N(), absolu.Parties(), absolu.Moyenne(), signe.Moyenne(), Ajuste(p, prediction, phase)};
}

std::vector<TPositionMesuree> Moitie(const std::vector<TPositionMesuree>& p, bool paires) {
    // paires keeps the games of even index.
    return Parmi(p, [paires](const TPositionMesuree& x) { return (x.Partie % 2 == 0) == paires; });
}

std::vector<TPositionMesuree> DuJoueur(const std::vector<TPositionMesuree>& p, bool premier) {
    // Odd turns are taken as the first player's moves.
    return Parmi(p, [premier](const TPositionMesuree& x) { return (x.Tour % 2 == 1) == premier; });
}
