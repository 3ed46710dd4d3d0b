// Measures how well the learned value of Blitz positions forecasts the final margin, before the
// window shows it to players as an expected margin.
//
//   calibrate_blitz [--games N] [--seed S] [--positions FILE] [--save-positions FILE]
//                   [--csv FILE] [--png FILE] [--corrected-png FILE]
//
// Expert plays N games against himself (or the positions of an earlier run are read back); after
// each move but the last, the learned value of the position for the mover is set against the
// margin he finished with. The tool prints, by bin of value and by moment of the game, how the
// two compare; then it fits the correcting map of ai/blitz_calibration.h on the even games and
// measures, on the odd ones, the value alone, the map just fitted and the map in use
// (MargeAttendue). One thread: the figures depend on the seed only.
#include "ai/blitz_calibration.h"
#include "tools/calibrate_blitz/fit.h"
#include "tools/calibrate_blitz/plot.h"
#include "tools/calibrate_blitz/positions.h"
#include "tools/calibrate_blitz/statistics.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

struct TOptions {
    int Parties = 300;
    std::uint64_t Graine = 1;
    std::string Positions;
    std::string SauvePositions;
    std::string Csv;
    std::string Png;
    std::string PngCorrige;
};

bool LitOptions(int argc, char** argv, TOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc)
            return false;
        const char* v = argv[++i];
        if (a == "--games")
            o.Parties = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--seed")
            o.Graine = std::strtoull(v, nullptr, 10);
        else if (a == "--positions")
            o.Positions = v;
        else if (a == "--save-positions")
            o.SauvePositions = v;
        else if (a == "--csv")
            o.Csv = v;
        else if (a == "--png")
            o.Png = v;
        else if (a == "--corrected-png")
            o.PngCorrige = v;
        else
            return false;
    }
    return o.Parties > 0;
}

double Valeur(double v, int /*tour*/) {
    return v;
}
double EnUsage(double v, int tour) {
    return MargeAttendue(v, tour);
}

std::string Intervalle(const TCase& c) {
    char s[32];
    if (std::isinf(c.Bas))
        static_cast<void>(std::snprintf(s, sizeof s, "< %+.0f", c.Haut));
    else if (std::isinf(c.Haut))
        static_cast<void>(std::snprintf(s, sizeof s, ">= %+.0f", c.Bas));
    else
        static_cast<void>(std::snprintf(s, sizeof s, "[%+.0f, %+.0f)", c.Bas, c.Haut));
    return s;
}

void AfficheCases(const std::vector<TCase>& cases) {
    std::printf("| predicted bin | positions | mean predicted | mean real | s.e. | real - predicted |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (const TCase& c : cases)
        if (c.N > 0)
            std::printf("| %s | %d | %+.2f | %+.2f | %.2f | %+.2f |\n", Intervalle(c).c_str(), c.N, c.Predite,
                        c.Reelle.Valeur, c.Reelle.Erreur, c.Reelle.Valeur - c.Predite);
    const TEcartDiagonale e = EcartDiagonale(cases);
    std::printf("\nbins of 30 positions or more: %d, beyond 2 s.e. of the diagonal: %d; "
                "sum of squared distances: %.1f (about %d if calibrated)\n",
                e.Cases, e.AuDela, e.Khi2, e.Cases);
}

std::string Tours(TPhase t) {
    return std::to_string(t.Premier) + "-" + std::to_string(t.Dernier);
}

void AfficheBilans(const std::vector<TPositionMesuree>& p,
                   const std::vector<std::pair<const char*, TPrediction>>& quoi) {
    std::printf("| prediction | turns | positions | games | mean abs. error | bias (pred. - real) | real = a "
                "+ b * pred. |\n");
    std::printf("|---|---|---:|---:|---:|---:|---|\n");
    for (const auto& [nom, prediction] : quoi)
        for (const TPhase t : {Phases[0], Phases[1], Phases[2], ToutLeJeu}) {
            const TBilan b = Bilan(p, prediction, t);
            std::printf(
                "| %s | %s | %d | %d | %.2f ± %.2f | %+.2f ± %.2f | a %+.2f ± %.2f, b %.3f ± %.3f |\n", nom,
                Tours(t).c_str(), b.N, b.Parties, b.EcartAbsolu.Valeur, b.EcartAbsolu.Erreur, b.Biais.Valeur,
                b.Biais.Erreur, b.Droite.A.Valeur, b.Droite.A.Erreur, b.Droite.B.Valeur, b.Droite.B.Erreur);
        }
}

void AfficheCarte(const TCalibrationAjustee& c) {
    std::printf("| turn | A | B |\n|---:|---:|---:|\n");
    for (std::size_t k = 0; k < ToursCalibration.size(); ++k)
        std::printf("| %d | %+.3f ± %.3f | %.3f ± %.3f |\n", ToursCalibration[k], c.Carte.A[k],
                    c.Erreurs.A[k], c.Carte.B[k], c.Erreurs.B[k]);
    std::printf("\nas source:\n    {");
    for (std::size_t k = 0; k < ToursCalibration.size(); ++k)
        std::printf("%s%.3f", k ? ", " : "", c.Carte.A[k]);
    std::printf("},\n    {");
    for (std::size_t k = 0; k < ToursCalibration.size(); ++k)
        std::printf("%s%.3f", k ? ", " : "", c.Carte.B[k]);
    std::printf("},\n");
}

// One line a bin, then one a moment of the game, for a spreadsheet.
void EcritCsv(std::ofstream& f, const char* serie, const std::vector<TPositionMesuree>& p,
              const TPrediction& pr) {
    for (const TPhase t : {Phases[0], Phases[1], Phases[2], ToutLeJeu}) {
        for (const TCase& c : ParCase(p, pr, t))
            if (c.N > 0)
                f << "bin," << serie << ',' << t.Premier << ',' << t.Dernier << ',' << c.Bas << ',' << c.Haut
                  << ',' << c.N << ",," << c.Predite << ',' << c.Reelle.Valeur << ',' << c.Reelle.Erreur
                  << ",,,,\n";
        const TBilan b = Bilan(p, pr, t);
        f << "moment," << serie << ',' << t.Premier << ',' << t.Dernier << ",,," << b.N << ',' << b.Parties
          << ",,,," << b.EcartAbsolu.Valeur << ',' << b.EcartAbsolu.Erreur << ',' << b.Biais.Valeur << ','
          << b.Biais.Erreur << '\n';
    }
}

std::vector<TSerie> Series(const std::vector<TPositionMesuree>& p, const TPrediction& pr) {
    return {{QStringLiteral("turns 1-12"), QColor(0, 114, 178), ParCase(p, pr, Phases[0])},
            {QStringLiteral("turns 13-24"), QColor(230, 159, 0), ParCase(p, pr, Phases[1])},
            {QStringLiteral("turns 25-35"), QColor(0, 158, 115), ParCase(p, pr, Phases[2])},
            {QStringLiteral("all turns"), Qt::black, ParCase(p, pr, ToutLeJeu)}};
}

} // namespace

