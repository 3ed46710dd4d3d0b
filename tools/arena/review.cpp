/*
 * Produces the French review of a recorded game and the command that prints it. Revoit reads the
 * file under a size cap and parses it with LitPartie. It analyses the moves with AnalysePartie
 * under a cancellation flag that is never set, then prints TexteRevue's text. Each failure prints
 * its reason on the error stream and returns 1. TexteRevue lays out a fixed-width table with one
 * row per analysed move, then the thresholds legend, a summary sentence for each player and the
 * margin curve.
 */
#include "tools/arena/review.h"

#include "ai/analysis_words.h"
#include "settings/colours.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

// A number as the French write it, one decimal, a comma; no "-0,0".
std::string Nombre(double v, bool signe = false) {
    // Rounding to one decimal before printing makes a value such as -0.04 exactly 0, which the
    // ternary below prints as "0,0" or "+0,0". A value of 1.26 becomes "+1,3" when signed.
    const double arrondi = std::round(v * 10) / 10;
    std::array<char, 32> texte{};
    // A margin is a few hundred points at most: the text always fits.
    static_cast<void>(
        std::snprintf(texte.data(), texte.size(), signe ? "%+.1f" : "%.1f", arrondi == 0 ? 0.0 : arrondi));
    std::string s = texte.data();
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

// `texte` padded with spaces to `largeur` characters, counted as code points, not bytes.
std::string Colonne(std::string_view texte, std::size_t largeur, bool aDroite = false) {
    std::size_t n = 0;
    for (const char c : texte)
        n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    // Text wider than the column is kept whole, not cut, and pushes the columns after it.
    const std::string blancs(n < largeur ? largeur - n : 0, ' ');
    return aDroite ? blancs + std::string(texte) : std::string(texte) + blancs;
}

// A move in the notation of the file: "DIE FACE X Y" or "DIE FACE pass".
std::string Notation(int de, int face, int x, int y, bool passe) {
    std::string s = std::to_string(de);
    s.append(" ").append(std::to_string(face)).append(" ");
    if (passe)
        return s.append("pass");
    return s.append(std::to_string(x)).append(" ").append(std::to_string(y));
}

std::string Points(double v) {
    return PointsEnMots(v).append(" ").append(MotPoints(v));
}

// The players by their colour, told apart by their side when both chose the same one.
std::array<std::string, 3> Noms(const TPartieFichier& partie) {
    std::array<std::string, 3> noms;
    // When both players chose the same colour, each name gets its side so the two can be told
    // apart.
    const bool memes = partie.Joueurs[jGauche].Couleur == partie.Joueurs[jDroite].Couleur;
    for (const TIdJoueur j : {jGauche, jDroite}) {
        const std::uint8_t c = partie.Joueurs[j].Couleur;
        // A colour index outside the table is shown as "?".
        noms[j] = c < NbCouleurs ? NomCouleur[c] : "?";
        if (memes)
            noms[j].append(j == jGauche ? " (gauche)" : " (droite)");
    }
    return noms;
}

} // namespace

