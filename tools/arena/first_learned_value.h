// The first learned value of Blitz positions, kept for the arena once the program's value
// learned to read whole lines: its features and its three-cell patterns, with the weights that
// `train_blitz --seed 1` fitted for them, no lines' table. Played by the Expert's search, it is
// the Expert as he stood before, the yardstick of the value that replaced it.
#pragma once

#include "ai/blitz_evaluation.h"

extern const TPoidsBlitz PremiereValeurBlitz;
