// Games on disk as the window keeps them: a game saved and opened again shows every moment as it
// was played, game and screen; the game in progress comes back at the next start at any moment of
// a turn, the computer's search resumed; bad files change nothing; finished games against the
// computer are counted.
#include "tests/alone/alone_fixture.h"

#include "ai/automate.h"
#include "game/game_file.h"
#include "settings/autosave.h"
#include "settings/statistics.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace {

class GameFilesTest : public SeulTest {
public:
    QString Chemin(const QString& nom) const { return QDir(Dossier.path()).filePath(nom); }
    void Ecrit(const QString& chemin, const QByteArray& octets) const {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    // The game kept on disk once the event's steps are written: read as the file holds it, without
    // what taking it up at a start would do to it (a finished game is dropped there). None when
    // there is no file.
    std::optional<TPartieFichier> Gardee() {
        QCoreApplication::processEvents();
        QFile f(QString::fromStdString(CheminPartieEnCours()));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        const TLecturePartie lu = LitPartie(f.readAll().toStdString());
        EXPECT_TRUE(lu.Partie) << lu.Erreur;
        return lu.Partie;
    }
    bool FichierGarde() const { return QFile::exists(QString::fromStdString(CheminPartieEnCours())); }
    // Makes every write of the game in progress fail, or lets them through again: each name that a
    // write would take for its new file is a folder's.
    void BloqueEcritures(bool bloque) const {
        for (int i = 0; i < 100; ++i) {
            const QString nom = QString::fromStdString(CheminPartieEnCours()) + QString(".tmp%1").arg(i);
            if (bloque)
                ASSERT_TRUE(QDir().mkpath(nom));
            else
                ASSERT_TRUE(QDir(nom).removeRecursively());
        }
    }
    std::vector<TCoupJoue> CoupsEnVigueur() const {
        const auto& h = Fenetre->Historique();
        return {h.begin(), h.begin() + static_cast<std::ptrdiff_t>(Fenetre->NbCoupsJoues())};
    }

    // The program stops and starts again on the same data folder, as a new run would. No event
    // is handled yet, so the computer has not taken its next step.
    void Redemarre(const std::function<void()>& entreDeux = {}) {
        Fenetre->close();
        Fenetre.reset();
        if (entreDeux)
            entreDeux();
        Partie = std::make_unique<TPartie>(mjBlitz);
        CouleurJoueur = {cNoir, cBleu, cRouge};
        Fenetre = std::make_unique<TFormMain>();
        Fenetre->Automate->Delais = {0, 0, 0};
        Fenetre->show();
    }
};

class RoundTripTest : public GameFilesTest, public testing::WithParamInterface<TModeJeu> {};

// Every moment of a random game, saved then opened in place of the game played to its end, shows
// what it showed when it was played, and the screen holds it.
TEST_P(RoundTripTest, EveryMomentOpensAsItWasPlayed) {
    Fenetre->NiveauAutomate = 0;
    Partie->Jr[jDroite]->Automate = true;
    Nouvelle(GetParam());
    std::mt19937_64 alea(77 + GetParam());
    std::vector<std::pair<QString, Vue>> moments;
    for (int pas = 0; pas < 400 && !Finie(); ++pas) {
        UnPas(alea);
        // The moments a file keeps: a result on view, and the verdict, which the last result
        // opens on since it decides nothing more.
        if ((Bouton() == ebOK && Partie->TrCrt < NbTours) || Finie()) {
            const QString chemin = Chemin(QString("moment%1.dorvane").arg(moments.size()));
            ASSERT_TRUE(Fenetre->EnregistrePartie(chemin));
            moments.emplace_back(chemin, Capture());
        }
    }
    ASSERT_TRUE(Finie());
    ASSERT_GT(moments.size(), 30u);
    for (const auto& [chemin, vue] : moments) {
        ASSERT_TRUE(Fenetre->OuvrePartie(chemin)) << chemin.toStdString();
        EXPECT_EQ(Capture(), vue) << chemin.toStdString();
        ASSERT_EQ(EcartEcran(*Fenetre), "") << chemin.toStdString();
    }
    // A game opened goes on from where it was: undo steps back through it, and a move continues
    // it.
    ASSERT_TRUE(Fenetre->OuvrePartie(moments[10].first));
    Declenche("MenuItemAnnuler");
    EXPECT_LT(Fenetre->NbCoupsJoues(), Fenetre->Historique().size());
    for (int pas = 0; pas < 400 && !Finie(); ++pas)
        UnPas(alea);
    EXPECT_TRUE(Finie());
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundTripTest, testing::Values(mjBlitz, mjMaster));

// The game in progress comes back at the next start at each moment of a turn: the roll, the die
// stopped or picked, the result on view, and the computer to move, whose search resumes.
TEST_P(RoundTripTest, TheGameInProgressComesBackAtEveryMoment) {
    Fenetre->NiveauAutomate = 0;
    Partie->Jr[jDroite]->Automate = true;
    Nouvelle(GetParam());
    std::mt19937_64 alea(5 + GetParam());
    std::set<std::string> vus;
    for (int pas = 0; pas < 60; ++pas) {
        UnPas(alea);
        const bool ordinateur = A().JoueLeTour();
        const std::string moment =
            std::to_string(Partie->PhCrt) + "/" + std::to_string(Bouton()) + "/" + std::to_string(ordinateur);
        if (vus.count(moment) || Finie())
            continue;
        vus.insert(moment);
        SCOPED_TRACE(moment);
        const Vue avant = Capture();
        const auto historique = Fenetre->Historique();
        Redemarre();
        EXPECT_EQ(Capture(), avant);
        EXPECT_EQ(Fenetre->NbCoupsJoues(), historique.size());
        if (ordinateur) {
            EXPECT_TRUE(A().Occupe()) << "the computer takes up its turn";
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fenetre.get()));
        EXPECT_EQ(EcartEcran(*Fenetre), "");
    }
    EXPECT_GE(vus.size(), 5u);
}

