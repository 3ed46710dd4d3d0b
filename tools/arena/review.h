// `arena --review FILE`: the review of a finished game read from a game file (GAME_FILE.md),
// printed in French: a line a move, the totals of each player, then the curve of the margin.
#pragma once

#include "ai/analysis.h"
#include "game/game_file.h"

#include <cstdio>
#include <string>

// The text of the review of `partie`, whose analysis is `analyse`.
std::string TexteRevue(const TPartieFichier& partie, const TAnalyse& analyse);

// Reads, reviews and prints the game of file `chemin` on `sortie`. Returns 0; 1 with the reason
// on `erreurs` when the file cannot be read, is refused, or holds no finished game.
int Revoit(const char* chemin, std::FILE* sortie, std::FILE* erreurs);
