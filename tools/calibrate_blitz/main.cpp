// Measures how well the values the players are shown forecast the final margin: the learned
// value of Blitz positions, before the window shows it as an expected margin, or the values of
// the review of a game (ai/analysis.h), in either mode.
//
//   calibrate_blitz [--games N] [--seed S] [--positions FILE] [--save-positions FILE]
//                   [--csv FILE] [--png FILE] [--corrected-png FILE]
//   calibrate_blitz --review [--mode blitz|master] [--random-moves K] [--games N] [--seed S]
//                   [--positions FILE --played FILE] [--save-positions FILE] [--save-played FILE]
//                   [--csv FILE] [--png FILE] [--played-png FILE]
//
// Expert plays N games against himself (or the positions of an earlier run are read back); after
// each move but the last, the learned value of the position for the mover is set against the
// margin he finished with. The tool prints, by bin of value and by moment of the game, how the
// two compare; then it fits the correcting map of ai/blitz_calibration.h on the even games and
// measures, on the odd ones, the value alone, the map just fitted and the map in use
// (MargeAttendue). One thread: the figures depend on the seed only.
//
// With --review each game is reviewed by AnalysePartie, and two of its values are measured the
// same way, both of the position a move left and from the mover's side: the curve (the next
// mover's ValeurAvant, searched from that position) and the value of the move played
// (ValeurJouee, searched from the position before it). The first K moves of a game are random,
// 2 by default in Master, whose games nothing else would tell apart, none in Blitz, whose games
// are then those the learned value is measured on. --positions, --save-positions and --png then
// hold the curve; --played, --save-played and --played-png the value of the move played.
#include "ai/blitz_calibration.h"
#include "game/base.h"
#include "tools/calibrate_blitz/fit.h"
#include "tools/calibrate_blitz/plot.h"
#include "tools/calibrate_blitz/positions.h"
#include "tools/calibrate_blitz/statistics.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

struct TOptions {
    int Parties = 300;
    std::uint64_t Graine = 1;
    std::string Positions;
    std::string SauvePositions;
    std::string Csv;
    std::string Png;
    std::string PngCorrige;
    bool Revue = false;
    TModeJeu Mode = mjBlitz;
    int Aleatoires = -1; // -1: as the mode has it
    std::string Jouees;
    std::string SauveJouees;
    std::string PngJouees;
};

bool LitOptions(int argc, char** argv, TOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--review") {
            o.Revue = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* v = argv[++i];
        if (a == "--mode" && (std::string_view(v) == "blitz" || std::string_view(v) == "master"))
            o.Mode = std::string_view(v) == "blitz" ? mjBlitz : mjMaster;
        else if (a == "--random-moves")
            o.Aleatoires = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--played")
            o.Jouees = v;
        else if (a == "--save-played")
            o.SauveJouees = v;
        else if (a == "--played-png")
            o.PngJouees = v;
        else if (a == "--games")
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
    if (o.Revue) {
        if (o.Aleatoires < 0)
            o.Aleatoires = o.Mode == mjMaster ? 2 : 0;
        // Both series are read back, or neither.
        return o.Parties > 0 && o.Aleatoires < NbTours && o.PngCorrige.empty() &&
               o.Positions.empty() == o.Jouees.empty();
    }
    // The learned value is Blitz's, and measured on Expert's own games.
    return o.Parties > 0 && o.Mode == mjBlitz && o.Aleatoires < 0 && o.Jouees.empty() &&
           o.SauveJouees.empty() && o.PngJouees.empty();
}

