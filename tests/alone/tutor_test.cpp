// The tutor: with the option on, a person about to place his die where the review would call it an
// error is asked first, the better cell ringed; « Choisir une autre case » (or Escape, or Enter)
// leaves his die in hand and the board as it was, « Jouer quand même » places it; a smaller loss,
// the option off or the computer is never asked. A placement made before the verdict waits for it
// under a busy cursor, and is dropped with the search by undo or a new game. A warned game keeps
// its mark across a restart and counts apart in the results.
#include "tests/alone/alone_fixture.h"

#include "ai/analysis_words.h"
#include "game/cell_name.h"
#include "game/game_file.h"
#include "settings/autosave.h"
#include "settings/statistics.h"
#include "ui/tutor.h"

#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const std::atomic<bool> Jamais{false};

// Searches short enough for a test; the tutor reads the window's, as the review and the hint do.
constexpr TBudgetAnalyse BudgetRapide{20'000, 1};

// While it lives, answers the tutor's question as soon as it shows with `reponse` (a button's name,
// or a key), after `pendant` has looked at the window; other message boxes are accepted. Keeps the
// questions' texts.
class Questionneur {
public:
    explicit Questionneur(std::function<void(QMessageBox&)> reponse, std::function<void()> pendant = {})
        : reponse_(std::move(reponse)), pendant_(std::move(pendant)) {
        minuteur_.setInterval(1);
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (box->objectName() != "QuestionTuteur") {
                box->accept();
                return;
            }
            Textes << box->text();
            if (pendant_)
                pendant_();
            reponse_(*box);
        });
        minuteur_.start();
    }
    static std::function<void(QMessageBox&)> Bouton(const char* nom) {
        return [nom](QMessageBox& box) { box.findChild<QPushButton*>(nom)->click(); };
    }
    static std::function<void(QMessageBox&)> Touche(Qt::Key touche) {
        return [touche](QMessageBox& box) { QTest::keyClick(&box, touche); };
    }
    QStringList Textes;

private:
    std::function<void(QMessageBox&)> reponse_;
    std::function<void()> pendant_;
    QTimer minuteur_;
};

struct CaseJugee {
    Cellule Case;
    TJugementCoup Jugement;
};

class TutorTest : public SeulTest {
public:
    void SetUp() override {
        SeulTest::SetUp();
        Fenetre->BudgetRevue = BudgetRapide;
    }
    TTuteur& T() { return *Fenetre->Tuteur; }
    void Avertir(bool oui) {
        if (Composant<QAction>("MenuItemAvertir")->isChecked() != oui)
            Declenche("MenuItemAvertir");
    }
    bool Occupe() const { return Fenetre->cursor().shape() == Qt::BusyCursor; }
    bool AnneauSur(Cellule c) {
        return PixelCase(c.x, c.y, TailleCase / 2, HautAnneauIndice) == QColor(Qt::white);
    }

