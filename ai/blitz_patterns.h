// Patterns of the Blitz evaluation: what lies on each run of three cells along a line, seen by
// the player who has just moved.
//
// Captures and suites are made along lines, from what stands next to what: a die between two
// faces that enclose it, an empty cell beside a run, a line nearly full of one player's dice.
// The features of blitz_features.h measure the threats of the next roll; the patterns let the
// evaluation learn, from self-play alone, what the arrangements a little further from a gain
// are worth. Each three-cell run of a line is read as a number, each cell being empty, a die of
// the player with its face or a die of the opponent with its face; the runs at the ends of a
// line and those inside it are told apart (a run against the edge cannot be enclosed), and a run
// inside is read the same from either end. The evaluation holds a learned value for each
// pattern.
#pragma once

#include "ai/etat.h"

#include <array>
#include <cstdint>

inline constexpr int EtatsCase = 1 + 2 * NbFaces;                        // empty, 6 faces each
inline constexpr int MotifsParGenre = EtatsCase * EtatsCase * EtatsCase; // three cells
inline constexpr int NbMotifs = 2 * MotifsParGenre;                      // at an edge, inside
inline constexpr int RunsParLigne = TailleGrille - 2;
inline constexpr int NbRuns = NbLignes * RunsParLigne;

using TMotifs = std::array<std::uint16_t, NbRuns>;

// The pattern of each three-cell run of the board, seen by the opponent of e.Trait.
TMotifs MotifsBlitz(const TEtatJeu& e);
