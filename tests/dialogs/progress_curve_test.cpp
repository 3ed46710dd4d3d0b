// The person's progress beside the statistics: one mark a reviewed game of the mode, in the order
// played, the latest on the right, its level in its colour; a sentence before the first game; and
// the dialog showing the history kept, within the screen.
#include "tests/support/window_fixture.h"

#include "settings/results_history.h"
#include "ui/progress_curve.h"
#include "ui/statistics_dialog.h"

#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

namespace {

TEntreeHistorique Jouee(TModeJeu mode, int niveau, double perte, bool repris = false) {
    TEntreeHistorique e;
    e.Date = "2026-03-14 21:05";
    e.Mode = mode;
    e.Niveau = niveau;
    e.Marge = 3;
    e.CoupsRepris = repris;
    e.Bilan = TBilanPersonne{perte, 1};
    return e;
}

// Within what the smoothing of an edge changes.
bool Proche(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

TEntreeHistorique EnAttente(TModeJeu mode) {
    TEntreeHistorique e = Jouee(mode, 0, 0);
    e.Bilan.reset();
    e.EnAttente = TPartieFichier{};
    return e;
}

TEST(ProgressCurveTest, OneMarkPerGameInOrderTheLatestOnTheRight) {
    // Blitz games among Master ones and a game still waiting, each of another level than the last.
    THistorique h;
    const struct {
        int Niveau;
        double Perte;
        bool Repris;
    } blitz[] = {{0, 2.5, false}, {3, 0.8, false}, {1, 1.9, true}, {2, 1.2, false}, {0, 3.1, false}};
    for (const auto& [niveau, perte, repris] : blitz) {
        AjouteAHistorique(h, Jouee(mjMaster, 3, 9.0));
        AjouteAHistorique(h, Jouee(mjBlitz, niveau, perte, repris));
    }
    AjouteAHistorique(h, EnAttente(mjBlitz));

    TCourbeProgres courbe(mjBlitz);
    courbe.resize(TCourbeProgres::LargeurCourbe, TCourbeProgres::HauteurCourbe);
    courbe.Montre(h);
    EXPECT_EQ(courbe.TexteVide(), "");
    ASSERT_EQ(courbe.NbPoints(), static_cast<int>(std::size(blitz)));
    const QImage image = courbe.grab().toImage();
    for (int i = 0; i < courbe.NbPoints(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        EXPECT_EQ(courbe.PartieDuPoint(i).Numero, 2 * (i + 1)) << "the Blitz games in the order played";
        const QPoint p = courbe.Point(i).toPoint();
        EXPECT_NEAR(courbe.Point(i).y(), courbe.Hauteur(blitz[i].Perte), 1e-9);
        if (i > 0) {
            EXPECT_GT(courbe.Point(i).x(), courbe.Point(i - 1).x());
            EXPECT_EQ(courbe.Point(i).y() < courbe.Point(i - 1).y(), blitz[i].Perte > blitz[i - 1].Perte)
                << "a greater loss is higher";
        }
        // Its level's colour at its centre; hollow, black, when moves were taken back.
        const QColor attendue =
            blitz[i].Repris ? QColor(Qt::black) : TCourbeProgres::CouleurNiveau(blitz[i].Niveau);
        EXPECT_EQ(image.pixelColor(p), attendue);
        // Its edge, hollow or not, in its level's colour.
        bool bord = false;
        for (int dy = 2; dy <= 6 && !bord; ++dy)
            bord =
                Proche(image.pixelColor(p - QPoint(0, dy)), TCourbeProgres::CouleurNiveau(blitz[i].Niveau));
        EXPECT_TRUE(bord);
    }
    EXPECT_NEAR(courbe.Point(courbe.NbPoints() - 1).x(), courbe.width() - 10, 1) << "the latest on the right";
    // The levels are told apart by colour.
    for (int a = 0; a < NbNiveauxAutomate; ++a)
        for (int b = a + 1; b < NbNiveauxAutomate; ++b)
            EXPECT_NE(TCourbeProgres::CouleurNiveau(a), TCourbeProgres::CouleurNiveau(b));
}

// More games than the width keeps apart: the latest are drawn, the curve as wide as it is.
TEST(ProgressCurveTest, ManyGamesShowTheLatest) {
    THistorique h;
    for (int i = 0; i < 300; ++i)
        AjouteAHistorique(h, Jouee(mjMaster, i % 4, 1 + (i % 7) * 0.3));
    TCourbeProgres courbe(mjMaster);
    courbe.resize(TCourbeProgres::LargeurMinimale, TCourbeProgres::HauteurCourbe);
    courbe.Montre(h);
    const int n = courbe.NbPoints();
    EXPECT_GT(n, 10);
    EXPECT_LT(n, 300);
    EXPECT_EQ(courbe.PartieDuPoint(n - 1).Numero, 300);
    EXPECT_EQ(courbe.PartieDuPoint(0).Numero, 300 - n + 1);
    EXPECT_GE(courbe.Point(0).x(), 0);
    EXPECT_GE(courbe.Point(1).x() - courbe.Point(0).x(), 5) << "the marks stay apart";
}

// Before any reviewed game of the mode, a sentence takes the place of the plot.
TEST(ProgressCurveTest, ASentenceBeforeTheFirstGame) {
    TCourbeProgres courbe(mjMaster);
    courbe.resize(TCourbeProgres::LargeurCourbe, TCourbeProgres::HauteurCourbe);
    courbe.Montre({Jouee(mjBlitz, 0, 1)});
    EXPECT_EQ(courbe.NbPoints(), 0);
    EXPECT_EQ(courbe.TexteVide(),
              Texte("Jouez une partie contre l'ordinateur : vos progrès s'afficheront ici."));
    courbe.Montre({Jouee(mjBlitz, 0, 1), EnAttente(mjMaster)});
    EXPECT_EQ(courbe.TexteVide(),
              Texte("Votre partie est en cours d'analyse : son point s'affichera ici dans un instant."));
    // Drawn in words, not as an empty plot.
    const QImage image = courbe.grab().toImage();
    int claires = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            claires += image.pixelColor(x, y).lightness() > 100;
    EXPECT_GT(claires, 50);
}

// The menu's dialog draws the history kept beside each mode's table, and fits the screen.
TEST_F(FenetreTest, TheStatisticsDialogDrawsTheHistoryBesideTheTables) {
    THistorique h;
    for (int i = 0; i < 3; ++i)
        AjouteAHistorique(h, Jouee(mjBlitz, i, 1.5 - i * 0.2));
    ASSERT_TRUE(EcritHistorique(h));

    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFormStatistiques*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vu = true;
        EXPECT_EQ(d->Courbe(mjBlitz)->NbPoints(), 3);
        EXPECT_EQ(d->Courbe(mjMaster)->NbPoints(), 0);
        EXPECT_NE(d->Courbe(mjMaster)->TexteVide(), "");
        // Beside the tables, and whole on the screen.
        for (TModeJeu m : {mjBlitz, mjMaster}) {
            const QWidget* derniere = d->findChild<QLabel*>(QString("Case%1%2%3").arg(m).arg(3).arg(5));
            ASSERT_NE(derniere, nullptr);
            EXPECT_GT(d->Courbe(m)->mapTo(d, QPoint(0, 0)).x(),
                      derniere->mapTo(d, QPoint(derniere->width(), 0)).x());
            EXPECT_TRUE(d->Courbe(m)->isVisible());
        }
        EXPECT_TRUE(d->screen()->availableGeometry().contains(d->frameGeometry()));
        EXPECT_GE(d->Courbe(mjBlitz)->width(), TCourbeProgres::LargeurCourbe)
            << "not squeezed on a large screen";
        d->findChild<QPushButton*>("ButtonFermer")->click();
    });
    Declenche("MenuItemStatistiques");
    EXPECT_TRUE(vu);
}

} // namespace
