/*
 * Produces the measured positions from games of Expert against himself. JoueExpert plays one game
 * from a seed and records every move with the state it left. JoueParties values the positions of
 * Blitz games with ValeurBlitz, while RevoitParties passes each game through AnalysePartie and
 * collects the review's curve and move values. Each game is checked against its exact final
 * margin, and a mismatch aborts the run through Faute. Margins are kept from the left player's
 * side and turned to the mover's with PourLeJoueur; EcritPositions and LitPositions store
 * positions as a four-column CSV with a header.
 */
#include "tools/calibrate_blitz/positions.h"

#include "ai/analysis.h"
#include "ai/automate.h"
#include "ai/blitz_evaluation.h"
#include "ai/melange.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

namespace {

// A new game as the window starts it; in Blitz its first die drawn but not rolled.
TEtatJeu Debut(TModeJeu mode) {
    // The state comes from a TPartie started by Nouvelle, so measured games open the way a played
    // one does.
    auto p = std::make_unique<TPartie>(mode);
    p->Nouvelle(mode);
    return EtatDePartie(*p);
}

// A margin from the left player's side, seen from j's.
double PourLeJoueur(TIdJoueur j, double gauche) {
    // With gauche = 7, the right player sees -7.
    return j == jGauche ? gauche : -gauche;
}

// The player who made move i of a record: the die is his, in either mode.
TIdJoueur Joueur(const TPartieExpert& p, std::size_t i) {
    return ProprietaireDe(p.Coups[i].De);
}

// Fails loudly: past this, the figures would mean nothing.
[[noreturn]] void Faute(const std::string& quoi) {
    // Written to stderr first, then abort ends the run at once.
    std::fprintf(stderr, "\n%s\n", quoi.c_str());
    std::abort();
}

double Secondes(std::chrono::steady_clock::time_point depuis) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - depuis).count();
}

} // namespace

TPartieExpert JoueExpert(TModeJeu mode, std::uint64_t graine, int aleatoires) {
    // A stop flag that stays false, so the search is never asked to stop.
    static const std::atomic<bool> jamais{false};
    TEtatJeu e = Debut(mode);
    // Every face and move seed of the game is drawn from this one sequence, in a fixed order.
    std::uint64_t alea = Melange(graine);
    TPartieExpert r;
    while (!e.Finie()) {
        // The face before the move's seed: the Blitz games measured so far drew them in that order.
        if (mode == mjBlitz)
            e.FaceDe = static_cast<std::uint8_t>(MelangeSuivant(alea) % NbFaces + 1);
        // A fresh seed for each move, drawn after the face.
        const std::uint64_t g = MelangeSuivant(alea);
        // cmp_less compares the unsigned count with the int without sign conversion, so a negative
        // aleatoires gives no random moves; while fewer than aleatoires moves are recorded, the
        // move is uniform, afterwards Expert's.
        const TCoupAutomate k = std::cmp_less(r.Coups.size(), aleatoires)
                                    ? CoupAleatoire(e, g)
                                    : ChoisitCoup(e, nvExpert, g, jamais);
        // ndIndefini means no move was found although the game is not over.
        if (k.De == ndIndefini)
            Faute("seed " + std::to_string(graine) + ": no move for an open turn");
        TCoupJoue c;
        c.De = k.De;
        // In Blitz the face is the drawn one; otherwise it is the die's printed face.
        c.Face = mode == mjBlitz ? e.FaceDe : FaceImprimee(k.De);
        c.x = static_cast<std::int8_t>(k.x);
        c.y = static_cast<std::int8_t>(k.y);
        c.Personne = false;
        // A pass is played as cell -1.
        Joue(e, c.De, c.Face, k.Passe ? -1 : IndexCase(k.x, k.y));
        r.Coups.push_back(c);
        // Apres[i] is the state after Coups[i], so the two vectors keep the same length.
        r.Apres.push_back(e);
    }
    r.MargeGauche = Score(e, jGauche) - Score(e, jDroite);
    return r;
}

std::vector<TPositionMesuree> JoueParties(int parties, std::uint64_t graine, void (*progres)(int, int)) {
    std::vector<TPositionMesuree> positions;
    for (int g = 0; g < parties; ++g) {
        // Blitz games get no random opening moves; their dice already vary them.
        const TPartieExpert partie = JoueExpert(mjBlitz, graine + static_cast<std::uint64_t>(g));
        const std::size_t dernier = partie.Coups.size() - 1;
        // The value is exact at the end: if it is not the score, the margins below mean nothing.
        if (ValeurBlitz(partie.Apres[dernier]) != PourLeJoueur(Joueur(partie, dernier), partie.MargeGauche))
            Faute("game " + std::to_string(g) +
                  ": the learned value of the final position is not its margin");
        // Stops before the last move, whose value was checked above to be the final margin.
        for (std::size_t i = 0; i < dernier; ++i) {
            const TIdJoueur j = Joueur(partie, i);
            // Turns count from 1: move i is turn i + 1.
            positions.push_back({g, static_cast<int>(i) + 1, ValeurBlitz(partie.Apres[i]),
                                 PourLeJoueur(j, partie.MargeGauche)});
        }
        if (progres)
            progres(g + 1, parties);
    }
    return positions;
}

