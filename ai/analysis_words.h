// The review's totals in words, as the window and `arena --review` both say them, so that a
// review read in one can be checked against the other.
#pragma once

#include "ai/analysis.h"

#include <string>

// Points as a sentence writes them: one decimal with a French comma, none when whole ("9",
// "2,5"), never "-0"; `signe` writes "+" before a gain. A loss takes the typographic minus when
// `moins` is given ("−", for the screen), else "-".
std::string PointsEnMots(double points, bool signe = false, const char* moins = "-");
// The same with one decimal always ("3,0", "0,0"), for a column of figures, where "+3" beside
// "+2,9" would read as two kinds of number.
std::string PointsEnColonne(double points, bool signe = false, const char* moins = "-");

// "point" below two, "points" from two, as French counts (after rounding as PointsEnMots does).
std::string MotPoints(double points);

// One sentence of a player's totals: "Bleu a perdu 9 points par ses choix (2 erreurs,
// aucune imprécision) ; les dés lui en ont donné 12." The dice's part in Blitz only.
std::string PhraseBilan(const std::string& joueur, const TBilanAnalyse& bilan, TModeJeu mode);