// A file that cannot be opened is named with its fault, and the game on screen stays as it was.
TEST_F(GameFilesTest, ABadFileChangesNothing) {
    Nouvelle(mjBlitz);
    JoueTour();
    JoueTour(false);
    const Vue avant = Capture();
    const struct {
        const char* Nom;
        QByteArray Octets;
        const char* Attendu;
    } cas[] = {
        {"vide.dorvane", "", "vide"},
        {"version.dorvane", "dorvane-game 9\nmode blitz\n", "Ligne 1"},
        {"coup.dorvane", "dorvane-game 1\nmode blitz\nleft blue person\nright red person\n1 4 9 9\n",
         "Ligne 5 : la case « 9 9 » est hors du plateau"},
        {"regle.dorvane",
         "dorvane-game 1\nmode blitz\nleft blue person\nright red person\n1 5 2 3\n2 5 0 3\n",
         "Ligne 6 : le dé 2 ne peut pas aller en A4 (« 0 3 » dans le fichier) : la rangée montre déjà un 5."},
        {"enorme.dorvane", QByteArray(1'048'790, '#'),
         "Ce fichier est trop grand pour être une partie de Dorvane (1\u202F048\u202F790 octets, au plus "
         "65\u202F536)."},
        {"absent.dorvane", QByteArray(), "Ce fichier n'existe pas."},
        {"dossier.dorvane", QByteArray(), "C'est un dossier, pas un fichier."},
    };
    ASSERT_TRUE(QDir(Dossier.path()).mkdir("dossier.dorvane"));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QString chemin = Chemin(c.Nom);
        if (!c.Octets.isNull())
            Ecrit(chemin, c.Octets);
        const Repondeur message;
        EXPECT_FALSE(Fenetre->OuvrePartie(chemin));
        EXPECT_TRUE(message.Texte().contains(chemin)) << message.Texte().toStdString();
        EXPECT_TRUE(message.Texte().contains(QString::fromUtf8(c.Attendu))) << message.Texte().toStdString();
        EXPECT_EQ(Capture(), avant);
        EXPECT_EQ(EcartEcran(*Fenetre), "");
    }
}

// The largest file allowed opens like any other.
TEST_F(GameFilesTest, AFileOfTheLargestSizeOpens) {
    TPartieFichier f;
    f.Mode = mjMaster;
    f.Joueurs[jGauche] = {cVert, false};
    f.Joueurs[jDroite] = {cOrange, false};
    std::string texte = EcritPartie(f) + "#";
    texte += std::string(TailleMaxFichierPartie - texte.size() - 1, '-') + "\n";
    ASSERT_EQ(texte.size(), TailleMaxFichierPartie);
    Ecrit(Chemin("juste.dorvane"), QByteArray::fromStdString(texte));
    const Repondeur message;
    EXPECT_TRUE(Fenetre->OuvrePartie(Chemin("juste.dorvane"))) << message.Texte().toStdString();
    EXPECT_TRUE(message.Textes.isEmpty());
    EXPECT_EQ(Fenetre->PartieActuelle().Mode, mjMaster);
}

