// Whole lines for the Blitz evaluation: what stands on each row and column, read as one number.
//
// Placement, captures and suites all act along a line: a face may go on a cell only if its row
// and its column lack it, a die is taken between two faces of its own line, a line full of
// dice is a suite. So the six cells of a line, each empty or a die of either player with its
// face, say everything that the line itself holds, and an evaluation may keep a learned value
// for every arrangement a line can show (blitz_evaluation.h). No face shows twice on a line, which leaves
// 291,793 of them: each is numbered by which cells hold a die, whose dice they are, and the order of their
// faces.
#pragma once

#include "ai/etat.h"

#include <array>
#include <cstdint>

inline constexpr int NbEtatsLigne = 291793;

using TLignes = std::array<std::uint32_t, NbLignes>;

// The number of each line of e, rows then columns, seen by the opponent of e.Trait: his dice
// and the other player's are told apart.
TLignes LignesBlitz(const TEtatJeu& e);

// The number of a line from its cells in order: 0 when empty, the face for a die of the
// player, 6 more for the opponent's. The faces of the dice must differ.
std::uint32_t NumeroLigne(const std::array<int, TailleGrille>& cellules);
