// The computer at the table: whole games between two computers, a person's presses ignored
// during the computer's turn, searches cancelled by a new game, the close or the players
// dialog, and each turn thought afresh.
#include "tests/support/window_fixture.h"

#include "ai/analysis_search.h"
#include "ui/automaton_player.h"
#include "ui/drawing.h"
#include "ui/hint.h"
#include "ui/joueurs_f.h"

#include <QPushButton>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

namespace {

// A search the test holds: it answers only once released or cancelled, and notes which of the
// two ended it. Its answer is the greedy move, so that an answer played late would change the
// game. A search neither released nor cancelled gives up after a long while, so that a lost
// cancellation fails the test instead of hanging it.
class RechercheTenue {
public:
    TJoueurAutomate::TRecherche Fonction() {
        return [e = etat_](const TEtatJeu& etat, int, std::uint64_t graine, const std::atomic<bool>& annule) {
            std::unique_lock verrou(e->m);
            const int rang = ++e->Lancees;
            e->cv.notify_all();
            // The flag comes with no notification: it is looked at every millisecond.
            const auto limite = std::chrono::steady_clock::now() + Patience;
            while (!annule && e->Liberees < rang && std::chrono::steady_clock::now() < limite)
                e->cv.wait_for(verrou, std::chrono::milliseconds(1));
            e->Annulees += annule ? 1 : 0;
            ++e->Finies;
            return CoupGlouton(etat, graine);
        };
    }
    // Waits until n searches have started; false when they do not come.
    bool AttendLancees(int n) {
        std::unique_lock verrou(etat_->m);
        return etat_->cv.wait_for(verrou, Patience, [&] { return etat_->Lancees >= n; });
    }
    // Lets every search started so far answer, or every search from now on.
    void Libere(bool toutes = false) {
        const std::lock_guard verrou(etat_->m);
        etat_->Liberees = toutes ? INT_MAX : etat_->Lancees;
        etat_->cv.notify_all();
    }
    int Lancees() const { return Lit(&Etat::Lancees); }
    int Annulees() const { return Lit(&Etat::Annulees); }
    int Finies() const { return Lit(&Etat::Finies); }

private:
    static constexpr std::chrono::seconds Patience{10};
    struct Etat {
        std::mutex m;
        std::condition_variable cv;
        int Lancees = 0;  // searches started
        int Liberees = 0; // searches the test let answer, by rank
        int Annulees = 0; // searches ended by their cancel flag
        int Finies = 0;   // searches returned
    };
    int Lit(int Etat::*champ) const {
        const std::lock_guard verrou(etat_->m);
        return (*etat_).*champ;
    }
    std::shared_ptr<Etat> etat_ = std::make_shared<Etat>();
};

// Counts the answers of searches that reach the computer player (posted calls), and can act
// just before the first one is taken.
class Reponses : public QObject {
public:
    int Nombre = 0;
    std::function<void()> Avant;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall) {
            ++Nombre;
            if (auto avant = std::exchange(Avant, nullptr))
                avant();
        }
        return false;
    }
};

// Public throughout, so that tables of cases can drive the window from their lambdas.
class AutomatonTest : public FenetreTest {
public:
    void SetUp() override {
        FenetreTest::SetUp();
        CouleurJoueur = {cNoir, cBleu, cRouge};
        Fenetre->Automate->Delais = {0, 0, 0};
    }
    TJoueurAutomate& A() { return *Fenetre->Automate; }
    // Takes every step the computer has scheduled, as the timers would.
    void JoueTout() {
        for (int pas = 0; pas < 1000 && A().Occupe(); ++pas)
            A().ExecuteEnAttente();
    }
};

