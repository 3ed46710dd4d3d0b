#include "tests/fuzz/game_file_checks.h"

#include "game/game_file.h"
#include "game/table.h"
#include "tests/support/model_invariants.h"
#include "tests/support/table_hand.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The checks' own reading of UTF-8, kept apart from the reader they check: lead bytes and
// continuation bytes in their places, which is all a message can get wrong by quoting a word.
bool Utf8Valide(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t suite = c < 0x80                ? 0
                                  : c >= 0xC2 && c < 0xE0 ? 1
                                  : c >= 0xE0 && c < 0xF0 ? 2
                                  : c >= 0xF0 && c < 0xF5 ? 3
                                                          : 9;
        if (suite == 9 || s.size() - i <= suite)
            return false;
        for (std::size_t k = 1; k <= suite; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0U) != 0x80U)
                return false;
        i += suite + 1;
    }
    return true;
}

std::string MessageDeRefus(std::string_view octets, const TLecturePartie& lu) {
    const std::string& e = lu.Erreur;
    if (e.empty())
        return "a file refused without a message";
    if (!Utf8Valide(e) ||
        std::any_of(e.begin(), e.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return "the message is not one line of UTF-8: " + e;
    const auto lignes = 1 + std::count(octets.begin(), octets.end(), '\n');
    if (lu.Ligne < 0 || lu.Ligne > lignes)
        return "the message names line " + std::to_string(lu.Ligne) + " of a file of " +
               std::to_string(lignes);
    const std::string debut = lu.Ligne > 0 ? "Ligne " + std::to_string(lu.Ligne) + " : " : "Ce fichier ";
    if (!e.starts_with(debut))
        return "the message does not start with \"" + debut + "\": " + e;
    return "";
}

// Each move of the file where it left its die: placed on its cell (or captured since) or passed,
// at its turn and with its face.
std::string CoupsEnPlace(const TPartie& p, const TPartieFichier& f) {
    for (std::size_t i = 0; i < f.Coups.size(); ++i) {
        const TCoupJoue& c = f.Coups[i];
        const TDe& d = *p.Des[c.De];
        const int tour = static_cast<int>(i) + 1;
        const bool enPlace = c.Passe() ? d.Etat == edNonJoue && d.Tour == tour
                                       : (d.Etat == edPose && d.x == c.x && d.y == c.y && d.Tour == tour) ||
                                             (d.Etat == edCapture && d.Tour > tour);
        if (!enPlace || d.FFace != c.Face)
            return "move " + std::to_string(tour) + " (die " + std::to_string(c.De) +
                   ") is not where the file put it";
    }
    return "";
}

// Where the turn stands once the game is played to its moment.
std::string Moment(const TPartie& p, const TPartieFichier& f) {
    const int n = static_cast<int>(f.Coups.size());
    const bool ouvert = f.Moment != mfResultat || n == 0;
    if (p.FMode != f.Mode || p.TrCrt != (ouvert ? n + 1 : n))
        return "the game stands at turn " + std::to_string(p.TrCrt) + " after " + std::to_string(n) +
               " moves";
    bool juste = true;
    switch (f.Moment) {
    case mfResultat:
        juste = n == 0 ? p.PhCrt == phLanceDes : p.PhCrt == phResultatPose;
        break;
    case mfDeLance:
        juste = p.PhCrt == phLanceDes;
        break;
    case mfDeArrete:
        juste = f.Mode == mjBlitz && p.Des[p.DeCrt]->FFace == f.FaceArretee &&
                (p.PhCrt == phPoseDe || p.PhCrt == phLanceDes);
        break;
    case mfDePris:
        juste = f.Mode == mjMaster && p.PhCrt == phPoseDe && p.DeCrt == f.DePris;
        break;
    }
    return juste ? "" : "the turn is not at the moment of the file (phase " + std::to_string(p.PhCrt) + ")";
}

// The commands given at the table after the game is loaded: few, so that each input stays cheap.
constexpr int NbCommandes = 8;

// The game loaded at the table as the window loads it, standing where the file left it, then
// played on: moves of play its moment allows, undo and redo among them, drawn from the input's
// bytes so that an input always plays the same. Every rule holds after each command, undo only
// takes moves back, and the game left at the end reads back as itself.
std::string JoueALaTable(std::string_view octets, const TPartieFichier& f) {
    // The window's one game object has played other games, of either mode.
    TPartie jeu(f.Mode == mjBlitz ? mjMaster : mjBlitz);
    TTable table(jeu);
    table.Nouvelle(jeu.FMode);
    if (!table.Charge(f, false))
        return "the table refuses the game";
    if (!(table.Fichier() == CommeLaTable(f)))
        return "the game loaded is not the game read:\n" + EcritPartie(table.Fichier());
    if (std::string faute = ViolationModele(jeu); !faute.empty())
        return "the game loaded: " + faute;

    // FNV-1a of the bytes, then xorshift steps.
    std::uint64_t alea = 14695981039346656037ULL;
    for (const char c : octets)
        alea = (alea ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    const auto tire = [&alea](std::size_t n) {
        alea ^= alea << 13;
        alea ^= alea >> 7;
        alea ^= alea << 17;
        return static_cast<std::size_t>(alea % n);
    };
    std::string donnees; // the commands so far
    for (int pas = 0; pas < NbCommandes; ++pas) {
        // Undo one time in four and redo one in eight, a move of play otherwise.
        const std::vector<TCommande> coups = CommandesDeJeu(table);
        const std::size_t r = tire(8);
        const TCommande c = r < 2 || coups.empty() ? TCommande{TGenreCommande::Annule}
                            : r < 3                ? TCommande{TGenreCommande::Retablit}
                                                   : coups[tire(coups.size())];
        donnees += ' ' + Decrit(c);
        const std::vector<TCoupJoue> avant = table.Fichier().Coups;
        const bool donnee = Donne(table, c);
        const bool jeuPermis = c.Genre != TGenreCommande::Annule && c.Genre != TGenreCommande::Retablit;
        if (jeuPermis && !donnee)
            return "a move the moment allows is refused, commands:" + donnees;
        if (std::string faute = ViolationModele(jeu); !faute.empty())
            return faute + ", commands:" + donnees;
        const std::vector<TCoupJoue> apres = table.Fichier().Coups;
        if (c.Genre == TGenreCommande::Annule && donnee &&
            (apres.size() >= avant.size() || !std::equal(apres.begin(), apres.end(), avant.begin())))
            return "undo did more than take moves back, commands:" + donnees;
    }
    const TPartieFichier fin = table.Fichier();
    const std::string texte = EcritPartie(fin);
    const TLecturePartie relu = LitPartie(texte);
    if (!relu.Partie)
        return "the game played on is refused: " + relu.Erreur + ", commands:" + donnees + "\n" + texte;
    if (!(*relu.Partie == fin))
        return "the game played on reads as another game, commands:" + donnees + "\n" + texte;
    return "";
}

} // namespace

std::string VerifieFichierPartie(std::string_view Octets) {
    const TLecturePartie lu = LitPartie(Octets);
    if (!lu.Partie)
        return MessageDeRefus(Octets, lu);
    if (!lu.Erreur.empty() || lu.Ligne != 0)
        return "a game accepted with a message: " + lu.Erreur;
    const TPartieFichier& f = *lu.Partie;
    if (f.Coups.size() > NbTours)
        return "a game of " + std::to_string(f.Coups.size()) + " moves";

    const std::string texte = EcritPartie(f);
    const TLecturePartie relu = LitPartie(texte);
    if (!relu.Partie)
        return "the game written is refused: " + relu.Erreur + "\n" + texte;
    if (!(*relu.Partie == f))
        return "the game written reads as another game:\n" + texte;
    if (EcritPartie(*relu.Partie) != texte)
        return "the game written twice gives two texts";

    // The window's one game object has played other games, of either mode.
    TPartie p(f.Mode == mjBlitz ? mjMaster : mjBlitz);
    JouePartie(p, f);
    for (const std::string& faute : {CoupsEnPlace(p, f), Moment(p, f), ViolationModele(p)})
        if (!faute.empty())
            return "the game played from the file: " + faute + "\n" + texte;
    if (const std::string faute = JoueALaTable(Octets, f); !faute.empty())
        return "at the table: " + faute + "\n" + texte;
    return "";
}
