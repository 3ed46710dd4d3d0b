// The game in progress, kept in the data folder after every step so that closing the window,
// or the program being stopped, never loses it; taken up at the next start.
#pragma once

#include "game/game_file.h"
#include "settings/safe_file.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* NomPartieEnCours = "PartieEnCours.dorvane";

// stRepDonnees followed by NomPartieEnCours.
std::string CheminPartieEnCours();

// Writes the game, crash-safe. False with a French message naming the file on failure.
bool EcritPartieEnCours(const TPartieFichier& partie, std::string* Erreur = nullptr,
                        const TControleEtape& Controle = nullptr, TDurabilite Durabilite = drDisque);

// The same, for the text EcritPartie gave, when the caller already has it.
bool EcritTextePartieEnCours(std::string_view Texte, std::string* Erreur = nullptr,
                             const TControleEtape& Controle = nullptr, TDurabilite Durabilite = drDisque);

// Removes the kept game: a new game that has not started, or a finished one, leaves none.
void EffacePartieEnCours();

struct TReprise {
    std::optional<TPartieFichier> Partie; // the game to take up; none when there is none
    std::string Message; // French, to be shown once: an unreadable file was set aside, and where
};

// The game kept by the last run. A file that cannot be read, fails the reader's checks or comes
// from a newer version is moved aside (never deleted) and reported in Message. A finished game
// is not taken up. Leftovers of interrupted writes are removed first. Throws nothing.
TReprise LitPartieEnCours();
