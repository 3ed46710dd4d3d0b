// The protocol's lines read back, and the rules an outside player's answer is held to.
#include "tools/arena/outside_player.h"
#include "tools/arena/protocol.h"

#include "game/record.h"

#include <gtest/gtest.h>

namespace {

TEST(Protocole, LitLesReponses) {
    struct TCas {
        const char* Ligne;
        bool Lue;
        TReponse R;
    };
    const TCas Cas[] = {
        {"play 3 2 4", true, {3, 2, 4, false}},
        {"  play\t3 pass \r", true, {3, -1, -1, true}},
        {"play 3 9 -9", true, {3, 9, -9, false}}, // read; the rules refuse it later
        {"", false, {}},
        {"play", false, {}},
        {"play 3", false, {}},
        {"play 3 2", false, {}},
        {"play 3 2 4 5", false, {}},
        {"play 3 pass 1", false, {}},
        {"play x 2 4", false, {}},
        {"play 3 2 4x", false, {}},
        {"play 3 passe", false, {}},
        {"move 3 2 4", false, {}},
        {"PLAY 3 2 4", false, {}},
    };
    for (const TCas& c : Cas) {
        SCOPED_TRACE(c.Ligne);
        const auto r = LitReponse(c.Ligne);
        ASSERT_EQ(r.has_value(), c.Lue);
        if (r) {
            EXPECT_EQ(r->De, c.R.De);
            EXPECT_EQ(r->Passe, c.R.Passe);
            EXPECT_EQ(r->x, c.R.x);
            EXPECT_EQ(r->y, c.R.y);
            EXPECT_EQ(LitReponse(LigneReponse(*r)).has_value(), true);
        }
    }
}

TEST(Protocole, LesCoupsSeRelisent) {
    for (const TCoupJoue& c : {TCoupJoue{ndD03, 5, 2, 4, false}, TCoupJoue{ndG18, 1, -1, -1, false}}) {
        const auto lu = LitCoup(LigneCoup(c));
        ASSERT_TRUE(lu) << LigneCoup(c);
        EXPECT_EQ(*lu, c);
    }
    for (const char* faux : {"move 0 5 2 4", "move 37 5 2 4", "move 3 7 2 4", "move 3 5 6 4", "move 3 5 2 -1",
                             "move 3 5 2", "move 3 5 pass 1", "go 3 5"})
        EXPECT_FALSE(LitCoup(faux)) << faux;
}

// Blitz: die 1 of the left player stopped on 3 at turn 1, then die 2 of the right player on 3
// after it went on (0, 0): row 0 and column 0 hold a 3.
TEST(Protocole, LesReponsesSontTenuesAuxRegles) {
    TPartie p(mjBlitz);
    p.Nouvelle(mjBlitz);
    p.Des[p.DeCrt]->Change(3);
    EXPECT_EQ(Illegalite(p, {1, 0, 0, false}), "");
    EXPECT_NE(Illegalite(p, {2, 0, 0, false}), "");  // not the die of the turn
    EXPECT_NE(Illegalite(p, {1, 6, 0, false}), "");  // off the board
    EXPECT_NE(Illegalite(p, {1, 0, -1, false}), ""); // off the board
    EXPECT_NE(Illegalite(p, {1, -1, -1, true}), ""); // a pass with open cells
    ASSERT_TRUE(RejoueCoup(p, {ndG01, 3, 0, 0, false}));
    ASSERT_TRUE(p.JoueurSuivant());
    p.Des[p.DeCrt]->Change(3);
    EXPECT_NE(Illegalite(p, {2, 0, 0, false}), ""); // taken
    EXPECT_NE(Illegalite(p, {2, 0, 4, false}), ""); // a 3 in its column
    EXPECT_NE(Illegalite(p, {2, 4, 0, false}), ""); // a 3 in its row
    EXPECT_EQ(Illegalite(p, {2, 1, 1, false}), "");

    // Master: the left player's waiting dice are the odd numbers.
    TPartie m(mjMaster);
    m.Nouvelle(mjMaster);
    EXPECT_EQ(Illegalite(m, {1, 0, 0, false}), "");
    EXPECT_EQ(Illegalite(m, {35, 2, 2, false}), "");
    EXPECT_NE(Illegalite(m, {2, 0, 0, false}), "");  // the opponent's
    EXPECT_NE(Illegalite(m, {0, 0, 0, false}), "");  // no such die
    EXPECT_NE(Illegalite(m, {37, 0, 0, false}), ""); // no such die
}

} // namespace
