/*
 * Writes one finished game of a run as a game file. It fills a TPartieFichier from the run's
 * description and the moves played, then serialises it with EcritPartie. It then inserts comment
 * lines right after the first line of that text and writes the result to game-<Index>.dorvane. The
 * helpers below supply the engine level, printable player names and the local time stamp.
 */
#include "tools/arena/recorded_games.h"

#include "game/game_file.h"
#include "tools/arena/players.h"

#include <array>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <system_error>

namespace {

constexpr std::uint8_t Bleu = 1; // in the window's colour table
constexpr std::uint8_t Rouge = 4;
constexpr int NiveauParDefaut = 2; // Confirmé

// The engine's level a player plays at, -1 for the others.
int Niveau(std::string_view nom) {
    // The level is the name's offset from "debutant", so "debutant" gives 0. This holds only while
    // JoueurDeNom numbers the engine's levels contiguously up to "expert".
    const int joueur = JoueurDeNom(nom);
    return joueur >= JoueurDeNom("debutant") && joueur <= JoueurDeNom("expert")
               ? joueur - JoueurDeNom("debutant")
               : -1;
}

// A command line may hold anything; a comment line of the file holds printable ASCII only.
std::string Imprimable(std::string_view nom) {
    std::string s(nom);
    // Each byte outside ' '..'~' becomes '?', so each byte of a multi-byte UTF-8 character is
    // replaced too.
    for (char& c : s)
        if (c < ' ' || c > '~')
            c = '?';
    return s;
}

std::string Maintenant() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    std::array<char, 32> texte{};
    // If the local time cannot be had or formatted, the date is left empty.
    if (localtime_r(&t, &local) == nullptr ||
        std::strftime(texte.data(), texte.size(), "%Y-%m-%d %H:%M", &local) == 0)
        return "";
    return texte.data();
}

} // namespace

bool EnregistrePartie(const std::filesystem::path& dossier, const TPartieEnregistree& quoi,
                      const TPartieJouee& j, std::string& faute) {
    TPartieFichier f;
    f.Mode = quoi.Mode;
    f.Joueurs[jGauche] = {Bleu, true};
    f.Joueurs[jDroite] = {Rouge, true};
    const int gauche = Niveau(quoi.NomGauche);
    const int droite = Niveau(quoi.NomDroite);
    // The left player's level is preferred. If neither player is an engine level, the default
    // applies.
    f.Niveau = gauche >= 0 ? gauche : droite >= 0 ? droite : NiveauParDefaut;
    f.Date = Maintenant();
    f.Coups = j.Coups;

    std::string commentaires = "# seed " + std::to_string(quoi.Graine) + "\n# left " +
                               Imprimable(quoi.NomGauche) + ", right " + Imprimable(quoi.NomDroite) + "\n";
    if (j.Forfait != TForfait::Aucun)
        commentaires += std::string("# forfeited by the ") +
                        ((j.Forfait == TForfait::A) == j.AAGauche ? "left" : "right") + " player\n";
    std::string texte = EcritPartie(f);
    // The comments follow the first line, which stays first in the file.
    texte.insert(texte.find('\n') + 1, commentaires);

    const std::filesystem::path chemin = dossier / ("game-" + std::to_string(quoi.Index) + ".dorvane");
    std::ofstream flux(chemin, std::ios::binary);
    flux.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    flux.close();
    // A failed open, write or close leaves the stream failed, so this one check after close covers
    // all three.
    if (!flux) {
        faute = chemin.string() + ": cannot be written (" + std::generic_category().message(errno) + ")";
        return false;
    }
    return true;
}
