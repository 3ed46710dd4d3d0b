// The learned value of a Blitz position: the final margin that the player who has just moved
// may expect, his opponent to roll. It is his margin now, plus a weighted sum of the features of
// blitz_features.h, plus the learned values of the patterns of blitz_patterns.h; the weights
// are fitted by self-play (tools/train_blitz) and kept in blitz_weights.cpp.
//
// Weights may also hold a table of whole lines (blitz_lines.h), which the training can learn
// beside the rest. The program's weights have none: trained on up to 1.2 million games, such a
// table made Expert no stronger in the arena, and it would cost memory and time.
//
// What a feature or a pattern is worth changes over the game: a threat with thirty turns to go
// will likely be answered, one on the last turn will not. So each has a weight at three
// moments, the first turn, the middle and the last, and in between the two nearest are blended.
#pragma once

#include "ai/blitz_features.h"
#include "ai/blitz_lines.h"
#include "ai/blitz_patterns.h"
#include "ai/etat.h"

#include <array>

inline constexpr int NbMoments = 3;
inline constexpr int NbPoidsBlitz = NbCaracteristiques * NbMoments;
inline constexpr int NbPoidsMotifs = NbMotifs * NbMoments;
inline constexpr int NbPoidsLignes = NbEtatsLigne * NbMoments;

using TEntreesBlitz = std::array<double, NbPoidsBlitz>;

struct TPoidsBlitz {
    std::array<double, NbPoidsBlitz> Caracteristiques{}; // moment by moment, feature by feature
    std::array<float, NbPoidsMotifs> Motifs{};           // moment by moment, pattern by pattern
    // The lines' values, moment by moment, NbPoidsLignes of them; none when null. Kept apart
    // from the rest: the table is large (3.5 MB).
    const float* Lignes = nullptr;
};

// The weights in use, written by the training program.
extern const TPoidsBlitz PoidsBlitz;

// Where the turn of e falls between the moments: the earlier of the two nearest, and the share
// of the later one.
struct TMoment {
    int Premier = 0;
    double Part = 0;
};
TMoment MomentBlitz(const TEtatJeu& e);

// The margin of the player who has just moved: points won, the opponent's passes, standing
// suites.
int MargeAcquise(const TEtatJeu& e);

// The features of e each spread over the two moments nearest to its turn.
TEntreesBlitz EntreesBlitz(const TEtatJeu& e);

// What the patterns add with these weights.
double ValeurMotifs(const TMotifs& m, TMoment t, const TPoidsBlitz& poids);

// What the lines add with these weights (0 without a lines' table).
double ValeurLignes(const TLignes& l, TMoment t, const TPoidsBlitz& poids);

// The expected final margin of the player who has just moved, the opponent of e.Trait, in a
// state as Joue leaves it; exact once the game is over.
double ValeurBlitz(const TEtatJeu& e, const TPoidsBlitz& poids = PoidsBlitz);
