// The games of a run written as game files (game/game_file.h), one a game, for the window to
// open or another program to read: `arena --record DIR`.
#pragma once

#include "tools/arena/match.h"

#include <filesystem>
#include <string>
#include <string_view>

struct TPartieEnregistree {
    long Index;                // the game's number in the run, from 0: the file is game-<Index>.dorvane
    unsigned long long Graine; // its seed
    TModeJeu Mode;
    std::string_view NomGauche; // the players as named on the command line
    std::string_view NomDroite;
};

// Writes game `j` into `dossier`, an existing folder. Both players are the computer's, the level
// the left player's if he is one of the engine's levels, else the right player's, else Confirmé;
// the seed and the players' names go in comment lines. False, with the reason in `faute`, when the
// file cannot be written.
bool EnregistrePartie(const std::filesystem::path& dossier, const TPartieEnregistree& quoi,
                      const TPartieJouee& j, std::string& faute);
