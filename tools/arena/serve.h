// `arena --serve PLAYER`: the arena as an outside player of the line protocol (PROTOCOL.md),
// playing as built-in player PLAYER over its standard input and output, so that another build
// of the arena can seat it. It follows each game on a game object of its own from the moves it
// is told, and draws its choice at turn t of the game of seed s from GraineDuTour(s, t), as
// the arena does for its built-in players: a served player plays the very moves it would play
// in the arena itself.
#pragma once

#include <string_view>

// Serves until "quit" or the end of the input: 0 then, 1 when the other side breaks the protocol
// (the reason goes to standard error). `joueur` must be a built-in player's name.
int Sert(std::string_view joueur);
