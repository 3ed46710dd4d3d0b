// Self-play for fitting the learned Master value: whole games of the Master search against
// itself, and every position they went through with what its player to move still gained.
#pragma once

#include "ai/etat.h"
#include "ai/master_evaluation.h"

#include <cstdint>
#include <vector>

// A position before a move, and how much its player to move's margin still changed from there
// (his final margin less what he had banked).
struct TPositionMaster {
    TEtatJeu Etat;
    TEntreesMaster Entrees{};
    double Cible = 0;
};

struct TReglagesPartie {
    long long Positions = 20000; // the search's budget a move
    int Aleatoires = 2;          // the first moves of each side, drawn at random
    double Exploration = 0.03;   // then a random move with this probability
};

// Plays one Master game from `graine`, both sides searching with `poids` at the frontier, and
// appends its positions (those with more than one turn left) to `vues`. Returns the left
// player's final margin.
int JoueMaster(const TPoidsMaster& poids, const TReglagesPartie& reglages, std::uint64_t graine,
               std::vector<TPositionMaster>& vues);