// The left player a computer whose searches the test holds.
class HeldSearchTest : public AutomatonTest {
public:
    void SetUp() override {
        AutomatonTest::SetUp();
        A().Recherche = Recherche.Fonction();
        A().installEventFilter(&Arrivees);
        Partie->Jr[jGauche]->Automate = true;
    }
    // What the window has queued runs, the answers of searches among it.
    static void Traite() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void RienJoue() const {
        for (int x = 0; x < TailleGrille; ++x)
            for (int y = 0; y < TailleGrille; ++y)
                EXPECT_EQ(Partie->Gr[x][y], ndIndefini) << x << "," << y;
        EXPECT_EQ(Partie->DeCrt, ndIndefini);
        EXPECT_EQ(Partie->PhCrt, phLanceDes);
        EXPECT_TRUE(Fenetre->Historique().empty());
    }
    // The game is left (new game or close) while the computer's search is running: the search
    // sees its flag, sends nothing back, and nothing of it is played.
    void QuittePendantLaRecherche(int lancees, const std::function<void()>& quitte) {
        ASSERT_TRUE(Recherche.AttendLancees(lancees));
        ASSERT_TRUE(A().Occupe());
        quitte();
        EXPECT_EQ(Recherche.Finies(), lancees);
        EXPECT_EQ(Recherche.Annulees(), lancees) << "the running search never saw its cancel";
        Traite();
        EXPECT_EQ(Arrivees.Nombre, 0) << "a cancelled search sent its answer";
        RienJoue();
    }
    // The game is left just as the search's answer arrives: the answer is sent, then the game
    // is left before the window takes it, and nothing of it is played.
    void QuitteQuandLaReponseArrive(int lancees, const std::function<void()>& quitte) {
        ASSERT_TRUE(Recherche.AttendLancees(lancees));
        ASSERT_TRUE(A().Occupe());
        bool quittee = false;
        Arrivees.Avant = [&] {
            quitte();
            quittee = true;
        };
        Recherche.Libere();
        ASSERT_TRUE(QTest::qWaitFor([&] { return quittee; }, 20000));
        EXPECT_EQ(Recherche.Finies(), lancees) << "the stale answer waited for a later search";
        Traite();
        RienJoue();
    }

    RechercheTenue Recherche;
    Reponses Arrivees;
};

class TwoComputersTest : public AutomatonTest, public testing::WithParamInterface<TModeJeu> {};

} // namespace

