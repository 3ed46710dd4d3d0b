/*
 * Fits the correcting map by least squares through the normal equations: each position becomes a
 * row of regressors weighted by the two anchors around its turn, the share the fixed last anchor
 * predicts is taken off the real margin, and X'X is inverted by Gauss-Jordan. While a slope comes
 * out negative, the most negative is dropped and the fit repeated. The standard errors then come
 * from a sandwich estimator clustered by game.
 */
#include "tools/calibrate_blitz/fit.h"

#include <cmath>
#include <map>
#include <optional>

namespace {

using TMatrice = std::vector<std::vector<double>>;

// The inverse of a small symmetric positive matrix by Gauss-Jordan; none when it is singular.
std::optional<TMatrice> Inverse(TMatrice m) {
    const std::size_t n = m.size();
    TMatrice inv(n, std::vector<double>(n, 0));
    for (std::size_t i = 0; i < n; ++i)
        inv[i][i] = 1;
    for (std::size_t c = 0; c < n; ++c) {
        // Partial pivoting: the row with the largest entry in column c is swapped up, which keeps
        // the divisions stable.
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(m[r][c]) > std::abs(m[pivot][c]))
                pivot = r;
        // A near-zero pivot means dependent columns, such as an anchor that no position weighs,
        // whose row and column are all zero.
        if (std::abs(m[pivot][c]) < 1e-12)
            return std::nullopt;
        std::swap(m[c], m[pivot]);
        std::swap(inv[c], inv[pivot]);
        const double d = m[c][c];
        for (std::size_t k = 0; k < n; ++k) {
            m[c][k] /= d;
            inv[c][k] /= d;
        }
        // Clearing column c in every other row, above as well as below, leaves the identity in m
        // and the inverse in inv.
        for (std::size_t r = 0; r < n; ++r)
            if (r != c && m[r][c] != 0) {
                const double f = m[r][c];
                for (std::size_t k = 0; k < n; ++k) {
                    m[r][k] -= f * m[c][k];
                    inv[r][k] -= f * inv[c][k];
                }
            }
    }
    return inv;
}

// Column 2k is the weight of the turn of anchor k in the blend, column 2k + 1 that weight times
// the value; `libres` lists the columns still fitted.
std::vector<double> Ligne(const TPositionMesuree& x, const std::vector<int>& libres) {
    const TPlaceCalibration p = PlaceCalibration(x.Tour);
    std::vector<double> tout(2 * static_cast<std::size_t>(NbAncrages), 0);
    // The turn's weight is split between anchor Premier and the next: with Premier 1, Part 0.25
    // and Valeur 8, columns 2 and 3 get 0.75 and 6, columns 4 and 5 get 0.25 and 2.
    tout[2 * static_cast<std::size_t>(p.Premier)] = 1 - p.Part;
    tout[2 * static_cast<std::size_t>(p.Premier) + 2] = p.Part;
    std::vector<double> l;
    for (const int k : libres) {
        // k - k % 2 rounds down to the even column, the weight shared by an anchor's two columns.
        const double w = tout[static_cast<std::size_t>(k - k % 2)];
        l.push_back(k % 2 ? w * x.Valeur : w);
    }
    return l;
}

// What the fixed last anchor, the identity, already predicts.
double Fixe(const TPositionMesuree& x) {
    const TPlaceCalibration p = PlaceCalibration(x.Tour);
    // Only when the blend's upper anchor is the last does that anchor's share count, taken as
    // slope 1 and no intercept.
    return p.Premier + 1 == NbAncrages - 1 ? p.Part * x.Valeur : 0;
}

} // namespace

TCalibrationAjustee AjusteCalibration(const std::vector<TPositionMesuree>& p) {
    std::vector<int> libres;
    libres.reserve(2 * static_cast<std::size_t>(NbAncrages - 1));
    // Every column but the last anchor's two, which Fixe stands for.
    for (int k = 0; k < 2 * (NbAncrages - 1); ++k)
        libres.push_back(k);
    for (;;) {
        const std::size_t n = libres.size();
        TMatrice xtx(n, std::vector<double>(n, 0));
        std::vector<double> xty(n, 0);
        for (const TPositionMesuree& x : p) {
            const std::vector<double> l = Ligne(x, libres);
            const double y = x.Reelle - Fixe(x);
            for (std::size_t i = 0; i < n; ++i) {
                xty[i] += l[i] * y;
                for (std::size_t j = 0; j < n; ++j)
                    xtx[i][j] += l[i] * l[j];
            }
        }
        const std::optional<TMatrice> inv = Inverse(xtx);
        if (!inv)
            return {};
        std::vector<double> beta(n, 0);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                beta[i] += (*inv)[i][j] * xty[j];

        // The most negative slope is held at zero, and the fit is made again without it.
        std::optional<std::size_t> negative;
        // Only odd columns, the slopes, can be dropped; each pass either returns or erases one
        // column, so the loop ends.
        for (std::size_t i = 0; i < n; ++i)
            if (libres[i] % 2 && beta[i] < 0 && (!negative || beta[i] < beta[*negative]))
                negative = i;
        if (negative) {
            libres.erase(libres.begin() + static_cast<std::ptrdiff_t>(*negative));
            continue;
        }

        // The sandwich variance, each game's scores summed before they are squared.
        std::map<int, std::vector<double>> scores;
        for (const TPositionMesuree& x : p) {
            const std::vector<double> l = Ligne(x, libres);
            double e = x.Reelle - Fixe(x);
            for (std::size_t i = 0; i < n; ++i)
                e -= l[i] * beta[i];
            // Each game's score is the sum over its positions of row times residual, so positions
            // of one game are not treated as independent.
            std::vector<double>& u = scores.try_emplace(x.Partie, n, 0.0).first->second;
            for (std::size_t i = 0; i < n; ++i)
                u[i] += l[i] * e;
        }
        TMatrice milieu(n, std::vector<double>(n, 0));
        for (const auto& [partie, u] : scores)
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = 0; j < n; ++j)
                    milieu[i][j] += u[i] * u[j];
        const auto g = static_cast<double>(scores.size());
        TCalibrationAjustee r;
        // Columns dropped as negative are not written below, and the last anchor's slope is the
        // identity's 1.
        r.Carte.B.back() = 1;
        for (std::size_t i = 0; i < n; ++i) {
            double v = 0;
            for (std::size_t a = 0; a < n; ++a)
                for (std::size_t b = 0; b < n; ++b)
                    v += (*inv)[i][a] * milieu[a][b] * (*inv)[b][i];
            const auto k = static_cast<std::size_t>(libres[i] / 2);
            (libres[i] % 2 ? r.Carte.B : r.Carte.A)[k] = beta[i];
            (libres[i] % 2 ? r.Erreurs.B : r.Erreurs.A)[k] = std::sqrt(v * g / (g - 1));
        }
        return r;
    }
}