    // The person's choice opened: the die stopped in Blitz, the first waiting die picked in Master.
    void OuvreChoix() {
        if (Partie->FMode == mjBlitz) {
            Roule();
            Stop();
        } else {
            ChoisitPlace(Partie->JrCrt, 1);
        }
    }
    // The review's verdict on every open cell for the die in hand, by the judging function itself.
    static std::vector<CaseJugee> Verdicts() {
        const TEtatJeu e = EtatDePartie(*Partie);
        std::vector<CaseJugee> v;
        for (const Cellule c : CasesMarquees()) {
            const TCoupJoue coup{Partie->DeCrt, Partie->Des[Partie->DeCrt]->FFace,
                                 static_cast<std::int8_t>(c.x), static_cast<std::int8_t>(c.y)};
            v.push_back({c, JugeCoup(e, coup, Jamais, BudgetRapide)});
        }
        return v;
    }
    // Plays the first open cell turn after turn, the option off, until the die in hand has a cell
    // that is an error; then the error (the worst) and the cell of least loss short of an error,
    // preferring one that still loses something.
    std::pair<CaseJugee, CaseJugee> ChercheErreur() {
        for (int tour = 0; tour < NbTours; ++tour) {
            OuvreChoix();
            if (Partie->PhCrt != phPoseDe) {
                Ok();
                continue;
            }
            const std::vector<CaseJugee> v = Verdicts();
            std::optional<CaseJugee> erreur, moindre;
            for (const CaseJugee& k : v) {
                EXPECT_TRUE(k.Jugement.Juge);
                if (k.Jugement.Erreur()) {
                    if (!erreur || k.Jugement.Perte() > erreur->Jugement.Perte())
                        erreur = k;
                } else if (!moindre || (moindre->Jugement.Perte() == 0 && k.Jugement.Perte() > 0)) {
                    moindre = k;
                }
            }
            if (erreur && moindre)
                return {*erreur, *moindre};
            ChoisitCase(CasesMarquees().front());
            Ok();
        }
        ADD_FAILURE() << "no turn offers an error";
        return {};
    }
    // A placement as a person makes it: a press on the cell, or the keyboard's cursor there and Enter.
    void Place(Cellule c, bool clavier) {
        if (!clavier) {
            ChoisitCase(c);
            return;
        }
        Fenetre->CurseurVisible = true;
        Fenetre->xCurseur = c.x;
        Fenetre->yCurseur = c.y;
        Touche(Qt::Key_Return);
    }
    // The question as the tutor words it: the loss as the review shows it, and Expert's cell.
    static QString Debut(const TJugementCoup& j) {
        return Texte("Ce coup vous coûterait environ %1 %2.\n")
            .arg(QString::fromStdString(PointsEnMots(j.Perte())),
                 QString::fromStdString(MotPoints(j.Perte())));
    }
    static QString CaseDe(const TJugementCoup& j) {
        return QString::fromStdString(NomDeCase(j.Meilleur.x, j.Meilleur.y));
    }
};

class TutorModeTest : public TutorTest, public testing::WithParamInterface<TModeJeu> {};

// Each way of declining leaves the die in hand and the board as they were; a smaller loss goes
// down unasked; taken back, the error asked again and played anyway goes down where asked.
TEST_P(TutorModeTest, AnErrorIsQuestionedAndOnlyAnError) {
    auto* action = Composant<QAction>("MenuItemAvertir");
    EXPECT_EQ(action->text(), Texte("A&vertir avant une erreur"));
    EXPECT_TRUE(action->isCheckable());
    EXPECT_FALSE(action->isChecked()) << "off by default";
    Nouvelle(GetParam());
    const auto [erreur, moindre] = ChercheErreur();
    ASSERT_TRUE(erreur.Jugement.Juge);
    Avertir(true);
    T().AttendLaReponse();
    const TNumDe de = Partie->DeCrt;
    const Instantane avant = Photo();
    const Cellule expert{erreur.Jugement.Meilleur.x, erreur.Jugement.Meilleur.y};
    ASSERT_TRUE(DansGrille(expert.x, expert.y));
    EXPECT_FALSE(AnneauSur(expert));

    const struct {
        const char* Nom;
        std::function<void(QMessageBox&)> Reponse;
        bool Clavier;
    } refus[] = {{"the button", Questionneur::Bouton("ButtonAutreCase"), false},
                 {"Escape", Questionneur::Touche(Qt::Key_Escape), true},
                 {"Enter", Questionneur::Touche(Qt::Key_Return), false}};
    for (const auto& r : refus) {
        SCOPED_TRACE(r.Nom);
        bool anneau = false;
        Questionneur q(r.Reponse, [&] { anneau = AnneauSur(expert); });
        Place(erreur.Case, r.Clavier);
        ASSERT_EQ(q.Textes.size(), 1);
        EXPECT_TRUE(q.Textes[0].startsWith(Debut(erreur.Jugement))) << q.Textes[0].toStdString();
        EXPECT_TRUE(q.Textes[0].contains(CaseDe(erreur.Jugement))) << q.Textes[0].toStdString();
        if (GetParam() == mjBlitz) {
            EXPECT_EQ(q.Textes[0], Debut(erreur.Jugement) + Texte("L'Expert le jouerait en ") +
                                       CaseDe(erreur.Jugement) + ".");
        }
        EXPECT_TRUE(anneau) << "Expert's cell ringed while the question stands";
        EXPECT_FALSE(AnneauSur(expert));
        EXPECT_EQ(Photo(), avant);
        EXPECT_EQ(Partie->DeCrt, de);
    }

    {
        Questionneur q(Questionneur::Bouton("ButtonJouerQuandMeme"));
        ChoisitCase(moindre.Case);
        EXPECT_TRUE(q.Textes.isEmpty()) << "a loss of " << moindre.Jugement.Perte() << " is no error";
        EXPECT_EQ(Partie->Gr[moindre.Case.x][moindre.Case.y], de);
    }
    // Back to the die stopped on its face in Blitz, to the die to pick in Master: the same one.
    Declenche("MenuItemAnnuler");
    if (GetParam() == mjMaster)
        ChoisitPlace(Partie->JrCrt, 1);
    ASSERT_EQ(Partie->DeCrt, de);
    T().AttendLaReponse();
    {
        Questionneur q(Questionneur::Bouton("ButtonJouerQuandMeme"));
        Place(erreur.Case, true);
        EXPECT_EQ(q.Textes.size(), 1);
        EXPECT_EQ(Partie->Gr[erreur.Case.x][erreur.Case.y], de);
        EXPECT_EQ(Partie->PhCrt, phResultatPose);
    }
}

