// The review of a finished game in the window: offered once the game is over, its dialog shows
// the curve, the totals and the moves; a move chosen there is on the board with Expert's choice
// ringed, and closing the dialog gives the game back as it was. A cancelled review leaves
// nothing behind; an unfinished game is refused with its reason.
#include "tests/alone/alone_fixture.h"

#include "ai/analysis_words.h"
#include "settings/autosave.h"
#include "settings/statistics.h"
#include "ui/drawing.h"
#include "ui/review_curve.h"
#include "ui/review_dialog.h"
#include "ui/review_texts.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <random>

namespace {

// Budgets that keep a whole review to a moment in every build; the window's own is measured by
// the benchmark.
constexpr TBudgetAnalyse BudgetRapide{20'000, 1};
constexpr TBudgetAnalyse BudgetLent{400'000, 2};

class ReviewTest : public SeulTest, public testing::WithParamInterface<TModeJeu> {
public:
    // A game against the computer (Débutant, on the right) played to its verdict at random.
    void JoueUnePartie(TModeJeu mode, int graine) {
        Fenetre->MenuItemNiveau[0]->trigger();
        Partie->Jr[jDroite]->Automate = true;
        Nouvelle(mode);
        std::mt19937_64 alea(static_cast<std::uint64_t>(graine));
        for (int pas = 0; pas < 500 && !Finie(); ++pas) {
            EXPECT_FALSE(Actif("MenuItemAnalyser"));
            UnPas(alea);
        }
        ASSERT_TRUE(Finie());
    }

    // Opens the review and runs `dedans` on its dialog once it is up; returns what exec returned.
    int Analyse(const std::function<void(TFormAnalyse&)>& dedans) {
        int code = -1;
        QTimer::singleShot(0, Fenetre.get(), [&] {
            auto* d = qobject_cast<TFormAnalyse*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "no review dialog";
                return;
            }
            QObject::connect(d, &QDialog::finished, d, [&code](int r) { code = r; });
            dedans(*d);
        });
        Declenche("MenuItemAnalyser");
        return code;
    }

    QImage Plateau() { return Peint("PaintBoxGrille"); }
};

// Every move of the game can be shown: the position as it stood once that move was played, the
// die played dotted and Expert's cell ringed, the screen holding it; closing the dialog gives the
// game, the screen, the results and the game in progress back as they were.
TEST_P(ReviewTest, EachMoveIsShownAndTheGameComesBack) {
    JoueUnePartie(GetParam(), 5);
    ASSERT_TRUE(Actif("MenuItemAnalyser"));
    Fenetre->BudgetRevue = BudgetRapide;
    const Vue avant = Capture();
    const QImage plateau = Plateau();
    const auto historique = Fenetre->Historique();
    const TBilan compte = LitStatistiques()[GetParam()][0];
    ASSERT_EQ(compte.Jouees() + compte.AvecRetours, 1);

    const int code = Analyse([&](TFormAnalyse& d) {
        d.AttendLAnalyse();
        ASSERT_TRUE(d.Analyse());
        const TAnalyse& a = *d.Analyse();
        ASSERT_EQ(a.Coups.size(), historique.size());
        EXPECT_EQ(d.Liste()->topLevelItemCount(), NbTours);
        EXPECT_EQ(a.Coups.back().MargeGauche, Partie->Score(jGauche) - Partie->Score(jDroite));
        for (TIdJoueur j : {jGauche, jDroite})
            EXPECT_EQ(d.Bilan(j).toStdString(),
                      PhraseBilan(NomCouleur[CouleurJoueur[j]], a.Bilans[j], GetParam()));
        for (const int k : {0, 1, 17, NbTours - 1}) {
            const TAnalyseCoup& coup = a.Coups[static_cast<std::size_t>(k)];
            // Alternately from the list and from the curve, as a person would.
            if (k % 2 == 0) {
                d.Liste()->setCurrentItem(d.Liste()->topLevelItem(k));
            } else {
                QTest::mouseClick(d.Courbe(), Qt::LeftButton, Qt::NoModifier, d.Courbe()->Point(k).toPoint());
            }
            SCOPED_TRACE("move " + std::to_string(k + 1));
            EXPECT_EQ(d.CoupMontre(), k);
            EXPECT_EQ(d.Courbe()->Selection(), k);
            EXPECT_EQ(Partie->TrCrt, k + 1);
            EXPECT_EQ(Partie->PhCrt, phResultatPose);
            EXPECT_EQ(Fenetre->NbCoupsJoues(), static_cast<std::size_t>(k) + 1);
            if (!coup.Coup.Passe()) {
                EXPECT_EQ(Partie->Gr[coup.Coup.x][coup.Coup.y], coup.Coup.De);
            }
            if (!coup.Meilleur.Passe) {
                EXPECT_EQ(PixelCase(coup.Meilleur.x, coup.Meilleur.y, TailleCase / 2, HautAnneauIndice),
                          QColor(Qt::white))
                    << "Expert's cell is ringed";
            }
            EXPECT_EQ(EcartEcran(*Fenetre), "");
            EXPECT_FALSE(A().Occupe()) << "the computer waits";
        }
        d.accept();
    });
    EXPECT_EQ(code, QDialog::Accepted);
    EXPECT_FALSE(Fenetre->Revue.Active);
    EXPECT_EQ(Capture(), avant);
    EXPECT_EQ(Plateau(), plateau);
    EXPECT_EQ(EcartEcran(*Fenetre), "");
    EXPECT_EQ(Fenetre->Historique(), historique);
    EXPECT_TRUE(Actif("MenuItemAnalyser"));
    const TBilan apres = LitStatistiques()[GetParam()][0];
    EXPECT_EQ(apres.Jouees() + apres.AvecRetours, 1) << "counted once";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CheminPartieEnCours()))) << "no game in progress";

    Nouvelle(GetParam());
    EXPECT_FALSE(Actif("MenuItemAnalyser"));
}