int main(int argc, char** argv) {
    TOptions o;
    if (!LitOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: calibrate_blitz [--games N] [--seed S] [--positions FILE] "
                             "[--save-positions FILE] [--csv FILE] [--png FILE] [--corrected-png FILE]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<TPositionMesuree> p;
    std::string faute;
    if (!o.Positions.empty()) {
        if (!LitPositions(o.Positions, p, faute)) {
            std::fprintf(stderr, "%s\n", faute.c_str());
            return 1;
        }
    } else {
        p = JoueParties(o.Parties, o.Graine,
                        [](int g, int n) { std::fprintf(stderr, "\rgame %d/%d", g, n); });
        std::fprintf(stderr, "\n");
        if (!o.SauvePositions.empty() && !EcritPositions(o.SauvePositions, p, faute)) {
            std::fprintf(stderr, "%s\n", faute.c_str());
            return 1;
        }
    }
    const std::vector<TPositionMesuree> paires = Moitie(p, true);
    const std::vector<TPositionMesuree> impaires = Moitie(p, false);

    std::printf("## The learned value, all %zu positions\n\n", p.size());
    AfficheCases(ParCase(p, Valeur, ToutLeJeu));
    std::printf("\n");
    AfficheBilans(p, {{"value", Valeur}});

    const TCalibrationAjustee ajustee = AjusteCalibration(paires);
    const TPrediction Ajustee = [&](double v, int tour) { return MargeAttendue(v, tour, ajustee.Carte); };
    std::printf("\n## The map fitted on the even games (%zu positions)\n\n", paires.size());
    AfficheCarte(ajustee);
    std::printf("\n## Measured on the odd games (%zu positions)\n\n", impaires.size());
    AfficheBilans(impaires, {{"value", Valeur}, {"map just fitted", Ajustee}, {"MargeAttendue", EnUsage}});
    std::printf("\nMargeAttendue by bin:\n\n");
    AfficheCases(ParCase(impaires, EnUsage, ToutLeJeu));

    if (!o.Csv.empty()) {
        std::ofstream f(o.Csv);
        f << "table,prediction,first_turn,last_turn,bin_low,bin_high,positions,games,mean_predicted,mean_"
             "real,"
             "se_real,mean_abs_error,se_abs_error,bias,se_bias\n";
        EcritCsv(f, "value_all_games", p, Valeur);
        EcritCsv(f, "value_odd_games", impaires, Valeur);
        EcritCsv(f, "MargeAttendue_odd_games", impaires, EnUsage);
        if (!f) {
            std::fprintf(stderr, "cannot write %s\n", o.Csv.c_str());
            return 1;
        }
    }
    const QString parties = QStringLiteral("%1 positions of %2 games of Expert against himself");
    if (!o.Png.empty() &&
        !DessineCalibration(o.Png,
                            QStringLiteral("Learned Blitz value: ") +
                                parties.arg(p.size()).arg(p.empty() ? 0 : p.back().Partie + 1),
                            Series(p, Valeur), faute)) {
        std::fprintf(stderr, "%s\n", faute.c_str());
        return 1;
    }
    if (!o.PngCorrige.empty() &&
        !DessineCalibration(o.PngCorrige,
                            QStringLiteral("MargeAttendue on the odd games: ") +
                                parties.arg(impaires.size()).arg(Bilan(impaires, Valeur, ToutLeJeu).Parties),
                            Series(impaires, EnUsage), faute)) {
        std::fprintf(stderr, "%s\n", faute.c_str());
        return 1;
    }
    return 0;
}