// The game kept on disk is always the one in progress: the moves in effect, never those taken
// back; the empty game of a new one; nothing once the game is over.
TEST_F(GameFilesTest, TheKeptGameIsTheGameInProgress) {
    Nouvelle(mjMaster);
    for (int tour = 0; tour < 6; ++tour)
        JoueTour();
    std::optional<TPartieFichier> g = Gardee();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Coups, CoupsEnVigueur());
    EXPECT_EQ(g->Coups.size(), 6u);
    Declenche("MenuItemAnnuler");
    Declenche("MenuItemAnnuler");
    ASSERT_LT(Fenetre->NbCoupsJoues(), Fenetre->Historique().size());
    g = Gardee();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Coups, CoupsEnVigueur()) << "moves taken back were kept as in effect";
    EXPECT_EQ(*g, Fenetre->PartieActuelle());

    Nouvelle(mjBlitz);
    g = Gardee();
    EXPECT_TRUE(!g || g->Coups.empty()) << "the game left is kept after a new one began";

    for (int tour = 0; tour <= NbTours && !Finie(); ++tour)
        JoueTour();
    ASSERT_TRUE(Finie());
    QCoreApplication::processEvents();
    EXPECT_FALSE(FichierGarde()) << "a finished game is kept";
}

// A game taken up at a start and finished while no write of this run succeeds leaves nothing
// either: the file of the last run goes all the same.
TEST_F(GameFilesTest, AGameFinishedWhileWritesFailIsNotKept) {
    Nouvelle(mjMaster);
    for (int tour = 0; tour < 4; ++tour)
        JoueTour();
    const Repondeur message;
    Redemarre([&] {
        ASSERT_TRUE(FichierGarde());
        BloqueEcritures(true);
    });
    ASSERT_EQ(Fenetre->NbCoupsJoues(), 4u);
    // Each turn written, as the program does between two presses.
    for (int tour = 0; tour <= NbTours && !Finie(); ++tour) {
        QCoreApplication::processEvents();
        JoueTour();
    }
    ASSERT_TRUE(Finie());
    QCoreApplication::processEvents();
    EXPECT_EQ(message.Textes.size(), 1)
        << "the failed writes are told once: " << message.Texte().toStdString();
    EXPECT_FALSE(FichierGarde()) << "the finished game would come back at the next start";
    BloqueEcritures(false);
}

// A failed write is told once, not at every move; once a write succeeds again, the next failure
// is told again.
TEST_F(GameFilesTest, AFailedWriteIsToldOnceUntilAWriteSucceeds) {
    Nouvelle(mjMaster);
    const Repondeur message;
    BloqueEcritures(true);
    JoueTour();
    QCoreApplication::processEvents();
    EXPECT_EQ(message.Textes.size(), 1);
    EXPECT_TRUE(
        message.Texte().startsWith(QString::fromUtf8("La partie en cours n'a pas pu être enregistrée")))
        << message.Texte().toStdString();
    JoueTour();
    QCoreApplication::processEvents();
    EXPECT_EQ(message.Textes.size(), 1) << "told again before any write succeeded";
    BloqueEcritures(false);
    JoueTour();
    const std::optional<TPartieFichier> g = Gardee();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Coups, CoupsEnVigueur());
    EXPECT_EQ(message.Textes.size(), 1);
    BloqueEcritures(true);
    JoueTour();
    QCoreApplication::processEvents();
    EXPECT_EQ(message.Textes.size(), 2) << "a failure after a good write is not told";
    BloqueEcritures(false);
}

// A game opened from a file or taken up at a start is played by the computer at its own level,
// the one ticked in the menu, not at the level in force before.
TEST_F(GameFilesTest, TheComputerPlaysAtTheLevelOfTheGameOpenedOrTakenUp) {
    std::vector<int> niveaux;
    const auto ecoute = [&niveaux](TJoueurAutomate& a) {
        a.Recherche = [&niveaux](const TEtatJeu& etat, int niveau, std::uint64_t graine,
                                 const std::atomic<bool>&) {
            niveaux.push_back(niveau);
            return CoupGlouton(etat, graine);
        };
    };
    ecoute(A());
    Fenetre->MenuItemNiveau[0]->trigger();
    // The computer on the left: its turn opens the game.
    TPartieFichier f;
    f.Mode = mjMaster;
    f.Joueurs[jGauche] = {cVert, true};
    f.Joueurs[jDroite] = {cOrange, false};
    f.Niveau = 3;
    Ecrit(Chemin("expert.dorvane"), QByteArray::fromStdString(EcritPartie(f)));
    ASSERT_TRUE(Fenetre->OuvrePartie(Chemin("expert.dorvane")));
    EXPECT_TRUE(Fenetre->MenuItemNiveau[3]->isChecked());
    JoueTout();
    ASSERT_FALSE(niveaux.empty());
    EXPECT_EQ(niveaux, std::vector<int>(niveaux.size(), 3)) << "opened from a file";

    Fenetre->MenuItemNiveau[0]->trigger();
    f.Niveau = 2;
    Redemarre([&] { ASSERT_TRUE(EcritPartieEnCours(f)); });
    EXPECT_TRUE(Fenetre->MenuItemNiveau[2]->isChecked());
    niveaux.clear();
    A().Annule();
    ecoute(A());
    A().Reprend();
    JoueTout();
    ASSERT_FALSE(niveaux.empty());
    EXPECT_EQ(niveaux, std::vector<int>(niveaux.size(), 2)) << "taken up at a start";
}

