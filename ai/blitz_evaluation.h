// The learned value of a Blitz position: the final margin that the player who has just moved
// may expect, his opponent to roll. It is his margin now plus a weighted sum of the features
// of blitz_features.h, the weights fitted by self-play (tools/train_blitz) and kept in
// blitz_weights.cpp.
//
// What a feature is worth changes over the game: a threat with thirty turns to go will likely
// be answered, one on the last turn will not. So each feature has a weight at three moments,
// the first turn, the middle and the last, and in between the two nearest are blended.
#pragma once

#include "ai/blitz_features.h"
#include "ai/etat.h"

#include <array>

inline constexpr int NbMoments = 3;
inline constexpr int NbPoidsBlitz = NbCaracteristiques * NbMoments;

using TPoidsBlitz = std::array<double, NbPoidsBlitz>;
using TEntreesBlitz = TPoidsBlitz;

// The weights in use, written by the training program.
extern const TPoidsBlitz PoidsBlitz;

// The margin of the player who has just moved: points won, the opponent's passes, standing
// suites.
int MargeAcquise(const TEtatJeu& e);

// The features of e each spread over the two moments nearest to the turn: the evaluation is
// MargeAcquise + the dot product of these with the weights.
TEntreesBlitz EntreesBlitz(const TEtatJeu& e);

// The expected final margin of the player who has just moved; exact once the game is over.
double ValeurBlitz(const TEtatJeu& e, const TPoidsBlitz& poids = PoidsBlitz);
