// The history of the person's results: a game finished against the computer enters it once, is
// reviewed in the background by the review's own search and budget, and a game whose review the
// program did not finish is reviewed at the next start. A game between two people stays out.
#include "tests/alone/alone_fixture.h"

#include "ai/analysis_search.h"
#include "settings/results_history.h"
#include "ui/history_review.h"
#include "ui/progress_curve.h"
#include "ui/statistics_dialog.h"

#include <QFile>

#include <cmath>
#include <random>

namespace {

// Keeps a whole review to a moment in every build.
constexpr TBudgetAnalyse BudgetRapide{20'000, 1};

class HistoryTest : public SeulTest, public testing::WithParamInterface<TModeJeu> {
public:
    // Plays at random to the verdict; the computer (Débutant) on the right unless `deuxPersonnes`.
    void JoueJusquAuVerdict(std::mt19937_64& alea) {
        for (int pas = 0; pas < 500 && !Finie(); ++pas)
            UnPas(alea);
        ASSERT_TRUE(Finie());
    }
    void ContreLOrdinateur() {
        Fenetre->MenuItemNiveau[0]->trigger();
        Partie->Jr[jDroite]->Automate = true;
    }
    int MargePersonne() const { return Partie->Score(jGauche) - Partie->Score(jDroite); }

    // The window built anew over the same data folder, as at the next start, reviewing within
    // the quick budget from the start.
    void Redemarre() {
        Fenetre->close();
        Fenetre.reset();
        Partie = std::make_unique<TPartie>(mjBlitz);
        CouleurJoueur = {cNoir, cBleu, cRouge};
        Fenetre = std::make_unique<TFormMain>();
        Fenetre->Automate->Delais = {0, 0, 0};
        Fenetre->BudgetRevue = BudgetRapide;
        Fenetre->show();
    }

    // The person's figures as the review itself gives them for the moves played, as the file keeps
    // them.
    static TBilanPersonne BilanAttendu(TModeJeu mode, const std::vector<TCoupJoue>& coups) {
        const std::atomic<bool> jamais{false};
        const TResultatAnalyse r = AnalysePartieAvec(BudgetRapide, mode, coups, jamais);
        EXPECT_TRUE(r.Analyse);
        TBilanPersonne b = r.Analyse ? BilanPersonne(*r.Analyse, jGauche) : TBilanPersonne{};
        b.PerteMoyenne = std::round(b.PerteMoyenne * 100) / 100;
        return b;
    }
};

// At its verdict the game is in the file with its moves, waiting; once its review is done its
// line holds the person's figures. The verdict taken back and shown again, or the game taken back
// past its verdict and finished again, is still one game, marked as taken back the second time.
TEST_P(HistoryTest, AGameAgainstTheComputerIsEnteredOnceAndReviewed) {
    ContreLOrdinateur();
    Fenetre->BudgetRevue = BudgetRapide;
    Nouvelle(GetParam());
    std::mt19937_64 alea(11);
    JoueJusquAuVerdict(alea);
    const std::vector<TCoupJoue> coups = Fenetre->Historique();

    // The answer of the review comes through the event loop, which has not run since the verdict.
    ASSERT_TRUE(Fenetre->RevueHistorique->EnCours());
    THistorique h = LitHistorique().Entrees;
    ASSERT_EQ(h.size(), 1u);
    ASSERT_TRUE(h[0].EnAttente);
    EXPECT_EQ(h[0].EnAttente->Coups, coups);
    EXPECT_FALSE(h[0].Bilan);

    QTRY_VERIFY(!Fenetre->RevueHistorique->EnCours());
    h = LitHistorique().Entrees;
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].Numero, 1);
    EXPECT_EQ(h[0].Mode, GetParam());
    EXPECT_EQ(h[0].Niveau, 0);
    EXPECT_EQ(h[0].Marge, MargePersonne());
    EXPECT_FALSE(h[0].CoupsRepris);
    EXPECT_FALSE(h[0].EnAttente);
    ASSERT_TRUE(h[0].Bilan);
    EXPECT_EQ(*h[0].Bilan, BilanAttendu(GetParam(), coups));
    EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(h[0].Date), "yyyy-MM-dd HH:mm").isValid());

    Declenche("MenuItemAnnuler");
    Declenche("MenuItemRetablir");
    ASSERT_TRUE(Finie());
    EXPECT_EQ(LitHistorique().Entrees, h) << "the same verdict shown again";

    Declenche("MenuItemAnnuler");
    ASSERT_FALSE(Finie());
    JoueJusquAuVerdict(alea);
    QTRY_VERIFY(!Fenetre->RevueHistorique->EnCours());
    THistorique repris = h;
    repris[0].CoupsRepris = true;
    EXPECT_EQ(LitHistorique().Entrees, repris) << "one game, taken back";

    // The next game is the next line.
    Nouvelle(GetParam());
    JoueJusquAuVerdict(alea);
    QTRY_VERIFY(!Fenetre->RevueHistorique->EnCours());
    h = LitHistorique().Entrees;
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].Numero, 2);
    EXPECT_EQ(h[1].Marge, MargePersonne());
    EXPECT_TRUE(h[1].Bilan);
}

