// What the table reports of a finished game for the results against the computer: each game
// once, a game with moves taken back counted apart, and a game counted clean whose moves were
// taken back and which was played to its verdict again reported once more, so that it moves
// among the games with moves taken back.
#include "game/table.h"

#include <gtest/gtest.h>

namespace {

// A person on the left against the computer on the right, in Master: each turn picks the first
// waiting die and puts it on the first open cell.
class TableResultsTest : public testing::Test {
protected:
    void SetUp() override {
        P.Jr[jDroite]->Automate = true;
        T.Nouvelle(mjMaster);
    }
    // One step of the turn: the die picked, placed, or OK.
    void Pas() {
        switch (T.Moment()) {
        case mtDeLance:
            for (int d = ndG01; d <= NbDes; ++d)
                if (P.Des[d]->Jr == P.JrCrt && P.Des[d]->Etat == edEnAttente) {
                    T.ChoisitDe(static_cast<TNumDe>(d));
                    return;
                }
            return;
        case mtDePris:
            for (int i = 0; i < TailleGrille * TailleGrille; ++i)
                if (P.Jouable[i / TailleGrille][i % TailleGrille]) {
                    T.Pose(i / TailleGrille, i % TailleGrille);
                    return;
                }
            return;
        default:
            T.Ok();
            return;
        }
    }
    void JoueJusquAuVerdict() {
        for (int pas = 0; pas < 4 * NbTours && !T.Finie(); ++pas)
            Pas();
        ASSERT_TRUE(T.Finie());
    }

    TPartie P{mjMaster};
    TTable T{P};
};

TEST_F(TableResultsTest, ACleanGameTakenBackAndFinishedAgainIsReportedOnceMore) {
    JoueJusquAuVerdict();
    const std::optional<TFinDePartie> fin = T.FinACompter();
    ASSERT_TRUE(fin.has_value());
    EXPECT_FALSE(fin->CoupsRepris);
    EXPECT_FALSE(fin->Averti);
    EXPECT_FALSE(fin->Reprise);
    EXPECT_EQ(fin->Scores[jGauche], P.Score(jGauche));
    EXPECT_FALSE(T.FinACompter().has_value()) << "once";

    ASSERT_TRUE(T.Annule());
    EXPECT_FALSE(T.FinACompter().has_value()) << "nothing before its verdict again";
    JoueJusquAuVerdict();
    const std::optional<TFinDePartie> reprise = T.FinACompter();
    ASSERT_TRUE(reprise.has_value());
    EXPECT_TRUE(reprise->Reprise);
    EXPECT_TRUE(reprise->CoupsRepris);
    EXPECT_FALSE(T.FinACompter().has_value());

    // Moved once: another take-back and verdict report nothing.
    ASSERT_TRUE(T.Annule());
    JoueJusquAuVerdict();
    EXPECT_FALSE(T.FinACompter().has_value());
}

// The verdict taken back and given again by redo is the same game; a verdict reached in play
// after that take-back moves it.
TEST_F(TableResultsTest, RedoneToItsVerdictAGameStaysAsCounted) {
    JoueJusquAuVerdict();
    ASSERT_TRUE(T.FinACompter().has_value());
    ASSERT_TRUE(T.Annule());
    ASSERT_TRUE(T.Retablit());
    ASSERT_TRUE(T.Finie());
    EXPECT_FALSE(T.FinACompter().has_value());
    ASSERT_TRUE(T.Annule());
    JoueJusquAuVerdict();
    const std::optional<TFinDePartie> reprise = T.FinACompter();
    ASSERT_TRUE(reprise.has_value());
    EXPECT_TRUE(reprise->Reprise);
}

TEST_F(TableResultsTest, AGameCountedWithMovesTakenBackIsNotReportedAgain) {
    while (T.NbCoupsJoues() < 4)
        Pas();
    ASSERT_TRUE(T.Annule());
    JoueJusquAuVerdict();
    const std::optional<TFinDePartie> fin = T.FinACompter();
    ASSERT_TRUE(fin.has_value());
    EXPECT_TRUE(fin->CoupsRepris);
    EXPECT_FALSE(fin->Reprise);
    ASSERT_TRUE(T.Annule());
    JoueJusquAuVerdict();
    EXPECT_FALSE(T.FinACompter().has_value());
}

// A warning marks the game for the results from the moment it is shown: through an undo, into
// its file and back, and not into the next game. Taken back and finished again, a warned game
// is not reported again: it never was among the clean ones.
TEST_F(TableResultsTest, AWarnedGameIsReportedSoOnceAndKeepsItsMark) {
    while (T.NbCoupsJoues() < 3)
        Pas();
    EXPECT_FALSE(T.Averti());
    EXPECT_FALSE(T.Fichier().Averti);
    T.MarqueAvertissement();
    const TPartieFichier f = T.Fichier();
    EXPECT_TRUE(f.Averti);
    T.Nouvelle(mjMaster);
    EXPECT_FALSE(T.Averti());
    ASSERT_TRUE(T.Charge(f, true));
    EXPECT_TRUE(T.Averti()) << "the file keeps the mark";
    JoueJusquAuVerdict();
    const std::optional<TFinDePartie> fin = T.FinACompter();
    ASSERT_TRUE(fin.has_value());
    EXPECT_TRUE(fin->Averti);
    EXPECT_FALSE(fin->CoupsRepris);
    EXPECT_FALSE(fin->Reprise);
    ASSERT_TRUE(T.Annule());
    EXPECT_TRUE(T.Averti()) << "undo keeps the mark";
    JoueJusquAuVerdict();
    EXPECT_FALSE(T.FinACompter().has_value());
}

// A new game, or a game read, starts with nothing counted.
TEST_F(TableResultsTest, ANewGameStartsWithNothingCounted) {
    JoueJusquAuVerdict();
    ASSERT_TRUE(T.FinACompter().has_value());
    ASSERT_TRUE(T.Annule());
    const TPartieFichier lue = T.Fichier();
    T.Nouvelle(mjMaster);
    JoueJusquAuVerdict();
    std::optional<TFinDePartie> fin = T.FinACompter();
    ASSERT_TRUE(fin.has_value());
    EXPECT_FALSE(fin->Reprise);
    EXPECT_FALSE(fin->CoupsRepris);

    ASSERT_TRUE(T.Charge(lue, true));
    JoueJusquAuVerdict();
    fin = T.FinACompter();
    ASSERT_TRUE(fin.has_value());
    EXPECT_FALSE(fin->Reprise);
    EXPECT_TRUE(fin->CoupsRepris) << "the file says that moves were taken back";
}

} // namespace