TEST_P(TwoComputersTest, PlayAWholeGameToTheVerdict) {
    Fenetre->NiveauAutomate = 0;
    Partie->Jr[jGauche]->Automate = true;
    Partie->Jr[jDroite]->Automate = true;
    Nouvelle(GetParam());
    JoueTout();
    EXPECT_EQ(Partie->TrCrt, 36);
    EXPECT_EQ(Partie->PhCrt, phResultatPose);
    EXPECT_EQ(Fenetre->EtatBouton(), ebIndefini);
    EXPECT_TRUE(Fenetre->stMsg[jGauche].startsWith("Partie terminée"));
    EXPECT_TRUE(Fenetre->stMsg[jDroite].startsWith("Partie terminée"));
    EXPECT_EQ(Partie->Compte(jGauche, cDRAJ) + Partie->Compte(jDroite, cDRAJ), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, TwoComputersTest, testing::Values(mjBlitz, mjMaster));

TEST_F(AutomatonTest, ComputerPlaysItsTurnAndWaitsForThePersonsOk) {
    Fenetre->NiveauAutomate = 2;
    Partie->Jr[jDroite]->Automate = true;
    Nouvelle(mjMaster);
    EXPECT_FALSE(A().Occupe()); // the left player is a person
    Clique("PaintBox1DRAJ", CentrePlace(3));
    Clique("PaintBoxGrille", CentreCase(2, 2));
    ASSERT_EQ(Fenetre->EtatBouton(), ebOK);
    Clique("PaintBoxAction", QPoint(32, 32));
    ASSERT_EQ(Partie->JrCrt, jDroite);
    EXPECT_TRUE(A().Occupe());

    // A person's presses on the board and the panels are not taken meanwhile.
    Clique("PaintBox2DRAJ", CentrePlace(1));
    EXPECT_EQ(Partie->DeCrt, ndIndefini);

    JoueTout();
    EXPECT_EQ(Partie->JrCrt, jDroite);
    EXPECT_EQ(Partie->PhCrt, phResultatPose);
    EXPECT_EQ(Fenetre->EtatBouton(), ebOK); // the person sees the result and presses OK
    EXPECT_FALSE(A().Occupe());
    Clique("PaintBoxAction", QPoint(32, 32));
    EXPECT_EQ(Partie->TrCrt, 3);
    EXPECT_EQ(Partie->JrCrt, jGauche);
}

TEST_F(AutomatonTest, ComputerStopsItsOwnRollInBlitz) {
    Fenetre->NiveauAutomate = 1;
    Partie->Jr[jGauche]->Automate = true;
    Nouvelle(mjBlitz);
    EXPECT_TRUE(Fenetre->TimerDe->isActive());
    Clique("PaintBoxAction", QPoint(32, 32)); // a person's STOP is not taken
    EXPECT_TRUE(Fenetre->TimerDe->isActive());
    JoueTout();
    EXPECT_FALSE(Fenetre->TimerDe->isActive());
    EXPECT_EQ(Partie->PhCrt, phResultatPose);
    EXPECT_EQ(Partie->Des[ndG01]->Etat, edPose);
}

// The level asked for in the menu is the level each search of the computer's receives; the hint
// is not the computer's move at any level but the review's best, by the review's search.
class LevelTest : public AutomatonTest, public testing::WithParamInterface<std::tuple<TModeJeu, int>> {
public:
    std::vector<int> Niveaux;
    void SetUp() override {
        AutomatonTest::SetUp();
        A().Recherche = [this](const TEtatJeu& etat, int niveau, std::uint64_t graine,
                               const std::atomic<bool>&) {
            Niveaux.push_back(niveau); // the search runs while the window waits for it
            return CoupGlouton(etat, graine);
        };
    }
};

TEST_P(LevelTest, TheChosenLevelReachesTheSearchAndTheHintIsTheReviews) {
    const auto [mode, niveau] = GetParam();
    Fenetre->MenuItemNiveau[niveau]->trigger();
    Partie->Jr[jGauche]->Automate = true;
    Nouvelle(mode);
    JoueTout();
    ASSERT_EQ(Partie->PhCrt, phResultatPose);
    ASSERT_FALSE(Niveaux.empty());
    EXPECT_EQ(Niveaux, std::vector<int>(Niveaux.size(), niveau));

    Niveaux.clear();
    Clique("PaintBoxAction", QPoint(32, 32));
    if (mode == mjBlitz)
        Clique("PaintBoxAction", QPoint(32, 32));
    Fenetre->BudgetRevue = {.PositionsMaster = 20'000, .ProfondeurBlitz = 1};
    Declenche("MenuItemIndice");
    Fenetre->Indice->AttendLaReponse();
    ASSERT_TRUE(Fenetre->Indice->Montre());
    EXPECT_TRUE(Niveaux.empty());
    const std::atomic<bool> jamais{false};
    const TCoupAutomate k = MeilleurCoupAnalyse(EtatDePartie(*Partie), jamais, Fenetre->BudgetRevue);
    EXPECT_EQ(Fenetre->Indice->De(), k.De);
    EXPECT_EQ((std::pair{Fenetre->Indice->x(), Fenetre->Indice->y()}), (std::pair{k.x, k.y}));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelTest,
                         testing::Combine(testing::Values(mjBlitz, mjMaster),
                                          testing::Range(0, NbNiveauxAutomate)));

// During the computer's turn its panel names it and its level, follows a level changed
// meanwhile, and its STOP is drawn faded, as a button that takes no press; a person's turn
// reads as it always has.
TEST_F(AutomatonTest, TheComputersTurnSaysWhoPlaysAndInvitesNoPress) {
    Fenetre->MenuItemNiveau[3]->trigger();
    Partie->Jr[jGauche]->Automate = true;
    Nouvelle(mjBlitz);
    EXPECT_EQ(Fenetre->stMsg[jGauche],
              Texte("C'est à Bleu de jouer !\rL'ordinateur (Expert)\rjoue son tour..."));
    const QImage faded = Composant("PaintBoxAction")->grab().toImage();
    Fenetre->MenuItemNiveau[0]->trigger();
    EXPECT_EQ(Fenetre->stMsg[jGauche],
              Texte("C'est à Bleu de jouer !\rL'ordinateur (Débutant)\rjoue son tour..."));
    JoueTout();
    Clique("PaintBoxAction", QPoint(32, 32));
    ASSERT_EQ(Fenetre->EtatBouton(), ebStop);
    EXPECT_EQ(Fenetre->stMsg[jDroite], QString::asprintf(InviteMode[mjBlitz], "Rouge"));
    const QImage stop = Composant("PaintBoxAction")->grab().toImage();
    // Faded, the button is far nearer the grey behind it than the one a person presses.
    const QColor gris = Couleur(cGris);
    const auto ecart = [&](const QImage& image) {
        long somme = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                somme += std::abs(c.red() - gris.red()) + std::abs(c.green() - gris.green()) +
                         std::abs(c.blue() - gris.blue());
            }
        return somme;
    };
    EXPECT_LT(ecart(faded) * 2, ecart(stop));
}

namespace {

class ComputerDieTest : public AutomatonTest, public testing::WithParamInterface<TModeJeu> {};

} // namespace

// Once its die is stopped or picked, and until it is down, the computer's panel keeps saying that
// it plays, following a level changed meanwhile: the place text asks a person. Made a person
// there, the player is asked to place his die.
TEST_P(ComputerDieTest, ItsInvitationStaysUntilItsDieIsDown) {
    Partie->Jr[jGauche]->Automate = true;
    Nouvelle(GetParam());
    const auto invitation = [](const char* niveau) {
        return QString::asprintf(InviteAutomate, "Bleu", niveau);
    };
    int vus = 0;
    for (int pas = 0; pas < 10 && Partie->PhCrt != phResultatPose; ++pas) {
        A().ExecuteEnAttente();
        if (Partie->PhCrt != phPoseDe)
            continue;
        SCOPED_TRACE("step " + std::to_string(pas));
        EXPECT_EQ(Fenetre->stMsg[jGauche], invitation(NomNiveau[Fenetre->NiveauAutomate]));
        Fenetre->MenuItemNiveau[vus % 2 == 0 ? 3 : 2]->trigger();
        EXPECT_EQ(Fenetre->stMsg[jGauche], invitation(vus % 2 == 0 ? "Expert" : "Confirmé"));
        EXPECT_EQ(EcartEcran(*Fenetre), "");
        ++vus;
    }
    EXPECT_GT(vus, 0) << "the computer's die was never in hand before it was placed";
    EXPECT_EQ(Partie->PhCrt, phResultatPose);

    Partie->Jr[jDroite]->Automate = true;
    Clique("PaintBoxAction", QPoint(32, 32));
    while (Partie->PhCrt != phPoseDe && A().Occupe())
        A().ExecuteEnAttente();
    ASSERT_EQ(Partie->PhCrt, phPoseDe);
    ASSERT_EQ(Fenetre->stMsg[jDroite],
              QString::asprintf(InviteAutomate, "Rouge", NomNiveau[Fenetre->NiveauAutomate]));
    QTimer::singleShot(0, [] {
        if (auto* dialogue = QApplication::activeModalWidget()) {
            auto* personne = dialogue->findChild<TPaintBox*>("PaintBoxDA");
            QTest::mouseClick(personne, Qt::LeftButton, Qt::NoModifier, personne->rect().center());
            QTest::mouseClick(dialogue->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        }
    });
    Declenche("MenuItemJoueurs");
    EXPECT_FALSE(Partie->Jr[jDroite]->Automate);
    EXPECT_EQ(Fenetre->stMsg[jDroite], Texte(TextePlacez));
}

INSTANTIATE_TEST_SUITE_P(Modes, ComputerDieTest, testing::Values(mjBlitz, mjMaster));

// In mode Master the computer to move thinks from the start of the turn; a new game drops its
// search whether it is still running or its answer is on the way, and the new game's own
// search starts.
TEST_F(HeldSearchTest, NewGameCancelsASearchAndNothingOfItIsPlayed) {
    const auto nouvelle = [this] { Nouvelle(mjMaster); };
    nouvelle();
    QuittePendantLaRecherche(1, nouvelle);
    QuitteQuandLaReponseArrive(2, nouvelle);
    EXPECT_TRUE(Recherche.AttendLancees(3));
    EXPECT_TRUE(A().Occupe());
}

TEST_F(HeldSearchTest, ClosingDuringASearchEndsCleanly) {
    const auto ferme = [this] { Fenetre->close(); };
    Nouvelle(mjMaster);
    QuittePendantLaRecherche(1, ferme);
    EXPECT_FALSE(A().Occupe());

    Fenetre->show();
    Nouvelle(mjMaster);
    QuitteQuandLaReponseArrive(2, ferme);
    EXPECT_FALSE(A().Occupe());
    EXPECT_EQ(Recherche.Lancees(), 2);
}

// The computer does not play behind the players dialog: its search is dropped when the dialog
// opens and started afresh when it closes.
TEST_F(HeldSearchTest, ThePlayersDialogPausesTheComputer) {
    Nouvelle(mjMaster);
    ASSERT_TRUE(Recherche.AttendLancees(1));
    bool ouvert = false;
    QTimer::singleShot(0, Fenetre.get(), [&] {
        auto* dialogue = Fenetre->findChild<TFormJoueurs*>();
        ASSERT_NE(dialogue, nullptr);
        ouvert = true;
        EXPECT_EQ(Recherche.Annulees(), 1);
        EXPECT_FALSE(A().Occupe());
        Traite();
        RienJoue();
        dialogue->reject();
    });
    Fenetre->MenuItemJoueursClick();
    EXPECT_TRUE(ouvert);
    EXPECT_TRUE(Recherche.AttendLancees(2));
    EXPECT_TRUE(A().Occupe());
}

// While the computer has its die in hand, neither a press on the board nor Enter on the
// keyboard's cursor places it: nothing of the game or the screen changes.
TEST_F(HeldSearchTest, PressesDuringTheComputersPlacementAreIgnored) {
    struct {
        TModeJeu Mode;
        std::function<void(HeldSearchTest&)> JusquALaPose;
    } const modes[] = {
        // Blitz: the computer stopped its die and thinks where to put it.
        {mjBlitz, [](HeldSearchTest& t) { t.A().ExecuteEnAttente(); }},
        // Master: the computer picked its die and shows it before placing it.
        {mjMaster,
         [](HeldSearchTest& t) {
             ASSERT_TRUE(t.Recherche.AttendLancees(2));
             t.Recherche.Libere();
             t.A().ExecuteEnAttente();
             t.A().ExecuteEnAttente();
         }},
    };
    const std::function<void(HeldSearchTest&, Cellule)> presses[] = {
        [](HeldSearchTest& t, Cellule c) { t.ChoisitCase(c); },
        [](HeldSearchTest& t, Cellule c) {
            t.Fenetre->CurseurVisible = true;
            t.Fenetre->xCurseur = c.x;
            t.Fenetre->yCurseur = c.y;
            QTest::keyClick(t.Fenetre.get(), Qt::Key_Return);
            t.Fenetre->CurseurVisible = false;
        },
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(testing::Message() << mode.Mode);
        Nouvelle(mode.Mode);
        mode.JusquALaPose(*this);
        ASSERT_EQ(Partie->PhCrt, phPoseDe);
        ASSERT_TRUE(A().JoueLeTour());
        const auto marquees = CasesMarquees();
        ASSERT_FALSE(marquees.empty());
        for (const auto& presse : presses) {
            const Instantane avant = Photo();
            presse(*this, marquees.back());
            EXPECT_TRUE(Photo() == avant);
            EXPECT_TRUE(A().Occupe());
        }
    }
}

// The move found for a turn is played at that turn only: a later turn of the computer, even
// with the old cell free and open again, is thought afresh.
TEST_F(HeldSearchTest, AMoveFoundForAnEarlierTurnIsNotPlayedAgain) {
    Recherche.Libere(true);
    Nouvelle(mjBlitz);
    JoueTout();
    ASSERT_EQ(Partie->PhCrt, phResultatPose);
    ASSERT_EQ(Recherche.Lancees(), 1);
    const TDe& premier = *Partie->Des[Partie->DeCrt];
    const Cellule ancienne{premier.x, premier.y};
    Ok();
    JoueTour(); // the person's turn
    ASSERT_EQ(Partie->TrCrt, 3);

    // The computer's first die is taken away, as a capture would, and its next die shows a
    // face that may go on the freed cell.
    Partie->Gr[ancienne.x][ancienne.y] = ndIndefini;
    Partie->Des[premier.Id]->Etat = edCapture;
    Partie->Des[premier.Id]->Vq = jDroite;
    TDe& de = *Partie->Des[Partie->DeCrt];
    for (int face = 1; face <= NbFaces && !Partie->EstJouable(de.Id, ancienne.x, ancienne.y); ++face)
        de.Change(static_cast<std::uint8_t>(face));
    ASSERT_TRUE(Partie->EstJouable(de.Id, ancienne.x, ancienne.y));

    JoueTout();
    EXPECT_EQ(Partie->PhCrt, phResultatPose);
    EXPECT_EQ(Recherche.Lancees(), 2) << "the turn's move was not searched";
}

namespace {

// Closed by cancel, the players dialog gives the turn back to the computer; made a person there,
// the left player is left to play his turn himself.
class DialogDuringASearchTest : public AutomatonTest, public testing::WithParamInterface<bool> {};

} // namespace

TEST_P(DialogDuringASearchTest, StopsTheSearchWhileShownAndResumesAsTheTypeSays) {
    const bool devientPersonne = GetParam();
    Fenetre->NiveauAutomate = 3;
    Partie->Jr[jGauche]->Automate = true;
    Nouvelle(mjMaster);
    ASSERT_TRUE(A().Occupe());
    bool occupeDerriere = true;
    QTimer::singleShot(0, [&] {
        occupeDerriere = A().Occupe();
        auto* dialogue = QApplication::activeModalWidget();
        if (!dialogue)
            return;
        if (devientPersonne) {
            auto* personne = dialogue->findChild<TPaintBox*>("PaintBoxGA");
            QTest::mouseClick(personne, Qt::LeftButton, Qt::NoModifier, personne->rect().center());
            QTest::mouseClick(dialogue->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        } else {
            dialogue->close();
        }
    });
    Declenche("MenuItemJoueurs");
    EXPECT_FALSE(occupeDerriere);
    EXPECT_EQ(Partie->DeCrt, ndIndefini);
    EXPECT_EQ(A().Occupe(), !devientPersonne);
    JoueTout();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(Partie->PhCrt, devientPersonne ? phLanceDes : phResultatPose);
    EXPECT_EQ(Partie->DeCrt == ndIndefini, devientPersonne);
}

INSTANTIATE_TEST_SUITE_P(CancelOrPerson, DialogDuringASearchTest, testing::Values(false, true));
