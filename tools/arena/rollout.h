// An analysis player for the arena, never for the game: in Blitz it values each cell of the
// stopped die by many games played out to the end from it, to show how much better than the
// engine's levels a patient player can play. Far too slow for a person's opponent (about a
// second a move on one core), and deterministic for a seed: its budget is a count of games,
// not a time. In Master it plays as Expert: it is meant for Blitz only.
#pragma once

#include "ai/automate.h"

#include <cstdint>
#include <vector>

// The budget of the play-outs.
struct TReglagesRollout {
    // Games played out in each round by every cell still in contention, on the same faces.
    int Lot = 256;
    // Games a cell is given at most, counting every round.
    int Maximum = 32768;
    // No round starts once the cells together have played out this many games: with the board
    // empty, where every cell is worth much the same and none falls behind, the budget of a
    // move is this rather than the cells' maximum.
    long long Total = 100000;
    // A cell leaves the contention once its mean difference with the leader, game by game, lies
    // this many standard errors below zero.
    double Ecart = 3.0;
};

// What the play-outs found for one cell: its mean final margin for the player to move, and
// over how many games.
struct TValeurRollout {
    int Case = -1; // -1: the die is passed
    double Moyenne = 0;
    int Jeux = 0;
};

// Every cell of the stopped die in the Blitz position e, with the value the play-outs give it,
// the best first; a pass alone when the die has no cell, a single cell unplayed; nothing when
// no turn is open. All the randomness of the play-outs comes from `graine`.
std::vector<TValeurRollout> ValeursRollout(const TEtatJeu& e, std::uint64_t graine,
                                           const TReglagesRollout& r);

// The move of the player to move in `etat`, as ChoisitCoup gives it (nothing when no turn is
// open). In Blitz, once few turns are left, the exact expectimax of the engine, which no
// sampling can better; before that, the cell the play-outs value best.
TCoupAutomate CoupRollout(const TEtatJeu& etat, std::uint64_t graine, const TReglagesRollout& r = {});
