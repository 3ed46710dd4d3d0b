// The record of a game: each move as it was played (the die, the face it showed, its cell or
// its pass), from which the game is played again through the turn's steps. Taking moves back
// and replaying them rest on it, and never roll a die again.
#pragma once

#include "game/base.h"

#include <cstdint>

struct TCoupJoue {
    TNumDe De = ndIndefini;
    std::uint8_t Face = 0; // the face it was placed or passed with
    std::int8_t x = -1;    // the cell, -1 for a passed die
    std::int8_t y = -1;
    bool Personne = true; // played by a person, not by the computer

    bool Passe() const { return x < 0; }
    bool operator==(const TCoupJoue&) const = default;
};

// The move that the die of the turn makes now, once placed on (x, y) or passed.
TCoupJoue CoupDuTour(const TPartie& p, int x, int y, bool personne);

// Plays `coup` as the turn's steps take it: in Blitz the die of the turn stops on the recorded
// face, in Master the recorded die is taken; then it is placed or passed. The turn must be
// open and the move must be the one recorded at this point of the game: false, with the game
// left where the move went wrong, when it is not.
bool RejoueCoup(TPartie& p, const TCoupJoue& coup);
