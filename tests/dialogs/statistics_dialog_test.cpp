// The results against the computer as the dialog shows them, from the menu, and cleared by its
// button once the player confirms.
#include "tests/support/window_fixture.h"

#include "settings/statistics.h"
#include "ui/statistics_dialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <tuple>

namespace {

TEST(StatisticsLineTest, ShowsCountsMeanMarginAndBestWin) {
    TBilan b;
    EXPECT_EQ(LigneDeBilan(b), (QStringList{"0", "0", "0", Texte("–"), Texte("–"), "0", "0"}));
    b.Gagnees = 2;
    b.Perdues = 1;
    b.SommeMarges = 2 * 10 - 7;
    b.MeilleureVictoire = 12;
    b.AvecRetours = 3;
    b.AvecAvertissements = 4;
    EXPECT_EQ(LigneDeBilan(b), (QStringList{"2", "1", "0", "+4,3", "+12", "3", "4"}));
    // The mean margin in French, as the review writes points: a comma, the typographic minus,
    // one decimal always, and no sign on what rounds to nothing.
    for (const auto& [somme, jouees, attendue] :
         {std::tuple{-9LL, 3, "−3,0"}, std::tuple{-3LL, 3, "−1,0"}, std::tuple{-1LL, 30, "0,0"},
          std::tuple{1LL, 30, "0,0"}, std::tuple{-2LL, 40, "−0,1"}, std::tuple{0LL, 1, "0,0"}}) {
        TBilan m;
        m.Perdues = jouees;
        m.SommeMarges = somme;
        EXPECT_EQ(LigneDeBilan(m)[3], Texte(attendue)) << somme << "/" << jouees;
    }
}

TEST_F(FenetreTest, TheMenuShowsTheResultsKeptAndClearingEmptiesThem) {
    TResultats r{};
    CompteResultat(r, mjMaster, 3, 40, 31, false);
    CompteResultat(r, mjBlitz, 0, 20, 25, true);
    ASSERT_TRUE(EcritStatistiques(r));

    QStringList cases;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFormStatistiques*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->AvertissementsMontres()) << "no warned game: the table as it always was";
        EXPECT_EQ(d->findChild<QLabel*>("LabelNote")->text(),
                  Texte("Les parties où des coups ont été repris sont comptées à part."));
        for (int c = 0; c < 6; ++c)
            cases << d->Case(mjMaster, 3, c);
        cases << d->Case(mjBlitz, 0, 5);
        // The clear button asks first; its answer is given as soon as the question shows.
        QTimer::singleShot(0, [] {
            if (auto* q = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                q->button(QMessageBox::Yes)->click();
        });
        d->findChild<QPushButton*>("ButtonEffacer")->click();
        cases << d->Case(mjMaster, 3, 0);
        d->findChild<QPushButton*>("ButtonFermer")->click();
    });
    Declenche("MenuItemStatistiques");
    EXPECT_EQ(cases, (QStringList{"1", "0", "0", "+9,0", "+9", "0", "1", "0"}));
    EXPECT_EQ(LitStatistiques(), TResultats{});
}

// Once a warned game counts, its column shows in both modes' tables and the note says why it is
// apart; cleared, the table is as it always was.
TEST_F(FenetreTest, TheColumnOfWarnedGamesShowsOnceOneCounts) {
    TResultats r{};
    CompteResultat(r, mjBlitz, 2, 40, 31, false, true);
    ASSERT_TRUE(EcritStatistiques(r));
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFormStatistiques*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->AvertissementsMontres());
        EXPECT_EQ(d->Case(mjBlitz, 2, 6), "1");
        EXPECT_EQ(d->Case(mjBlitz, 2, 0), "0") << "not among the clean results";
        EXPECT_EQ(d->Case(mjMaster, 2, 6), "0");
        EXPECT_EQ(d->findChild<QLabel*>("LabelNote")->text(),
                  Texte("Les parties où des coups ont été repris, et celles où un avertissement a été "
                        "donné, sont comptées à part."));
        QTimer::singleShot(0, [] {
            if (auto* q = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                q->button(QMessageBox::Yes)->click();
        });
        d->findChild<QPushButton*>("ButtonEffacer")->click();
        EXPECT_FALSE(d->AvertissementsMontres());
        vu = true;
        d->findChild<QPushButton*>("ButtonFermer")->click();
    });
    Declenche("MenuItemStatistiques");
    EXPECT_TRUE(vu);
}

} // namespace