INSTANTIATE_TEST_SUITE_P(Modes, HistoryTest, testing::Values(mjBlitz, mjMaster));

TEST_F(HistoryTest, AGameBetweenTwoPeopleIsNotEntered) {
    Fenetre->BudgetRevue = BudgetRapide;
    Nouvelle(mjMaster);
    std::mt19937_64 alea(12);
    JoueJusquAuVerdict(alea);
    EXPECT_FALSE(Fenetre->RevueHistorique->EnCours());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CheminHistorique())));
}

// The program closed before the review of the game ends: the game is still waiting in the file,
// and the next start reviews it; the figures are those the review would have given.
TEST_F(HistoryTest, AReviewCutShortByAClosingEndsAtTheNextStart) {
    ContreLOrdinateur();
    Nouvelle(mjBlitz);
    std::mt19937_64 alea(13);
    JoueJusquAuVerdict(alea);
    const std::vector<TCoupJoue> coups = Fenetre->Historique();
    const int marge = MargePersonne();
    ASSERT_TRUE(Fenetre->RevueHistorique->EnCours());

    Redemarre();
    // Nothing of the cut review reached the file, and the new start took the game up.
    THistorique h = LitHistorique().Entrees;
    ASSERT_EQ(h.size(), 1u);
    EXPECT_TRUE(h[0].EnAttente);
    EXPECT_TRUE(Fenetre->RevueHistorique->EnCours());

    Fenetre->RevueHistorique->Attend();
    EXPECT_FALSE(Fenetre->RevueHistorique->EnCours());
    h = LitHistorique().Entrees;
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].Marge, marge);
    EXPECT_FALSE(h[0].EnAttente);
    ASSERT_TRUE(h[0].Bilan);
    EXPECT_EQ(*h[0].Bilan, BilanAttendu(mjBlitz, coups));
}

// The statistics dialog open when the review ends draws the game's point at once.
TEST_F(HistoryTest, TheOpenDialogDrawsAGameOnceReviewed) {
    ContreLOrdinateur();
    Fenetre->BudgetRevue = BudgetRapide;
    Nouvelle(mjMaster);
    std::mt19937_64 alea(15);
    JoueJusquAuVerdict(alea);
    ASSERT_TRUE(Fenetre->RevueHistorique->EnCours());
    bool vu = false;
    QTimer::singleShot(0, Fenetre.get(), [&] {
        auto* d = qobject_cast<TFormStatistiques*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vu = true;
        EXPECT_EQ(d->Courbe(mjMaster)->NbPoints(), 0);
        EXPECT_TRUE(
            d->Courbe(mjMaster)->TexteVide().startsWith(Texte("Votre partie est en cours d'analyse")));
        Fenetre->RevueHistorique->Attend();
        EXPECT_EQ(d->Courbe(mjMaster)->NbPoints(), 1);
        EXPECT_EQ(d->Courbe(mjMaster)->TexteVide(), "");
        d->accept();
    });
    Declenche("MenuItemStatistiques");
    EXPECT_TRUE(vu);
}

// A damaged history is set aside at the start with its message, and the next game starts a fresh
// one.
TEST_F(HistoryTest, ADamagedHistoryIsToldAtTheStartAndAFreshOneStarts) {
    QFile fichier(QString::fromStdString(CheminHistorique()));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("dorvane-history 1\n1 hier blitz expert won +3 clean 1.00 0\n");
    fichier.close();
    {
        const Repondeur messages;
        Redemarre();
        QTRY_COMPARE(messages.Textes.size(), 1);
        EXPECT_TRUE(
            messages.Textes[0].startsWith(Texte("L'historique de vos parties était illisible (ligne 2")))
            << messages.Texte().toStdString();
        EXPECT_TRUE(QFile::exists(QString::fromStdString(CheminHistorique() + ".illisible")));
    }
    ContreLOrdinateur();
    Nouvelle(mjMaster);
    std::mt19937_64 alea(14);
    JoueJusquAuVerdict(alea);
    Fenetre->RevueHistorique->Attend();
    const THistorique h = LitHistorique().Entrees;
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].Numero, 1);
    EXPECT_TRUE(h[0].Bilan);
}

} // namespace
