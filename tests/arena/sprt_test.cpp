// The sequential test: its log-likelihood ratio against values worked out once by hand from
// the textbook formula (sprt.h), its bounds, and the reading of its option.
#include "tools/arena/sprt.h"

#include <gtest/gtest.h>

namespace {

TEST(Sprt, RapportDeVraisemblance) {
    struct TCas {
        int Gains, Nuls, Pertes;
        double Elo0, Elo1, Llr;
    };
    constexpr TCas Cas[] = {
        {60, 10, 30, 0, 35, 3.0962545454},
        {200, 50, 150, -10, 10, 3.3482901332},
        {30, 0, 50, 0, 20, -1.3677629265},
        {412, 0, 388, 0, 35, -1.6238526185},
        // No variance yet: nothing to tell.
        {0, 0, 0, 0, 35, 0},
        {25, 0, 0, 0, 35, 0},
        {0, 9, 0, 0, 35, 0},
    };
    for (const TCas& c : Cas)
        EXPECT_NEAR(Llr(c.Gains, c.Nuls, c.Pertes, c.Elo0, c.Elo1), c.Llr, 1e-8)
            << c.Gains << "/" << c.Nuls << "/" << c.Pertes << " elo " << c.Elo0 << "," << c.Elo1;
}

TEST(Sprt, BornesEtDecision) {
    // With alpha and beta left at 0.05 each, the upper bound is ln(0.95/0.05) = ln 19 ≈ 2.944 and
    // the lower bound is its negative.
    const TSprt t{0, 35};
    EXPECT_NEAR(t.BorneHaute(), 2.9444389792, 1e-9);
    EXPECT_NEAR(t.BorneBasse(), -2.9444389792, 1e-9);
    // A ratio above the upper bound accepts H1, one below the lower accepts H0, and one between
    // them lets the test go on.
    EXPECT_EQ(Decide(t, 3.0962545454), TDecision::H1);
    EXPECT_EQ(Decide(t, -2.95), TDecision::H0);
    EXPECT_EQ(Decide(t, 2.9), TDecision::Continue);
    // Unequal risks give unequal bounds: ln(0.9/0.05) = ln 18 ≈ 2.890 above, ln(0.1/0.95) ≈ -2.251
    // below.
    const TSprt u{0, 10, 0.05, 0.1};
    EXPECT_NEAR(u.BorneHaute(), 2.8903717579, 1e-9);
    EXPECT_NEAR(u.BorneBasse(), -2.2512917986, 1e-9);
}

TEST(Sprt, LitLOption) {
    const auto t = LitSprt("-5,30.5,0.1,0.2");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Elo0, -5);
    EXPECT_EQ(t->Elo1, 30.5);
    EXPECT_EQ(t->Alpha, 0.1);
    EXPECT_EQ(t->Beta, 0.2);
    // Given only the two Elo values, alpha and beta default to 0.05.
    const auto d = LitSprt("0,35");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Alpha, 0.05);
    EXPECT_EQ(d->Beta, 0.05);
    // Refused: one or three fields, an Elo0 not below Elo1, an alpha of 0, a beta of 0.5, a
    // non-number, and an empty last field.
    for (const char* faux :
         {"", "35", "0,35,0.05", "35,0", "0,0", "0,35,0,0.05", "0,35,0.05,0.5", "0,x", "0,35,"})
        EXPECT_FALSE(LitSprt(faux)) << faux;
}

} // namespace
