// The learned value of a Master position, where the search stops: what the player to move may
// still expect to add to his margin by the end of the game, beyond what he has banked.
//
// The search used to value its frontier by what is banked plus the best gain of one more move,
// as if the game ended there. Whoever happened to move last within the horizon then took a
// free gain, and the values swung with the depth the budget allowed, from one turn to the next.
// This value looks at both sides' best gains, their threats and the standing suites, weighed
// by how far the game has gone (three moments blended, as the Blitz value does); the weights
// are fitted by self-play (tools/train_master) and kept in master_weights.cpp.
#pragma once

#include "ai/blitz_evaluation.h"
#include "ai/etat.h"

#include <array>
#include <string_view>

enum TCaracteristiqueMaster : int {
    // The best immediate gain of the player to move over his waiting dice (a pass: its point
    // lost), then his opponent's, as if he moved now.
    cmGainPropre,
    cmGainAdverse,
    // The second best gain on another cell, each side: a threat that cannot be parried with the
    // first.
    cmSecondGainPropre,
    cmSecondGainAdverse,
    // The best gains past 10 points.
    cmGrosGainPropre,
    cmGrosGainAdverse,
    // How many of each side's moves bring a gain (over 10).
    cmMenacesPropres,
    cmMenacesAdverses,
    // The share of each side's waiting faces that find no open cell.
    cmFacesBloqueesPropres,
    cmFacesBloqueesAdverses,
    // The standing suites, the player's minus his opponent's.
    cmSuites,
    // The empty cells, over 36.
    cmCasesVides,
    // 1 when the player to move also makes the last move of the game.
    cmDernierCoup,
    // Always 1.
    cmConstante,
    NbCaracteristiquesMaster
};

using TCaracteristiquesMaster = std::array<double, NbCaracteristiquesMaster>;
// The moments of the game at which each feature has its weight: the first turn, the last, and
// evenly between; finer than the Blitz value's, since the search's horizon nears the end of a
// Master game step by step and the value there must meet the exact one.
inline constexpr int NbMomentsMaster = 6;
inline constexpr int NbPoidsMaster = NbCaracteristiquesMaster * NbMomentsMaster;
using TPoidsMaster = std::array<double, NbPoidsMaster>; // moment by moment, feature by feature
using TEntreesMaster = std::array<double, NbPoidsMaster>;

// The weights in use, written by the training program.
extern const TPoidsMaster PoidsMaster;

// The weights that give the old frontier back: the best immediate gain and the standing suites.
TPoidsMaster PoidsGloutonsMaster();

// The features of a Master position with a turn open and no die chosen, seen by its player to
// move. `examines`, when given, counts the placements looked at, the search's measure of work.
TCaracteristiquesMaster CaracteristiquesMaster(const TEtatJeu& e, long long* examines = nullptr);

// The features spread over the two moments nearest to the turn, for the training's fit.
// Where the turn of e falls between the moments.
TMoment MomentMaster(const TEtatJeu& e);

TEntreesMaster EntreesMaster(const TEtatJeu& e, long long* examines = nullptr);

// The final margin the player to move may expect beyond what he has banked (MargeBanquee).
double ValeurMaster(const TEtatJeu& e, const TPoidsMaster& poids = PoidsMaster,
                    long long* examines = nullptr);

std::string_view NomCaracteristiqueMaster(int k);
