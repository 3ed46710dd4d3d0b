// The rules a game keeps after every step of a turn, recomputed from the dice, the board and
// the suite records. One checker for the model's and the engine's property tests, the window's
// tests and the arena.
#pragma once

#include "game/base.h"

#include <string>

// How a position was reached: turn after turn through the steps of a turn, or built by hand for
// a test case, whose dice were not taken one a turn.
enum class TOrigine { ToursJoues, PlateauConstruit };

// Whether line Pos of orientation o (an TOrientation) is full.
bool LignePleine(const TPartie& p, int o, int Pos);
// The placement rule written out again, independently of the model: an empty cell whose row
// and column lack the face.
bool Permise(const TPartie& p, int face, int x, int y);

// The first rule that p breaks, described for a failure message; "" when every rule holds.
std::string ViolationModele(const TPartie& p, TOrigine origine = TOrigine::ToursJoues);