// An unreadable game in progress is set aside, never deleted; the window starts fresh and says so
// once.
TEST_F(GameFilesTest, AnUnreadableGameInProgressIsSetAsideAndToldOnce) {
    Fenetre->close();
    Ecrit(QString::fromStdString(CheminPartieEnCours()), "dorvane-game 1\nmode blitz\n1 2 3\n");
    {
        const Repondeur message;
        Redemarre();
        QTest::qWait(100);
        EXPECT_EQ(Partie->PhCrt, phIndefinie);
        EXPECT_EQ(message.Textes.size(), 1) << message.Texte().toStdString();
    }
    QStringList restes = QDir(Dossier.path()).entryList({"PartieEnCours*"}, QDir::Files);
    EXPECT_EQ(restes.size(), 1) << restes.join(", ").toStdString();
    EXPECT_NE(restes.value(0), QString(NomPartieEnCours));
    const Repondeur encore;
    Redemarre();
    QTest::qWait(100);
    EXPECT_TRUE(encore.Textes.isEmpty()) << "told once";
}

// A finished game leaves nothing to take up; a new game not yet played neither.
TEST_F(GameFilesTest, AFinishedGameIsNotTakenUp) {
    Nouvelle(mjMaster);
    for (int tour = 0; tour <= NbTours && !Finie(); ++tour)
        JoueTour();
    ASSERT_TRUE(Finie());
    Redemarre();
    EXPECT_EQ(Partie->PhCrt, phIndefinie);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CheminPartieEnCours())));
}

// Games against the computer are counted once each, from the person's side; a game in which a
// move was taken back counts apart; a game between two people is not counted.
TEST_F(GameFilesTest, FinishedGamesAgainstTheComputerAreCounted) {
    Fenetre->MenuItemNiveau[0]->trigger();
    Partie->Jr[jDroite]->Automate = true;
    std::mt19937_64 alea(3);
    const auto joue = [&] {
        for (int pas = 0; pas < 400 && !Finie(); ++pas)
            UnPas(alea);
        ASSERT_TRUE(Finie());
    };
    Nouvelle(mjBlitz);
    joue();
    const int marge = Partie->Score(jGauche) - Partie->Score(jDroite);
    // The verdict taken back and shown again is the same game.
    Declenche("MenuItemAnnuler");
    Declenche("MenuItemRetablir");
    TBilan b = LitStatistiques()[mjBlitz][0];
    EXPECT_EQ(b.Jouees(), 1);
    EXPECT_EQ(b.Gagnees, marge > 0);
    EXPECT_EQ(b.Perdues, marge < 0);
    EXPECT_EQ(b.SommeMarges, marge);
    EXPECT_EQ(b.AvecRetours, 0);

    Nouvelle(mjBlitz);
    for (int pas = 0; pas < 20; ++pas)
        UnPas(alea);
    Declenche("MenuItemAnnuler");
    joue();
    b = LitStatistiques()[mjBlitz][0];
    EXPECT_EQ(b.Jouees(), 1);
    EXPECT_EQ(b.AvecRetours, 1);

    Partie->Jr[jDroite]->Automate = false;
    Nouvelle(mjMaster);
    joue();
    TResultats attendues{};
    attendues[mjBlitz][0] = b;
    EXPECT_EQ(LitStatistiques(), attendues);
}

// A game counted as played, then taken back past its verdict and played to its end again, leaves
// its clean result at the level it was counted at for the games with moves taken back: still one
// game, whatever its new end, and however often it is taken back again.
TEST_F(GameFilesTest, AGameTakenBackAfterItWasCountedMovesAmongTheTakenBack) {
    Fenetre->MenuItemNiveau[0]->trigger();
    Partie->Jr[jDroite]->Automate = true;
    std::mt19937_64 alea(5);
    const auto joue = [&] {
        for (int pas = 0; pas < 400 && !Finie(); ++pas)
            UnPas(alea);
        ASSERT_TRUE(Finie());
    };
    Nouvelle(mjMaster);
    joue();
    const TBilan compte = LitStatistiques()[mjMaster][0];
    ASSERT_EQ(compte.Jouees(), 1);
    ASSERT_EQ(compte.AvecRetours, 0);

    Fenetre->MenuItemNiveau[1]->trigger();
    TResultats attendues{};
    attendues[mjMaster][0].AvecRetours = 1;
    for (int fois = 0; fois < 2; ++fois) {
        Declenche("MenuItemAnnuler");
        ASSERT_FALSE(Finie());
        joue();
        EXPECT_EQ(LitStatistiques(), attendues) << "finished " << fois + 2 << " times";
    }
}

} // namespace
