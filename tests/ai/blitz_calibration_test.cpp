// The map from the learned Blitz value to the expected margin shown to players: it keeps the
// value's order, leaves the exact value of a finished game alone, and blends its coefficients
// between the turns where they are given.
#include "ai/blitz_calibration.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

constexpr double Grande = 60; // beyond any margin a Blitz game reaches

TEST(CalibrationBlitz, KeepsTheOrderOfValuesAndTheSignOfLargeOnes) {
    for (int tour = 1; tour <= NbTours; ++tour) {
        double avant = MargeAttendue(-Grande, tour);
        for (double v = -Grande + 0.5; v <= Grande; v += 0.5) {
            const double m = MargeAttendue(v, tour);
            EXPECT_GE(m, avant) << "turn " << tour << ", value " << v;
            avant = m;
        }
        EXPECT_GT(MargeAttendue(Grande, tour), 0) << "turn " << tour;
        EXPECT_LT(MargeAttendue(-Grande, tour), 0) << "turn " << tour;
    }
}

TEST(CalibrationBlitz, TheValueOfAFinishedGameIsItsMargin) {
    for (const double v : {-41.0, -1.0, 0.0, 7.0, 36.0})
        EXPECT_DOUBLE_EQ(MargeAttendue(v, NbTours), v);
}

// Coefficients that differ at every anchor, so that a wrong anchor or share shows.
TEST(CalibrationBlitz, BlendsTheTwoNearestAnchorsAndClampsTheTurn) {
    TCalibrationBlitz c;
    for (std::size_t k = 0; k < ToursCalibration.size(); ++k) {
        c.A[k] = static_cast<double>(k) - 2;
        c.B[k] = 0.5 + 0.1 * static_cast<double>(k);
    }
    constexpr double v = 10;
    for (std::size_t k = 0; k < ToursCalibration.size(); ++k)
        EXPECT_NEAR(MargeAttendue(v, ToursCalibration[k], c), c.A[k] + c.B[k] * v, 1e-12) << "anchor " << k;
    const int debut = ToursCalibration[1];
    const int fin = ToursCalibration[2];
    const int milieu = debut + 3;
    const double part = static_cast<double>(milieu - debut) / (fin - debut);
    const double attendu = (c.A[1] + c.B[1] * v) * (1 - part) + (c.A[2] + c.B[2] * v) * part;
    EXPECT_NEAR(MargeAttendue(v, milieu, c), attendu, 1e-12);
    EXPECT_NEAR(MargeAttendue(v, 0, c), MargeAttendue(v, 1, c), 1e-12);
    EXPECT_NEAR(MargeAttendue(v, NbTours + 5, c), MargeAttendue(v, NbTours, c), 1e-12);
}

} // namespace
