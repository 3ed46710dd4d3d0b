// The person's games against the computer one by one, oldest first, each with what the review
// of the game found: the statistics dialog draws his progress from them. Kept in a small text
// file of the data folder, one line a game, written the same crash-safe way as the statistics.
//
// A game enters the history at its verdict, before its review is done: its line then holds the
// game's record of moves, so that a program closed or killed before the review ends loses
// nothing; the review of such a game is finished at the next start, and its line then gets the
// review's figures in place of the moves.
#pragma once

#include "game/base.h"
#include "game/game_file.h"
#include "settings/options.h"
#include "settings/safe_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* NomHistorique = "Historique.txt";

// stRepDonnees followed by NomHistorique.
std::string CheminHistorique();

enum TResultatPartie : std::uint8_t { rpGagnee, rpPerdue, rpNulle };

// What the review found of the person's own moves.
struct TBilanPersonne {
    double PerteMoyenne = 0; // points lost by his choices, per move of his, to two decimals
    int Erreurs = 0;         // his moves the review calls errors

    bool operator==(const TBilanPersonne&) const = default;
};

// One game. A game known by its number and date: the window names the game it entered so that a
// later change (its moves taken back, its review done) reaches that line and no other.
struct TEntreeHistorique {
    int Numero = 0;   // from 1, one more than the highest in the file when it entered
    std::string Date; // of its verdict, "YYYY-MM-DD HH:MM"
    TModeJeu Mode = mjBlitz;
    int Niveau = 0;           // the computer's level
    int Marge = 0;            // the person's score minus the computer's
    bool CoupsRepris = false; // moves were taken back, before its verdict or past it since
    // Exactly one of the two: the review's figures once it is done, the game to review until then
    // (36 moves, one side a person and the other the computer, at Mode and Niveau).
    std::optional<TBilanPersonne> Bilan;
    std::optional<TPartieFichier> EnAttente;

    TResultatPartie Resultat() const { return Marge > 0 ? rpGagnee : Marge < 0 ? rpPerdue : rpNulle; }
    bool operator==(const TEntreeHistorique&) const = default;
};

using THistorique = std::vector<TEntreeHistorique>;

// The entry of a game that reached its verdict at `date`, its review still to do; `partie` is
// the game as a file holds it (its own date is not kept: the entry's is).
TEntreeHistorique EntreeEnAttente(const std::string& date, const TPartieFichier& partie, int marge);

// Adds `entree` at the end, numbered one past the highest number in `h`; returns its number.
int AjouteAHistorique(THistorique& h, TEntreeHistorique entree);

// The entry numbered `numero` of `date`, or nullptr when the history no longer holds it (it was
// set aside as damaged since, or removed by hand).
TEntreeHistorique* EntreeDe(THistorique& h, int numero, const std::string& date);

// The text of the file, and the history it holds. A text that does not parse gives nothing, and
// `Erreur` (when given) a French sentence naming the first faulty line.
std::string TexteHistorique(const THistorique& h);
std::optional<THistorique> LitTexteHistorique(const std::string& texte, std::string* Erreur = nullptr);

struct TLectureHistorique {
    THistorique Entrees;
    // French, to be told: the file was damaged and set aside, and where it went.
    std::string Message;
    // A damaged file could not be set aside: writing over it would lose it, so nothing may be
    // written until it is dealt with.
    bool Bloque = false;
};

// The history kept. A missing file gives an empty history; a damaged one (a line that does not
// parse, a game that does not replay, a file that cannot be read or comes from a newer version)
// is moved aside whole, never deleted, and the history starts afresh. Leftovers of interrupted
// writes are removed first. Throws nothing.
TLectureHistorique LitHistorique();

// Writes it, crash-safe and to the disk. False with a French message naming the file on failure.
bool EcritHistorique(const THistorique& h, std::string* Erreur = nullptr,
                     const TControleEtape& Controle = nullptr);

// Reads the history, lets `change` change it (false for no change) and writes it back. What the
// person should be told, a damaged file set aside or a failed write, goes to `Messages`, one
// paragraph each. False when a change could not be written. Throws nothing.
bool ModifieHistorique(const std::function<bool(THistorique&)>& change, std::string* Messages = nullptr,
                       const TControleEtape& Controle = nullptr);
