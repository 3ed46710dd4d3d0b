// The map from the Master search's value to the expected margin shown to players: the edge of
// the second player, given back to him and taken from the first alike, blended between the
// turns where it is given, and gone once the search reaches the end of the game.
#include "ai/master_calibration.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(CalibrationMaster, WhatOneGainsTheOtherLoses) {
    for (int tour = 1; tour <= NbTours; ++tour)
        for (const double v : {-23.0, 0.0, 4.5})
            EXPECT_DOUBLE_EQ(MargeAttendueMaster(v, tour, jGauche), -MargeAttendueMaster(-v, tour, jDroite))
                << "turn " << tour;
    EXPECT_LT(MargeAttendueMaster(0, 1, jGauche), 0) << "the first player is behind";
}

TEST(CalibrationMaster, BlendsTheAnchorsAndEndsWithTheExactSearch) {
    for (std::size_t k = 0; k < ToursAvanceSecond.size(); ++k)
        EXPECT_DOUBLE_EQ(AvanceDuSecond(ToursAvanceSecond[k]), AvanceSecond[k]) << "anchor " << k;
    const int debut = ToursAvanceSecond[1];
    const int fin = ToursAvanceSecond[2];
    const double part = 3.0 / (fin - debut);
    EXPECT_NEAR(AvanceDuSecond(debut + 3), AvanceSecond[1] * (1 - part) + AvanceSecond[2] * part, 1e-12);
    EXPECT_DOUBLE_EQ(AvanceDuSecond(0), AvanceSecond.front());
    for (int tour = ToursAvanceSecond.back(); tour <= NbTours + 1; ++tour)
        EXPECT_EQ(AvanceDuSecond(tour), 0) << "turn " << tour;
    // Never rising as the game goes on: the search sees more of the end at each turn.
    for (int tour = 2; tour <= NbTours; ++tour)
        EXPECT_LE(AvanceDuSecond(tour), AvanceDuSecond(tour - 1) + 1e-12) << "turn " << tour;
}

} // namespace