std::string TexteRevue(const TPartieFichier& partie, const TAnalyse& a) {
    const std::array<std::string, 3> noms = Noms(partie);
    const bool blitz = a.Mode == mjBlitz;
    std::string t = "Revue de la partie (mode ";
    t.append(blitz ? "Blitz" : "Master")
        .append("), valeurs en points de marge pour le joueur qui a le trait :\n");
    t.append(Colonne("n°", 5))
        .append(Colonne("joueur", 16))
        .append(Colonne("coup joué", 14))
        .append(Colonne("avant", 8, true))
        .append(Colonne("sa valeur", 11, true))
        .append("   ")
        .append(Colonne("meilleur coup", 15))
        .append(Colonne("valeur", 8, true))
        .append(Colonne("perte", 8, true));
    if (blitz)
        t.append(Colonne("chance", 8, true));
    t.append("\n");
    for (std::size_t i = 0; i < a.Coups.size(); ++i) {
        const TAnalyseCoup& k = a.Coups[i];
        const TCoupJoue& c = k.Coup;
        // In Blitz the best move is shown with the face actually rolled. In Master its face comes
        // from FaceImprimee of the best move's die.
        const int faceMeilleur = blitz ? c.Face : FaceImprimee(k.Meilleur.De);
        t.append(Colonne(std::to_string(i + 1), 4, true))
            .append(" ")
            .append(Colonne(noms[k.Joueur], 16))
            .append(Colonne(Notation(c.De, c.Face, c.x, c.y, c.Passe()), 14))
            .append(Colonne(Nombre(k.ValeurAvant, true), 8, true))
            .append(Colonne(Nombre(k.ValeurJouee, true), 8, true))
            .append("   ")
            .append(Colonne(
                Notation(k.Meilleur.De, faceMeilleur, k.Meilleur.x, k.Meilleur.y, k.Meilleur.Passe), 14))
            .append(Colonne(Nombre(k.ValeurMeilleure, true), 8, true))
            .append(Colonne(Nombre(k.Perte()), 8, true));
        if (blitz)
            t.append(Colonne(Nombre(k.Chance, true), 8, true));
        // Erreur is tested first, so a move past both thresholds is marked only as an error.
        if (k.Erreur())
            t.append("  ?? erreur");
        else if (k.Imprecision())
            t.append("  ?! imprécision");
        t.append("\n");
    }
    t.append("(?? erreur : ")
        .append(Points(SeuilErreur))
        .append(" perdus ou plus ; ?! imprécision : ")
        .append(Points(SeuilImprecision))
        .append(" ou plus.)\n\n");
    for (const TIdJoueur j : {jGauche, jDroite})
        t.append(PhraseBilan(noms[j], a.Bilans[j], a.Mode)).append("\n");
    t.append("\nCourbe de la marge de ")
        .append(noms[jGauche])
        .append(" sur ")
        .append(noms[jDroite])
        .append(" :\n");
    // The curve starts with the margin before any move, then one row per move; the last row is
    // labelled as the final margin.
    t.append(Colonne("départ", 10)).append(Colonne(Nombre(a.MargeDepart, true), 6, true)).append("\n");
    for (std::size_t i = 0; i < a.Coups.size(); ++i) {
        t.append(Colonne("coup " + std::to_string(i + 1), 10))
            .append(Colonne(Nombre(a.Coups[i].MargeGauche, true), 6, true));
        t.append(i + 1 == a.Coups.size() ? "  (marge finale)\n" : "\n");
    }
    return t;
}

int Revoit(const char* chemin, std::FILE* sortie, std::FILE* erreurs) {
    // The error_code overload does not throw. A missing path is not a directory, so it falls
    // through to the open failure below.
    if (std::error_code code; std::filesystem::is_directory(chemin, code)) {
        std::fprintf(erreurs, "arena: %s: c'est un dossier, pas un fichier de partie.\n", chemin);
        return 1;
    }
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) {
        std::fprintf(erreurs, "arena: %s: ce fichier ne peut pas être ouvert.\n", chemin);
        return 1;
    }
    // One byte past the largest file is enough for the reader to refuse it for its size.
    std::string texte;
    texte.resize(TailleMaxFichierPartie + 1);
    flux.read(texte.data(), static_cast<std::streamsize>(texte.size()));
    // Only the bytes actually read are kept. Reaching end of file sets failbit but not badbit, so
    // only bad() counts as a read failure.
    texte.resize(static_cast<std::size_t>(flux.gcount()));
    if (flux.bad()) {
        std::fprintf(erreurs, "arena: %s: ce fichier ne peut pas être lu.\n", chemin);
        return 1;
    }
    const TLecturePartie lu = LitPartie(texte);
    if (!lu.Partie) {
        std::fprintf(erreurs, "arena: %s: %s\n", chemin, lu.Erreur.c_str());
        return 1;
    }
    // The flag is never set, so the analysis always runs to completion.
    const std::atomic<bool> jamais{false};
    const TResultatAnalyse r = AnalysePartie(lu.Partie->Mode, lu.Partie->Coups, jamais);
    if (!r.Analyse) {
        std::fprintf(erreurs, "arena: %s: %s\n", chemin, r.Erreur.c_str());
        return 1;
    }
    const std::string t = TexteRevue(*lu.Partie, *r.Analyse);
    // fputs returns a negative value on a write error.
    if (std::fputs(t.c_str(), sortie) < 0) {
        std::fprintf(erreurs, "arena: %s: la revue n'a pas pu être écrite.\n", chemin);
        return 1;
    }
    return 0;
}
