// What the learned value of a Blitz position (ValeurBlitz, for the player who has just moved) is
// worth as a forecast of the final margin, for showing to players: the value mapped by what it
// was measured to mean in games of Expert against himself (tools/calibrate_blitz).
//
// The map is linear in the value, A + B * valeur, its coefficients given at a few turns and
// blended linearly in between, so that the forecast of a position does not jump from one turn
// to the next.
#pragma once

#include "game/base.h"

#include <array>

// The turns at which the coefficients are given; the last is the end of the game, where the
// value is the final margin itself and the map is the identity.
inline constexpr std::array<int, 6> ToursCalibration{1, 8, 15, 22, 29, NbTours};
inline constexpr int NbAncrages = static_cast<int>(ToursCalibration.size());

struct TCalibrationBlitz {
    std::array<double, NbAncrages> A{};
    std::array<double, NbAncrages> B{};
};

// The map in use, fitted by tools/calibrate_blitz.
extern const TCalibrationBlitz CalibrationBlitz;

// Where `tour` falls between the turns of ToursCalibration: the earlier of the two nearest, and
// the share of the later one.
struct TPlaceCalibration {
    int Premier = 0;
    double Part = 0;
};
TPlaceCalibration PlaceCalibration(int tour);

// The expected final margin of the player who has just moved, `valeur` being ValeurBlitz of the
// position his move of turn `tour` (1 to 36) left.
double MargeAttendue(double valeur, int tour, const TCalibrationBlitz& c);
double MargeAttendue(double valeur, int tour);
