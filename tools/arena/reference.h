// The arena's yardstick: the Expert level as it stood when the arena took it in, kept here so
// that every later engine is measured against the same player. In Blitz it chooses exactly as
// that Expert did: expectimax to the end over the last few turns, and before them games played
// out from each cell (its own copy of that search, below). In Master it is the engine's Expert.
#pragma once

#include "ai/automate.h"
#include "ai/recherche.h"

#include <atomic>
#include <cstdint>

// The turns left from which the reference solves a Blitz game exactly.
inline constexpr int ToursExactsReference = 4;

// The budget of the play-outs: games played out in all, a time limit, the seed of their faces
// and tie-breaks.
struct TReglagesReference {
    int Simulations = 3000;
    double Secondes = 0.9;
    std::uint64_t Graine = 0;
};

// Blitz by sampling: each cell of the stopped die is valued by the mean final margin of games
// played out to the end, both sides taking the cell of greatest immediate gain on random faces;
// the cells share r.Simulations games, the weaker half dropped after each round.
TResultatRecherche SimuleReference(const TEtatJeu& e, const TReglagesReference& r,
                                   const std::atomic<bool>& annule);

// The reference's move for the player to move in `etat`, as ChoisitCoup gives it: nothing when
// no turn is open, the move of greatest immediate gain once `annule` is set.
TCoupAutomate CoupReference(const TEtatJeu& etat, std::uint64_t graine, const std::atomic<bool>& annule);