TValeursRevue RevoitParties(TModeJeu mode, int parties, std::uint64_t graine, int aleatoires,
                            void (*progres)(int, int)) {
    static const std::atomic<bool> jamais{false};
    TValeursRevue r;
    // Each game's record becomes a string of four bytes per move, so a repeated game collides in
    // the set and only new ones add to Distinctes.
    std::set<std::string> vues;
    for (int g = 0; g < parties; ++g) {
        auto t0 = std::chrono::steady_clock::now();
        const TPartieExpert partie = JoueExpert(mode, graine + static_cast<std::uint64_t>(g), aleatoires);
        r.SecondesJeu += Secondes(t0);
        std::string cle;
        for (const TCoupJoue& c : partie.Coups)
            cle += {static_cast<char>(c.De), static_cast<char>(c.Face), static_cast<char>(c.x),
                    static_cast<char>(c.y)};
        r.Distinctes += vues.insert(cle).second ? 1 : 0;

        t0 = std::chrono::steady_clock::now();
        const TResultatAnalyse resultat = AnalysePartie(mode, partie.Coups, jamais);
        r.SecondesRevue += Secondes(t0);
        // A review that yields no analysis carries its reason in Erreur.
        if (!resultat.Analyse)
            Faute("game " + std::to_string(g) + ": the review refused the game: " + resultat.Erreur);
        const std::vector<TAnalyseCoup>& coups = resultat.Analyse->Coups;
        const std::size_t dernier = coups.size() - 1;
        // The curve ends on the real margin and the last move is searched to the end: if either
        // differs from the game played, the review did not see that game.
        if (coups.size() != partie.Coups.size() || coups[dernier].MargeGauche != partie.MargeGauche ||
            coups[dernier].ValeurJouee != PourLeJoueur(coups[dernier].Joueur, partie.MargeGauche))
            Faute("game " + std::to_string(g) + ": the review does not end on the game's margin");
        for (std::size_t i = 0; i < dernier; ++i) {
            const TAnalyseCoup& k = coups[i];
            const double reelle = PourLeJoueur(k.Joueur, partie.MargeGauche);
            const int tour = static_cast<int>(i) + 1;
            r.Courbe.push_back({g, tour, PourLeJoueur(k.Joueur, k.MargeGauche), reelle});
            r.Jouees.push_back({g, tour, k.ValeurJouee, reelle});
            // How far the value of the move played stands from the curve after it, both from the
            // mover's side.
            r.Coutures.emplace_back(tour, k.ValeurJouee - PourLeJoueur(k.Joueur, k.MargeGauche));
        }
        const TAnalyse& a = *resultat.Analyse;
        // A side's contribution is its luck less its losses.
        const auto apport = [&](TIdJoueur j) { return a.Bilans[j].Chance - a.Bilans[j].Perte; };
        // With a start margin of 2, left's contribution +3 and right's -1, the sum is 2 + 3 + 1 =
        // 6, and a final margin of 6 leaves a residual of 0.
        r.Residus.push_back(std::abs(a.MargeDepart + apport(jGauche) - apport(jDroite) - partie.MargeGauche));
        ++r.Parties;
        if (progres)
            progres(g + 1, parties);
    }
    return r;
}

bool EcritPositions(const std::filesystem::path& fichier, const std::vector<TPositionMesuree>& p,
                    std::string& faute) {
    std::ofstream f(fichier);
    // Seventeen significant digits let a double read back equal the one written.
    f.precision(17);
    f << "partie,tour,valeur,reelle\n";
    for (const TPositionMesuree& x : p)
        f << x.Partie << ',' << x.Tour << ',' << x.Valeur << ',' << x.Reelle << '\n';
    // Closing before the test makes a failed final flush show in the stream state.
    f.close();
    if (!f) {
        faute = "cannot write " + fichier.string();
        return false;
    }
    return true;
}

bool LitPositions(const std::filesystem::path& fichier, std::vector<TPositionMesuree>& p,
                  std::string& faute) {
    std::ifstream f(fichier);
    std::string ligne;
    // A file that cannot be opened or lacks a header line is unreadable; the header's text is not
    // checked.
    if (!f || !std::getline(f, ligne)) {
        faute = "cannot read " + fichier.string();
        return false;
    }
    // The output is cleared only once the file has proved readable.
    p.clear();
    for (int n = 2; std::getline(f, ligne); ++n) {
        std::istringstream s(ligne);
        TPositionMesuree x;
        char v1 = 0;
        char v2 = 0;
        char v3 = 0;
        // Each line needs four values separated by single commas, a game from 0, a turn from 1
        // below NbTours and a finite value; the first bad line stops the read.
        if (!(s >> x.Partie >> v1 >> x.Tour >> v2 >> x.Valeur >> v3 >> x.Reelle) || v1 != ',' || v2 != ',' ||
            v3 != ',' || x.Partie < 0 || x.Tour < 1 || x.Tour >= NbTours || !std::isfinite(x.Valeur)) {
            faute = fichier.string() + ", line " + std::to_string(n) + ": not a position";
            return false;
        }
        p.push_back(x);
    }
    return true;
}
