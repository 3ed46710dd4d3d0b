/*
 * Reads the test's parameters from text, computes the log-likelihood ratio of the results so far
 * and sets it against the two stopping bounds drawn from Alpha and Beta.
 */
#include "tools/arena/sprt.h"

#include <charconv>
#include <cmath>
#include <vector>

double TSprt::BorneBasse() const {
    // With both risks at 0.05 this is log(0.05 / 0.95), about -2.94, and the upper bound about
    // +2.94.
    return std::log(Beta / (1 - Alpha));
}

double TSprt::BorneHaute() const {
    return std::log((1 - Beta) / Alpha);
}

std::optional<TSprt> LitSprt(std::string_view texte) {
    std::vector<double> v;
    // Each comma-separated piece must parse whole as a finite number, so an empty piece, a
    // trailing comma or a trailing letter rejects the text.
    while (true) {
        const std::size_t virgule = texte.find(',');
        const std::string_view mot = texte.substr(0, virgule);
        double x = 0;
        const auto [fin, erreur] = std::from_chars(mot.data(), mot.data() + mot.size(), x);
        if (mot.empty() || erreur != std::errc{} || fin != mot.data() + mot.size() || !std::isfinite(x))
            return std::nullopt;
        v.push_back(x);
        if (virgule == std::string_view::npos)
            break;
        texte.remove_prefix(virgule + 1);
    }
    if (v.size() != 2 && v.size() != 4)
        return std::nullopt;
    TSprt t{v[0], v[1]};
    if (v.size() == 4) {
        t.Alpha = v[2];
        t.Beta = v[3];
    }
    const auto risque = [](double r) { return r > 0 && r < 0.5; };
    if (!(t.Elo0 < t.Elo1) || !risque(t.Alpha) || !risque(t.Beta))
        return std::nullopt;
    return t;
}

double ScoreAttendu(double elo) {
    return 1 / (1 + std::pow(10.0, -elo / 400));
}

double Llr(int gains, int nuls, int pertes, double elo0, double elo1) {
    const double n = gains + nuls + pertes;
    if (n <= 0)
        return 0;
    // A win counts 1 and a draw 1/2: 6 wins, 2 draws and 2 losses give m = 0.7 and v = (6·0.09 +
    // 2·0.04 + 2·0.49) / 10 = 0.16.
    const double m = (gains + 0.5 * nuls) / n;
    const double v = (gains * (1 - m) * (1 - m) + nuls * (0.5 - m) * (0.5 - m) + pertes * m * m) / n;
    if (v <= 1e-12)
        return 0;
    const double s0 = ScoreAttendu(elo0);
    const double s1 = ScoreAttendu(elo1);
    return n * (s1 - s0) * (2 * m - s0 - s1) / (2 * v);
}

TDecision Decide(const TSprt& t, double llr) {
    if (llr >= t.BorneHaute())
        return TDecision::H1;
    if (llr <= t.BorneBasse())
        return TDecision::H0;
    return TDecision::Continue;
}