// With the option off nothing is asked and nothing searched.
TEST_P(TutorModeTest, TheOptionOffAsksNothing) {
    Nouvelle(GetParam());
    const auto [erreur, moindre] = ChercheErreur();
    ASSERT_TRUE(erreur.Jugement.Juge);
    EXPECT_FALSE(T().Veille());
    Questionneur q(Questionneur::Bouton("ButtonAutreCase"));
    ChoisitCase(erreur.Case);
    EXPECT_TRUE(q.Textes.isEmpty());
    EXPECT_EQ(Partie->Gr[erreur.Case.x][erreur.Case.y], Partie->DeCrt);
}

// The search starts as the person's choice opens: in Blitz once his die stopped, in Master as his
// turn opens, once for the whole turn. A press made before its answer waits under a busy cursor, a second
// press is not taken, and the answer, come through the event loop, brings the question or the placement.
TEST_P(TutorModeTest, APlacementBeforeTheVerdictWaitsForIt) {
    Avertir(true);
    Nouvelle(GetParam());
    EXPECT_EQ(T().Cherche(), GetParam() == mjMaster) << "the turn open";
    if (GetParam() == mjBlitz) {
        Roule();
        Stop();
        EXPECT_TRUE(T().Cherche()) << "the die stopped";
    } else {
        // One search values every die and cell: a die picked needs no other.
        T().AttendLaReponse();
        ChoisitPlace(jGauche, 1);
        ASSERT_EQ(Partie->PhCrt, phPoseDe);
        EXPECT_TRUE(T().Veille());
        EXPECT_FALSE(T().Cherche());
    }
    Avertir(false);
    EXPECT_FALSE(T().Veille());

    Nouvelle(GetParam());
    const auto [erreur, moindre] = ChercheErreur();
    ASSERT_TRUE(erreur.Jugement.Juge);
    Avertir(true);
    ASSERT_TRUE(T().Cherche());
    const Instantane avant = Photo();
    Questionneur q(Questionneur::Bouton("ButtonJouerQuandMeme"));
    ChoisitCase(erreur.Case);
    EXPECT_TRUE(Occupe());
    EXPECT_TRUE(T().PoseEnAttente());
    ChoisitCase(moindre.Case);
    EXPECT_EQ(Photo(), avant);
    EXPECT_TRUE(q.Textes.isEmpty());
    while (T().PoseEnAttente())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(Occupe());
    EXPECT_EQ(q.Textes.size(), 1);
    EXPECT_EQ(Partie->Gr[erreur.Case.x][erreur.Case.y], avant.DeCrt);
    EXPECT_EQ(Partie->Gr[moindre.Case.x][moindre.Case.y], ndIndefini);
}

// A placement waiting for its verdict goes with the search: nothing of it happens afterwards.
TEST_F(TutorTest, UndoAndANewGameDropAWaitingPlacement) {
    Nouvelle(mjBlitz);
    const auto [erreur, moindre] = ChercheErreur();
    ASSERT_TRUE(erreur.Jugement.Juge);
    Questionneur q(Questionneur::Bouton("ButtonJouerQuandMeme"));
    for (const char* commande : {"MenuItemAnnuler", "MenuItemPartieNouvelle"}) {
        SCOPED_TRACE(commande);
        ASSERT_EQ(Partie->PhCrt, phPoseDe);
        // The search asked afresh, and the press made before its answer.
        Avertir(false);
        Avertir(true);
        ChoisitCase(CasesMarquees().front());
        ASSERT_TRUE(T().PoseEnAttente());
        ASSERT_TRUE(Occupe());
        Declenche(commande);
        EXPECT_FALSE(T().PoseEnAttente());
        EXPECT_FALSE(Occupe());
        const Vue apres = Capture();
        T().AttendLaReponse();
        EXPECT_EQ(Capture(), apres) << "nothing of the dropped placement happens afterwards";
    }
    EXPECT_TRUE(q.Textes.isEmpty());
}