// The area under the curve takes the colour of the player ahead, and an error is a dot in the
// colour of the player who made it.
TEST_P(ReviewTest, TheCurveIsDrawnInThePlayersColours) {
    JoueUnePartie(GetParam(), 7);
    Fenetre->BudgetRevue = BudgetRapide;
    Analyse([&](TFormAnalyse& d) {
        d.AttendLAnalyse();
        ASSERT_TRUE(d.Analyse());
        const TCourbeAnalyse& courbe = *d.Courbe();
        const QImage image = d.Courbe()->grab().toImage();
        // The translucent colour over the black, or over a line of the grid.
        const auto proche = [](QColor vu, QColor aire) {
            for (const QColor fond : {QColor(Qt::black), QColor(0x40, 0x40, 0x40)}) {
                const double a = aire.alphaF();
                const auto canal = [&](int c, int f) { return qRound(c * a + f * (1 - a)); };
                if (std::abs(vu.red() - canal(aire.red(), fond.red())) <= 3 &&
                    std::abs(vu.green() - canal(aire.green(), fond.green())) <= 3 &&
                    std::abs(vu.blue() - canal(aire.blue(), fond.blue())) <= 3)
                    return true;
            }
            return false;
        };
        int vus = 0;
        for (std::size_t i = 0; i < d.Analyse()->Coups.size(); ++i) {
            const TAnalyseCoup& k = d.Analyse()->Coups[i];
            const QPointF p = courbe.Point(static_cast<int>(i));
            if (k.Erreur()) {
                EXPECT_EQ(Pixel(image, qRound(p.x()), qRound(p.y())), Couleur(CouleurJoueur[k.Joueur]))
                    << "the error of move " << i + 1;
            }
            // Halfway between the curve and the even line, where the curve stays well away on
            // both sides, and off the turns' dotted lines.
            const double zero = courbe.Hauteur(0);
            const auto loin = [&](int j) {
                const QPointF q = courbe.Point(std::min(j, static_cast<int>(d.Analyse()->Coups.size()) - 1));
                return (q.y() - zero) * (p.y() - zero) > 0 &&
                       std::abs(q.y() - zero) >= 0.75 * std::abs(p.y() - zero);
            };
            if (std::abs(p.y() - zero) < 8 || (i + 1) % 6 == 0 || !loin(static_cast<int>(i) - 1) ||
                !loin(static_cast<int>(i) + 1))
                continue;
            const TIdJoueur devant = k.MargeGauche > 0 ? jGauche : jDroite;
            const QColor vu = Pixel(image, qRound(p.x()), qRound((p.y() + courbe.Hauteur(0)) / 2));
            EXPECT_TRUE(proche(vu, courbe.CouleurAire(devant)))
                << "move " << i + 1 << ": " << vu.name().toStdString() << " where " << Nom(devant)
                << " leads";
            ++vus;
        }
        EXPECT_GT(vus, 0);
        d.accept();
    });
}