double Valeur(double v, int /*tour*/) {
    return v;
}
double EnUsage(double v, int tour) {
    return MargeAttendue(v, tour);
}
// Nothing foreseen: against it the bias is minus the mean real margin.
double Rien(double /*v*/, int /*tour*/) {
    return 0;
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

void EnTeteBilans() {
    std::printf("| prediction | turns | positions | games | mean abs. error | bias (pred. - real) | real = a "
                "+ b * pred. |\n");
    std::printf("|---|---|---:|---:|---:|---:|---|\n");
}

void LignesBilans(const std::vector<TPositionMesuree>& p,
                  const std::vector<std::pair<const char*, TPrediction>>& quoi) {
    for (const auto& [nom, prediction] : quoi)
        for (const TPhase t : {Phases[0], Phases[1], Phases[2], ToutLeJeu}) {
            const TBilan b = Bilan(p, prediction, t);
            std::printf(
                "| %s | %s | %d | %d | %.2f ± %.2f | %+.2f ± %.2f | a %+.2f ± %.2f, b %.3f ± %.3f |\n", nom,
                Tours(t).c_str(), b.N, b.Parties, b.EcartAbsolu.Valeur, b.EcartAbsolu.Erreur, b.Biais.Valeur,
                b.Biais.Erreur, b.Droite.A.Valeur, b.Droite.A.Erreur, b.Droite.B.Valeur, b.Droite.B.Erreur);
        }
}

void AfficheBilans(const std::vector<TPositionMesuree>& p,
                   const std::vector<std::pair<const char*, TPrediction>>& quoi) {
    EnTeteBilans();
    LignesBilans(p, quoi);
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

// A set of positions and what is measured on them, under a name.
struct TMesure {
    const char* Nom;
    const std::vector<TPositionMesuree>* Positions;
    TPrediction Prediction;
};

// One line a bin, then one a moment of the game, for a spreadsheet.
bool EcritCsv(const std::string& fichier, const std::vector<TMesure>& mesures, std::string& faute) {
    std::ofstream f(fichier);
    f << "table,prediction,first_turn,last_turn,bin_low,bin_high,positions,games,mean_predicted,mean_real,"
         "se_real,mean_abs_error,se_abs_error,bias,se_bias\n";
    for (const TMesure& m : mesures)
        for (const TPhase t : {Phases[0], Phases[1], Phases[2], ToutLeJeu}) {
            for (const TCase& c : ParCase(*m.Positions, m.Prediction, t))
                if (c.N > 0)
                    f << "bin," << m.Nom << ',' << t.Premier << ',' << t.Dernier << ',' << c.Bas << ','
                      << c.Haut << ',' << c.N << ",," << c.Predite << ',' << c.Reelle.Valeur << ','
                      << c.Reelle.Erreur << ",,,,\n";
            const TBilan b = Bilan(*m.Positions, m.Prediction, t);
            f << "moment," << m.Nom << ',' << t.Premier << ',' << t.Dernier << ",,," << b.N << ','
              << b.Parties << ",,,," << b.EcartAbsolu.Valeur << ',' << b.EcartAbsolu.Erreur << ','
              << b.Biais.Valeur << ',' << b.Biais.Erreur << '\n';
        }
    f.close();
    if (!f) {
        faute = "cannot write " + fichier;
        return false;
    }
    return true;
}

std::vector<TSerie> Series(const std::vector<TPositionMesuree>& p, const TPrediction& pr) {
    return {{QStringLiteral("turns 1-12"), QColor(0, 114, 178), ParCase(p, pr, Phases[0])},
            {QStringLiteral("turns 13-24"), QColor(230, 159, 0), ParCase(p, pr, Phases[1])},
            {QStringLiteral("turns 25-35"), QColor(0, 158, 115), ParCase(p, pr, Phases[2])},
            {QStringLiteral("all turns"), Qt::black, ParCase(p, pr, ToutLeJeu)}};
}

int NbParties(const std::vector<TPositionMesuree>& p) {
    return Bilan(p, Valeur, ToutLeJeu).Parties;
}

// The end of a title: how many positions, of how many games.
QString DeParties(const std::vector<TPositionMesuree>& p, const QString& suite = {}) {
    return QStringLiteral("%1 positions of %2 games of Expert against himself%3")
        .arg(p.size())
        .arg(NbParties(p))
        .arg(suite);
}

bool Dessine(const std::string& fichier, const QString& titre, const std::vector<TPositionMesuree>& p,
             const TPrediction& pr, std::string& faute) {
    return fichier.empty() || DessineCalibration(fichier, titre, Series(p, pr), faute);
}

void Progres(int partie, int total) {
    std::fprintf(stderr, "\rgame %d/%d", partie, total);
}

int Echec(const std::string& faute) {
    std::fprintf(stderr, "%s\n", faute.c_str());
    return 1;
}

int MesureValeur(const TOptions& o) {
    std::vector<TPositionMesuree> p;
    std::string faute;
    if (!o.Positions.empty()) {
        if (!LitPositions(o.Positions, p, faute))
            return Echec(faute);
    } else {
        p = JoueParties(o.Parties, o.Graine, Progres);
        std::fprintf(stderr, "\n");
        if (!o.SauvePositions.empty() && !EcritPositions(o.SauvePositions, p, faute))
            return Echec(faute);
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

    if (!o.Csv.empty() && !EcritCsv(o.Csv,
                                    {{"value_all_games", &p, Valeur},
                                     {"value_odd_games", &impaires, Valeur},
                                     {"MargeAttendue_odd_games", &impaires, EnUsage}},
                                    faute))
        return Echec(faute);
    if (!Dessine(o.Png, QStringLiteral("Learned Blitz value: ") + DeParties(p), p, Valeur, faute) ||
        !Dessine(o.PngCorrige, QStringLiteral("MargeAttendue on the odd games: ") + DeParties(impaires),
                 impaires, EnUsage, faute))
        return Echec(faute);
    return 0;
}

// The two figures a player adds up: the seam between consecutive rows, by stage of the game, and
// each game's residual of the start value, the losses and the luck against the final margin.
void AfficheCoutures(const TValeursRevue& r) {
    std::printf("## Seam: value of the move played - value of the position it left\n\n");
    std::printf("| moves | positions | mean size | mean, signed | max size |\n|---|---|---|---|---|\n");
    for (const auto& [debut, fin] :
         {std::pair{1, 12}, std::pair{13, 24}, std::pair{25, 28}, std::pair{29, 35}}) {
        double somme = 0;
        double signee = 0;
        double pire = 0;
        int n = 0;
        for (const auto& [tour, ecart] : r.Coutures)
            if (tour >= debut && tour <= fin) {
                somme += std::abs(ecart);
                signee += ecart;
                pire = std::max(pire, std::abs(ecart));
                ++n;
            }
        std::printf("| %d-%d | %d | %.2f | %+.2f | %.1f |\n", debut, fin, n, n > 0 ? somme / n : 0.0,
                    n > 0 ? signee / n : 0.0, pire);
    }
    double somme = 0;
    double pire = 0;
    for (const double x : r.Residus) {
        somme += x;
        pire = std::max(pire, x);
    }
    std::printf("\n## Residual: |start value + luck - losses, both sides - final margin|, per game\n\n");
    std::printf("%zu games: mean %.2f, max %.1f\n\n", r.Residus.size(),
                r.Residus.empty() ? 0.0 : somme / static_cast<double>(r.Residus.size()), pire);
}

int MesureRevue(const TOptions& o) {
    const char* mode = o.Mode == mjBlitz ? "Blitz" : "Master";
    std::vector<TPositionMesuree> courbe;
    std::vector<TPositionMesuree> jouees;
    std::string faute;
    if (!o.Positions.empty()) {
        if (!LitPositions(o.Positions, courbe, faute) || !LitPositions(o.Jouees, jouees, faute))
            return Echec(faute);
    } else {
        TValeursRevue r = RevoitParties(o.Mode, o.Parties, o.Graine, o.Aleatoires, Progres);
        std::fprintf(stderr, "\nplayed in %.0f s, reviewed in %.0f s: %.2f s a review\n", r.SecondesJeu,
                     r.SecondesRevue, r.SecondesRevue / r.Parties);
        std::printf("%d games from seed %llu, %d random moves to open each: %d of them distinct\n\n",
                    r.Parties, static_cast<unsigned long long>(o.Graine), o.Aleatoires, r.Distinctes);
        AfficheCoutures(r);
        courbe = std::move(r.Courbe);
        jouees = std::move(r.Jouees);
        if ((!o.SauvePositions.empty() && !EcritPositions(o.SauvePositions, courbe, faute)) ||
            (!o.SauveJouees.empty() && !EcritPositions(o.SauveJouees, jouees, faute)))
            return Echec(faute);
    }
    std::printf("## The review's curve after each move, %s, %zu positions\n\n", mode, courbe.size());
    AfficheCases(ParCase(courbe, Valeur, ToutLeJeu));
    std::printf("\n## The review's value of the move played, %s, %zu positions\n\n", mode, jouees.size());
    AfficheCases(ParCase(jouees, Valeur, ToutLeJeu));
    const std::vector<TPositionMesuree> courbe1 = DuJoueur(courbe, true);
    const std::vector<TPositionMesuree> courbe2 = DuJoueur(courbe, false);
    const std::vector<TPositionMesuree> jouees1 = DuJoueur(jouees, true);
    const std::vector<TPositionMesuree> jouees2 = DuJoueur(jouees, false);
    std::printf("\n## By moment of the game, then by side\n\n");
    EnTeteBilans();
    LignesBilans(courbe, {{"curve", Valeur}});
    LignesBilans(jouees, {{"move played", Valeur}});
    LignesBilans(courbe1, {{"curve, first player", Valeur}});
    LignesBilans(courbe2, {{"curve, second player", Valeur}});
    LignesBilans(jouees1, {{"move played, first player", Valeur}});
    LignesBilans(jouees2, {{"move played, second player", Valeur}});
    // Every game gives the first player the same number of positions: his mean over the games.
    const TMoyenne premier = Bilan(courbe1, Rien, ToutLeJeu).Biais;
    std::printf("\nthe first player's final margin: %+.2f ± %.2f on average\n", -premier.Valeur,
                premier.Erreur);

    if (!o.Csv.empty() && !EcritCsv(o.Csv,
                                    {{"review_curve", &courbe, Valeur},
                                     {"review_move_played", &jouees, Valeur},
                                     {"review_curve_first_player", &courbe1, Valeur},
                                     {"review_curve_second_player", &courbe2, Valeur},
                                     {"review_move_played_first_player", &jouees1, Valeur},
                                     {"review_move_played_second_player", &jouees2, Valeur}},
                                    faute))
        return Echec(faute);
    const QString aleatoires = o.Aleatoires > 0 && o.Positions.empty()
                                   ? QStringLiteral(", %1 random moves first").arg(o.Aleatoires)
                                   : QString();
    if (!Dessine(o.Png,
                 QStringLiteral("%1 review, curve: ").arg(QLatin1String(mode)) +
                     DeParties(courbe, aleatoires),
                 courbe, Valeur, faute) ||
        !Dessine(o.PngJouees,
                 QStringLiteral("%1 review, move played: ").arg(QLatin1String(mode)) +
                     DeParties(jouees, aleatoires),
                 jouees, Valeur, faute))
        return Echec(faute);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    TOptions o;
    if (!LitOptions(argc, argv, o)) {
        std::fprintf(
            stderr,
            "usage: calibrate_blitz [--games N] [--seed S] [--positions FILE] [--save-positions FILE]\n"
            "                       [--csv FILE] [--png FILE] [--corrected-png FILE]\n"
            "       calibrate_blitz --review [--mode blitz|master] [--random-moves K] [--games N]\n"
            "                       [--seed S] [--positions FILE --played FILE] [--save-positions FILE]\n"
            "                       [--save-played FILE] [--csv FILE] [--png FILE] [--played-png FILE]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return o.Revue ? MesureRevue(o) : MesureValeur(o);
}
