// What the Master search's value of a position is worth as a forecast of the final margin, for
// showing to players. The search looks a bounded number of positions ahead and values the
// rest of the game by what is banked; until it reaches the end it misses that the second player
// (jDroite, who makes the last move) finishes about seven points ahead of the first when Expert
// plays both sides (tools/calibrate_blitz --review --mode master). The map gives that edge back.
#pragma once

#include "game/base.h"

#include <array>

// The turns at which the second player's edge is given, and the edge there, in points; in
// between it is blended linearly. From turn 29 the search reaches the end: no edge is missed.
inline constexpr std::array<int, 9> ToursAvanceSecond{1, 14, 22, 24, 25, 26, 27, 28, 29};
inline constexpr std::array<double, 9> AvanceSecond{7.3, 7.3, 6.5, 5.7, 4.0, 1.2, 0.4, 0.1, 0.0};

// The edge the search misses at turn `tour` (1 to 36), from the second player's side.
double AvanceDuSecond(int tour);

// The expected final margin of `joueur`, `valeur` being the Master search's value for him of a
// position at turn `tour` (his own move's, or his position before it).
double MargeAttendueMaster(double valeur, int tour, TIdJoueur joueur);
