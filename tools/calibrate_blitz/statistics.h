// The figures of a calibration: how the real final margin compares with a prediction of it, by
// bin of prediction and by moment of the game. Positions of one game share its final margin, so
// every standard error here treats the games, not the positions, as the independent draws.
#pragma once

#include "tools/calibrate_blitz/positions.h"

#include <array>
#include <functional>
#include <vector>

// What is measured: the learned value itself, or a map of it; (valeur, tour) as in MargeAttendue.
using TPrediction = std::function<double(double valeur, int tour)>;

// The turns of a moment of the game, both included.
struct TPhase {
    int Premier = 1;
    int Dernier = 35;
};
inline constexpr std::array<TPhase, 3> Phases{{{1, 12}, {13, 24}, {25, 35}}};
inline constexpr TPhase ToutLeJeu{1, 35};

// A mean over positions and its standard error.
struct TMoyenne {
    double Valeur = 0;
    double Erreur = 0;
};

// Predictions from Bas (included) to Haut (excluded); the first and last bins take the tails.
struct TCase {
    double Bas = 0;
    double Haut = 0;
    int N = 0;
    double Predite = 0; // mean prediction
    TMoyenne Reelle;    // mean real final margin
};

// Bins of `largeur` points from -limite to +limite.
std::vector<TCase> ParCase(const std::vector<TPositionMesuree>& p, const TPrediction& prediction,
                           TPhase phase, double limite = 30, double largeur = 2);

// How far the bins of at least `minimum` positions stand from the diagonal: how many lie beyond
// two standard errors, and the sum of their squared distances in standard errors, which for a
// calibrated prediction is about the number of bins (the bins share games, so only about).
struct TEcartDiagonale {
    int Cases = 0;
    int AuDela = 0;
    double Khi2 = 0;
};
TEcartDiagonale EcartDiagonale(const std::vector<TCase>& cases, int minimum = 30);

// Real margin = A + B * prediction, by least squares.
struct TDroite {
    TMoyenne A;
    TMoyenne B;
};

struct TBilan {
    int N = 0;
    int Parties = 0;
    TMoyenne EcartAbsolu; // mean |prediction - real|
    TMoyenne Biais;       // mean prediction - real: above zero, the prediction is too hopeful
    TDroite Droite;
};
TBilan Bilan(const std::vector<TPositionMesuree>& p, const TPrediction& prediction, TPhase phase);

// The positions of the even games, or of the odd ones: one half fits a map, the other measures it.
std::vector<TPositionMesuree> Moitie(const std::vector<TPositionMesuree>& p, bool paires);

// The positions left by the moves of the first player (the odd turns: he opens, and turns
// alternate), or of the second. Both sides pooled, an advantage of one side that a value does not
// see cancels out of the bias; side by side, it shows.
std::vector<TPositionMesuree> DuJoueur(const std::vector<TPositionMesuree>& p, bool premier);
