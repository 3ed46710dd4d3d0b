// Whole lines for the Blitz evaluation: every arrangement a line can show has a number of its
// own, and the board is read rows then columns from the side of the player who has just moved.
#include "ai/blitz_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every line the rules allow (no face twice) gets a number below NbEtatsLigne, and no two lines
// share one; so the table wastes no entry and confuses no arrangements.
TEST(NumeroLigne, NumbersEveryPossibleLineOnceWithNoGap) {
    std::vector<char> vu(NbEtatsLigne, 0);
    int lignes = 0;
    std::array<int, TailleGrille> c{};
    for (int n = 0; n < 13 * 13 * 13 * 13 * 13 * 13; ++n) {
        unsigned faces = 0;
        bool possible = true;
        for (int i = 0, r = n; i < TailleGrille; ++i, r /= 13) {
            c[static_cast<std::size_t>(i)] = r % 13;
            const int f = r % 13 > NbFaces ? r % 13 - NbFaces : r % 13;
            if (f != 0) {
                possible = possible && !(faces >> f & 1);
                faces |= 1U << f;
            }
        }
        if (!possible)
            continue;
        ++lignes;
        const std::uint32_t k = NumeroLigne(c);
        ASSERT_LT(k, static_cast<std::uint32_t>(NbEtatsLigne)) << "line " << n;
        ASSERT_FALSE(vu[k]) << "line " << n << " shares number " << k;
        vu[k] = 1;
    }
    EXPECT_EQ(lignes, NbEtatsLigne);
}

// The player's dice are 1 to 6, the opponent's 7 to 12, the player being the one who has just
// moved; rows come first, then columns, each read from its first cell.
TEST(LignesBlitz, ReadsRowsThenColumnsFromTheSideOfThePlayerWhoMoved) {
    TEtatJeu e;
    e.Trait = jDroite; // the left player has just moved
    const auto pose = [&e](int x, int y, int f, TIdJoueur j) {
        e.Face[static_cast<std::size_t>(IndexCase(x, y))] = static_cast<std::uint8_t>(f);
        e.Occupe[j] |= std::uint64_t{1} << IndexCase(x, y);
    };
    pose(0, 0, 2, jGauche);
    pose(3, 0, 5, jDroite);
    pose(0, 4, 6, jDroite);
    const TLignes l = LignesBlitz(e);
    EXPECT_EQ(l[0], NumeroLigne({2, 0, 0, 11, 0, 0}));
    EXPECT_EQ(l[1], NumeroLigne({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l[4], NumeroLigne({12, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l[TailleGrille], NumeroLigne({2, 0, 0, 0, 12, 0}));
    EXPECT_EQ(l[TailleGrille + 3], NumeroLigne({11, 0, 0, 0, 0, 0}));
    e.Trait = jGauche; // seen by the other player the owners swap
    EXPECT_EQ(LignesBlitz(e)[0], NumeroLigne({8, 0, 0, 5, 0, 0}));
    // A line and its reversal are different arrangements.
    EXPECT_NE(NumeroLigne({2, 0, 0, 11, 0, 0}), NumeroLigne({0, 0, 11, 0, 0, 2}));
}

} // namespace