// The mark of a warned game is in the kept game, and comes back with it at the next start.
TEST_F(TutorTest, AWarningIsKeptWithTheGameInProgress) {
    Nouvelle(mjMaster);
    const auto [erreur, moindre] = ChercheErreur();
    ASSERT_TRUE(erreur.Jugement.Juge);
    Avertir(true);
    T().AttendLaReponse();
    EXPECT_FALSE(Fenetre->PartieActuelle().Averti);
    {
        Questionneur q(Questionneur::Bouton("ButtonAutreCase"));
        ChoisitCase(erreur.Case);
        ASSERT_EQ(q.Textes.size(), 1);
    }
    EXPECT_TRUE(Fenetre->PartieActuelle().Averti);
    Fenetre->close();
    QFile f(QString::fromStdString(CheminPartieEnCours()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\nwarned\n"));
    Fenetre.reset();
    Partie = std::make_unique<TPartie>(mjBlitz);
    Fenetre = std::make_unique<TFormMain>();
    Fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Fenetre.get()));
    EXPECT_TRUE(Fenetre->PartieActuelle().Averti);
    EXPECT_TRUE(Composant<QAction>("MenuItemAvertir")->isChecked()) << "the option is kept too";
}

// A whole game against the computer, the tutor on and every question answered « Jouer quand
// même »: the review of the game calls an error exactly the person's placements that were
// questioned, the computer's placements are never questioned, and the game counts apart.
TEST_P(TutorModeTest, TheReviewAgreesWithEveryQuestionAndTheGameCountsApart) {
    Fenetre->MenuItemNiveau[0]->trigger();
    Partie->Jr[jDroite]->Automate = true;
    Avertir(true);
    Nouvelle(GetParam());
    bool automate = false;
    std::vector<int> questionnes; // the turns, from 1
    Questionneur q(Questionneur::Bouton("ButtonJouerQuandMeme"), [&] {
        automate = automate || Partie->Jr[Partie->JrCrt]->Automate;
        questionnes.push_back(Partie->TrCrt);
    });
    std::mt19937_64 alea(7);
    for (int pas = 0; pas < 600 && !Finie(); ++pas) {
        UnPas(alea);
        T().AttendLaReponse();
    }
    ASSERT_TRUE(Finie());
    ASSERT_FALSE(questionnes.empty()) << "the random hand made no error";
    EXPECT_FALSE(automate);

    const std::vector<TCoupJoue> coups(Fenetre->Historique().begin(),
                                       Fenetre->Historique().begin() +
                                           static_cast<std::ptrdiff_t>(Fenetre->NbCoupsJoues()));
    const TResultatAnalyse r = AnalysePartieAvec(BudgetRapide, GetParam(), coups, Jamais);
    ASSERT_TRUE(r.Analyse) << r.Erreur;
    for (std::size_t i = 0; i < coups.size(); ++i) {
        const bool questionne =
            std::find(questionnes.begin(), questionnes.end(), int(i) + 1) != questionnes.end();
        // A die passed was never placed: nothing was asked of it.
        if (coups[i].Personne && !coups[i].Passe()) {
            EXPECT_EQ(r.Analyse->Coups[i].Erreur(), questionne) << "move " << i + 1;
        } else {
            EXPECT_FALSE(questionne) << "move " << i + 1;
        }
    }

    const TBilan b = LitStatistiques()[GetParam()][0];
    EXPECT_EQ(b.Jouees(), 0);
    EXPECT_EQ(b.AvecRetours, 0);
    EXPECT_EQ(b.AvecAvertissements, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, TutorModeTest, testing::Values(mjBlitz, mjMaster),
                         [](const auto& i) { return i.param == mjBlitz ? "Blitz" : "Master"; });

} // namespace