// Cancelled while it runs, the review stops: no dialog, no search left, the game as it was.
TEST_P(ReviewTest, ACancelledReviewLeavesNothingBehind) {
    JoueUnePartie(GetParam(), 9);
    Fenetre->BudgetRevue = BudgetLent;
    const Vue avant = Capture();
    const int code = Analyse([&](TFormAnalyse& d) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.Progression()->value() >= 1; }, 600'000));
        EXPECT_TRUE(d.EnCours());
        d.findChild<QPushButton*>("ButtonAnnuler")->click();
        EXPECT_FALSE(d.EnCours());
        EXPECT_FALSE(d.Analyse());
    });
    EXPECT_EQ(code, QDialog::Rejected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(Fenetre->Revue.Active);
    EXPECT_EQ(Capture(), avant);
    EXPECT_EQ(EcartEcran(*Fenetre), "");
}

// The keyboard's cursor, left on the board from the game, is not drawn over a move of the review,
// beside its dot and ring; it comes back with the game.
TEST_P(ReviewTest, TheCursorGoesWhileAMoveIsShownAndComesBackWithTheGame) {
    JoueUnePartie(GetParam(), 11);
    Fenetre->BudgetRevue = BudgetRapide;
    Fenetre->CurseurVisible = true;
    Fenetre->xCurseur = 4;
    Fenetre->yCurseur = 2;
    const auto cadre = [&] { return PixelCase(4, 2, TailleCase / 2, 2) == QColor(Qt::white); };
    ASSERT_TRUE(cadre()) << "the cursor is drawn at the verdict";
    Analyse([&](TFormAnalyse& d) {
        d.AttendLAnalyse();
        ASSERT_TRUE(d.Analyse());
        for (const int k : {0, 20, NbTours - 1}) {
            d.ChoisitCoup(k);
            ASSERT_TRUE(Fenetre->Revue.Active);
            EXPECT_FALSE(cadre()) << "move " << k + 1;
            EXPECT_EQ(EcartEcran(*Fenetre), "");
        }
        d.accept();
    });
    EXPECT_FALSE(Fenetre->Revue.Active);
    EXPECT_TRUE(Fenetre->CurseurVisible);
    EXPECT_TRUE(cadre()) << "back with the game";
}

INSTANTIATE_TEST_SUITE_P(Modes, ReviewTest, testing::Values(mjBlitz, mjMaster));

// A game opened from a file is offered for review; an unfinished one is refused with its reason
// and the game stays as it was.
class ReviewRefusalTest : public SeulTest {};

// Refused before any window of the review opens, with how many moves the game lacks.
TEST_F(ReviewRefusalTest, AnUnfinishedGameIsRefusedWithItsReason) {
    Nouvelle(mjMaster);
    for (int tour = 0; tour < 5; ++tour)
        JoueTour();
    const QString chemin = QDir(Dossier.path()).filePath("cinq.dorvane");
    ASSERT_TRUE(Fenetre->EnregistrePartie(chemin));
    Nouvelle(mjMaster);
    ASSERT_TRUE(Fenetre->OuvrePartie(chemin));
    ASSERT_TRUE(Actif("MenuItemAnalyser"));
    const Vue avant = Capture();
    // Whatever shows while the refusal is up, and whether a review was ever made.
    int revuesVues = 0;
    QTimer guet;
    guet.setInterval(1);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            revuesVues += qobject_cast<TFormAnalyse*>(w) != nullptr;
    });
    guet.start();
    const Repondeur message;
    Declenche("MenuItemAnalyser");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !message.Textes.isEmpty() && !QApplication::activeModalWidget(); }, 60'000));
    guet.stop();
    EXPECT_EQ(message.Textes.size(), 1);
    EXPECT_EQ(message.Texte(), QString::fromUtf8("Cette partie ne peut pas être analysée.\n"
                                                 "La partie n'est pas terminée : il manque 31 coups (5 joués "
                                                 "sur 36)."));
    EXPECT_EQ(revuesVues, 0) << "a review window opened behind the refusal";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Capture(), avant);
}

// The words of the review.
TEST(ReviewTextsTest, PointsMovesAndSentences) {
    EXPECT_EQ(PointsAnalyse(9), "9");
    EXPECT_EQ(PointsAnalyse(2.54), "2,5");
    EXPECT_EQ(PointsAnalyse(-0.04), "0") << "no sign on what rounds to nothing";
    EXPECT_EQ(PointsAnalyse(-3.25, true), QString::fromUtf8("−3,3"));
    EXPECT_EQ(PointsAnalyse(1.96, true), "+2");
    EXPECT_EQ(NomCase(0, 0), "A1");
    EXPECT_EQ(NomCase(5, 3), "F4");
    EXPECT_EQ(TexteCoup(4, 2, 2), "4 en C3");
    EXPECT_EQ(TexteCoup(6, -1, -1), QString::fromUtf8("6 passé"));

    struct Cas {
        TBilanAnalyse Bilan;
        TModeJeu Mode;
        const char* Phrase;
    };
    for (const Cas& c : {
             Cas{{9, 2, 1, 12},
                 mjBlitz,
                 "Bleu a perdu 9 points par ses choix (2 erreurs, 1 imprécision) ; les dés lui en ont donné "
                 "12."},
             Cas{{1.5, 0, 1, -3.04},
                 mjBlitz,
                 "Bleu a perdu 1,5 point par ses choix (aucune erreur, 1 imprécision) ; les dés lui en ont "
                 "pris 3."},
             Cas{{0, 0, 0, -0.04},
                 mjBlitz,
                 "Bleu a perdu 0 point par ses choix (aucune erreur ni imprécision) ; les dés lui en ont "
                 "donné 0."},
             Cas{{4.25, 1, 0, 7},
                 mjMaster,
                 "Bleu a perdu 4,3 points par ses choix (1 erreur, aucune imprécision)."},
         })
        EXPECT_EQ(PhraseBilan("Bleu", c.Bilan, c.Mode), c.Phrase);

    TAnalyseCoup k;
    k.Coup = {ndG01, 3, 1, 4, true};
    k.ValeurJouee = 2;
    k.ValeurMeilleure = 7;
    k.Meilleur = {ndG01, 5, 0, false};
    k.Chance = -1.25;
    EXPECT_EQ(LigneAnalyse(k, 12, "Bleu", mjBlitz),
              (QStringList{"12", "Bleu", "3 en B5", "5,0", "erreur", "3 en F1", QString::fromUtf8("−1,3")}));
    // In Master the best move names its die, whose face is printed on it.
    const std::uint8_t face = FaceImprimee(ndG01);
    k.Coup.Face = face;
    k.Meilleur = {ndG01, 1, 4, false};
    k.ValeurMeilleure = 2;
    EXPECT_EQ(LigneAnalyse(k, 12, "Bleu", mjMaster), (QStringList{"12", "Bleu", QString("%1 en B5").arg(face),
                                                                  "0,0", "", QString::fromUtf8("le même")}));
    k.Meilleur = {ndG01, 2, 0, false};
    EXPECT_EQ(LigneAnalyse(k, 12, "Bleu", mjMaster)[caMeilleur], QString("%1 en C1").arg(face));

    // A loss is judged as it is shown: its label always agrees with the figure beside it. The
    // figures of a column all take one decimal.
    const struct {
        double Perte;
        const char* Ecrite;
        const char* Jugement;
    } pertes[] = {
        {1.45, "1,5", "imprécision"}, {1.5, "1,5", "imprécision"}, {1.44, "1,4", ""}, {3.95, "4,0", "erreur"},
        {3.94, "3,9", "imprécision"}, {4, "4,0", "erreur"},        {0.04, "0,0", ""}, {12, "12,0", "erreur"}};
    for (const auto& p : pertes) {
        SCOPED_TRACE(p.Perte);
        k.ValeurMeilleure = 0;
        k.ValeurJouee = -p.Perte;
        const QStringList ligne = LigneAnalyse(k, 3, "Rouge", mjBlitz);
        EXPECT_EQ(ligne[caPerte], QString::fromUtf8(p.Ecrite));
        EXPECT_EQ(ligne[caJugement], QString::fromUtf8(p.Jugement));
    }
    for (const auto& [chance, ecrite] :
         {std::pair{3.0, "+3,0"}, {2.94, "+2,9"}, {-0.04, "0,0"}, {-1.0, "−1,0"}}) {
        k.Chance = chance;
        EXPECT_EQ(LigneAnalyse(k, 3, "Rouge", mjBlitz)[caDes], QString::fromUtf8(ecrite));
    }
}

} // namespace
