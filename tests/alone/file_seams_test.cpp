// Where the window meets its files. Every game file the reader accepts, at any moment of a turn,
// early or late, opens by either route over any game without fault, shows on screen what it
// holds and becomes the game in progress exactly as the file holds it; a file it refuses changes
// nothing. A setting changed from a menu or a dialog is in the settings file at once, so a
// program that is killed rather than closed keeps it.
#include "tests/alone/alone_fixture.h"

#include "game/game_file.h"
#include "settings/autosave.h"
#include "settings/options.h"
#include "tests/support/random_game.h"
#include "ui/joueurs_f.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

// A game that differs is shown field by field: a broken one may not even be writable as a file.
void PrintTo(const TPartieFichier& f, std::ostream* os) {
    *os << "\n  mode " << int(f.Mode) << " left " << int(f.Joueurs[jGauche].Couleur) << "/"
        << f.Joueurs[jGauche].Automate << " right " << int(f.Joueurs[jDroite].Couleur) << "/"
        << f.Joueurs[jDroite].Automate << " level " << f.Niveau << " date \"" << f.Date << "\" taken-back "
        << f.CoupsRepris << "\n  moment " << int(f.Moment) << " face " << int(f.FaceArretee) << " die "
        << int(f.DePris) << "\n  " << f.Coups.size() << " moves:";
    for (const TCoupJoue& c : f.Coups)
        *os << " " << int(c.De) << "/" << int(c.Face) << "@" << int(c.x) << "," << int(c.y)
            << (c.Personne ? "" : "c");
}

namespace {

// --- Game files of every moment ------------------------------------------------------------

struct FichierPartie {
    std::string Nom; // also the test's name
    std::string Texte;
};

void PrintTo(const FichierPartie& f, std::ostream* os) {
    *os << f.Nom;
}

// A random game of `mode` between two people, played on the model up to the opening of the turn
// after `coups` moves: that turn's die rolled in Blitz, nothing picked yet in Master.
TPartieFichier JoueAuHasard(TPartie& p, TModeJeu mode, int coups, std::uint64_t graine) {
    std::mt19937_64 alea(graine);
    TPartieFichier f;
    f.Mode = mode;
    f.Joueurs[jGauche] = {cOrange, false};
    f.Joueurs[jDroite] = {cVert, false};
    f.Niveau = 1;
    f.Date = "2026-12-13 06:10";
    JouePartie(p, mode, FacesDe(alea), TJoueurNote<std::mt19937_64>{{alea, true}, f.Coups}, coups + 1);
    return f;
}

// The number of cells open to the die of the open Blitz turn were it stopped on `face`.
int CasesOuvertes(TPartie& p, int face) {
    const std::uint8_t avant = p.Des[p.DeCrt]->FFace;
    p.Des[p.DeCrt]->Change(static_cast<std::uint8_t>(face));
    const int n = p.MarqueCasesJouables();
    p.Des[p.DeCrt]->Change(avant);
    p.InitialiseMarquage();
    return n;
}

void Ajoute(std::vector<FichierPartie>& fichiers, const std::string& nom, const TPartieFichier& f) {
    fichiers.push_back({nom, EcritPartie(f)});
}

// Each moment a file can name, after a few moves and late in the game, in both modes, and a whole
// game. The late Blitz game is the first of its seeds in which some face of the next die has no
// open cell, the file naming that face too.
std::vector<FichierPartie> Fichiers() {
    std::vector<FichierPartie> fichiers;
    for (const int coups : {2, 30}) {
        const std::string apres = "_after" + std::to_string(coups) + "_";
        const auto bloquee = [](TPartie& p) {
            for (int face = 1; face <= NbFaces; ++face)
                if (CasesOuvertes(p, face) == 0)
                    return true;
            return false;
        };
        std::uint64_t graine = 11;
        for (; coups >= 30 && graine < 1000; ++graine) {
            TPartie p(mjBlitz);
            JoueAuHasard(p, mjBlitz, coups, graine);
            if (bloquee(p))
                break;
        }
        TPartie p(mjBlitz);
        TPartieFichier f = JoueAuHasard(p, mjBlitz, coups, graine);
        Ajoute(fichiers, "Blitz" + apres + "result", f);
        f.Moment = mfDeLance;
        Ajoute(fichiers, "Blitz" + apres + "rolling", f);
        for (int face = 1; face <= NbFaces; ++face) {
            f.Moment = mfDeArrete;
            f.FaceArretee = static_cast<std::uint8_t>(face);
            Ajoute(fichiers,
                   "Blitz" + apres + "stopped" + std::to_string(face) +
                       (CasesOuvertes(p, face) ? "" : "_noOpenCell"),
                   f);
        }

        TPartie q(mjMaster);
        TPartieFichier g = JoueAuHasard(q, mjMaster, coups, graine);
        Ajoute(fichiers, "Master" + apres + "result", g);
        g.Moment = mfDeLance;
        Ajoute(fichiers, "Master" + apres + "rolling", g);
        // Early on, the first and the last of the player's dice; late, every one he has left.
        const int n = NbDesEnAttente(q);
        for (int k = 0; k < n; ++k) {
            if (coups < 30 && k != 0 && k != n - 1)
                continue;
            g.Moment = mfDePris;
            g.DePris = DeEnAttente(q, k);
            Ajoute(fichiers, "Master" + apres + "picked" + std::to_string(g.DePris), g);
        }
    }
    for (const TModeJeu mode : {mjBlitz, mjMaster}) {
        TPartie p(mode);
        Ajoute(fichiers, std::string(mode == mjMaster ? "Master" : "Blitz") + "_whole_result",
               JoueAuHasard(p, mode, NbTours, 5));
    }
    return fichiers;
}

// The routes by which a file opens, and what is on screen when it does.
enum TVoie : std::uint8_t {
    vLigneDeCommande,      // named when the program starts, nothing played yet
    vLigneDeCommandeEnJeu, // the same call over a game in progress
    vMenuOuvrir,           // Ctrl+O over a game in progress, the file picked in the dialog
};
constexpr std::array<const char*, 3> NomsVoies{"CommandLineAtStart", "CommandLineOverAGame",
                                               "OpenMenuOverAGame"};

void PrintTo(TVoie v, std::ostream* os) {
    *os << NomsVoies[v];
}

// While it lives, picks `chemin` in the first file dialog that shows, as a person would.
class Selecteur {
public:
    explicit Selecteur(const QString& chemin) {
        minuteur_.setInterval(5);
        QObject::connect(&minuteur_, &QTimer::timeout, [this, chemin] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialogue = qobject_cast<QFileDialog*>(w); dialogue && dialogue->isVisible()) {
                    minuteur_.stop();
                    dialogue->selectFile(chemin);
                    // The dialog's own accept, as its Open button calls it; QDialog's is the public one.
                    static_cast<QDialog*>(dialogue)->accept();
                    Choisi = true;
                    return;
                }
        });
        minuteur_.start();
    }
    bool Choisi = false;

private:
    QTimer minuteur_;
};

using CasOuverture = std::tuple<FichierPartie, TVoie>;

class OpenedGameTest : public SeulTest, public testing::WithParamInterface<CasOuverture> {
public:
    QString Chemin(const std::string& nom) const {
        return QDir(Dossier.path()).filePath(QString::fromStdString(nom) + ".dorvane");
    }
};

TEST_P(OpenedGameTest, OpensWithoutFaultAndIsKeptAsTheFile) {
    const auto& [fichier, voie] = GetParam();
    const QString chemin = Chemin(fichier.Nom);
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fichier.Texte.data(), static_cast<qint64>(fichier.Texte.size()));
    }
    const TLecturePartie lecture = LitPartie(fichier.Texte);
    SCOPED_TRACE(lecture.Partie ? "the reader accepts the file" : "the reader refuses it: " + lecture.Erreur);
    const TModeJeu mode = lecture.Partie ? lecture.Partie->Mode : mjBlitz;
    if (voie != vLigneDeCommande) {
        // A game of the other mode, its second turn's result on view.
        Nouvelle(mode == mjBlitz ? mjMaster : mjBlitz);
        JoueTour();
        JoueTour(false);
    }
    const Vue avant = Capture();

    const Repondeur message;
    if (voie == vMenuOuvrir) {
        const Selecteur selecteur(chemin);
        Declenche("MenuItemOuvrir"); // Ctrl+O
        ASSERT_TRUE(selecteur.Choisi) << "no file dialog showed";
    } else {
        EXPECT_EQ(Fenetre->OuvrePartie(chemin), lecture.Partie.has_value());
    }

    if (!lecture.Partie) {
        EXPECT_TRUE(message.Texte().contains(chemin)) << message.Texte().toStdString();
        EXPECT_EQ(Capture(), avant);
        EXPECT_EQ(EcartEcran(*Fenetre), "");
        return;
    }
    const TPartieFichier& attendue = *lecture.Partie;
    EXPECT_TRUE(message.Textes.isEmpty()) << message.Texte().toStdString();
    EXPECT_EQ(EcartEcran(*Fenetre), "");
    // The game in progress is written once the event is over; a whole game leaves none.
    QCoreApplication::processEvents();
    const TReprise gardee = LitPartieEnCours();
    EXPECT_EQ(gardee.Message, "");
    if (attendue.Coups.size() == std::size_t{NbTours}) {
        EXPECT_FALSE(gardee.Partie.has_value()) << "a finished game is kept as in progress";
    } else {
        ASSERT_TRUE(gardee.Partie.has_value()) << "no game in progress is kept";
        EXPECT_EQ(*gardee.Partie, attendue);
    }
    EXPECT_EQ(Fenetre->PartieActuelle(), attendue);
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, OpenedGameTest,
                         testing::Combine(testing::ValuesIn(Fichiers()),
                                          testing::Values(vLigneDeCommande, vLigneDeCommandeEnJeu,
                                                          vMenuOuvrir)),
                         [](const testing::TestParamInfo<CasOuverture>& info) {
                             return std::get<0>(info.param).Nom + "_" + NomsVoies[std::get<1>(info.param)];
                         });

// --- Settings written as they change -------------------------------------------------------

struct Reglage {
    const char* Nom;
    std::function<void(FenetreTest&)> Change;
    std::function<bool(const TOptions&)> Garde; // the file holds the new choice
};

void PrintTo(const Reglage& r, std::ostream* os) {
    *os << r.Nom;
}

// What a failure shows of the file: the options that the cases change.
std::string Decrit(const TOptions& o) {
    return "the settings file holds: master " + std::to_string(o.Master) + ", playable cells " +
           std::to_string(o.Poses) + ", capture scores " + std::to_string(o.Scores) + ", last die " +
           std::to_string(o.DernierDe) + ", level " + std::to_string(o.NiveauAutomate) + ", left colour " +
           std::to_string(o.Couleur[jGauche]) + ", right computer " + std::to_string(o.Automate[jDroite]);
}

class SettingWrittenTest : public FenetreTest, public testing::WithParamInterface<Reglage> {};

// The window is dropped without being closed, as when the program is killed: the file holds the
// choice all the same.
TEST_P(SettingWrittenTest, IsInTheSettingsFileWithoutAClose) {
    const TOptions avant = LitFichierOptions(CheminFichierOptions());
    ASSERT_FALSE(GetParam().Garde(avant)) << Decrit(avant);
    GetParam().Change(*this);
    QCoreApplication::processEvents();
    Fenetre.reset();
    const TOptions apres = LitFichierOptions(CheminFichierOptions());
    EXPECT_TRUE(GetParam().Garde(apres)) << Decrit(apres);
}

// Picks orange on the left and the computer on the right in the players dialog, and keeps them.
void ChoisitJoueurs(FenetreTest& t) {
    QTimer::singleShot(0, [] {
        auto* dialogue = qobject_cast<TFormJoueurs*>(QApplication::activeModalWidget());
        if (!dialogue)
            return;
        for (const char* boite : {"PaintBoxG3", "PaintBoxDH"}) {
            auto* b = dialogue->findChild<TPaintBox*>(boite);
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        }
        QTest::mouseClick(dialogue->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    t.Fenetre->MenuItemJoueursClick();
}

const Reglage Reglages[] = {
    {"ModeMaster",
     [](FenetreTest& t) {
         t.Fenetre->MenuItemModeMaster->trigger();
         t.Fenetre->MenuItemPartieNouvelleClick();
     },
     [](const TOptions& o) { return o.Master; }},
    {"PlayableCellsHidden", [](FenetreTest& t) { t.Fenetre->MenuItemAffichageCasesJouables->trigger(); },
     [](const TOptions& o) { return !o.Poses && !o.Scores; }},
    {"LastDieUnmarked", [](FenetreTest& t) { t.Fenetre->MenuItemAffichageDernierDe->trigger(); },
     [](const TOptions& o) { return !o.DernierDe; }},
    {"LevelDebutant", [](FenetreTest& t) { t.Fenetre->MenuItemNiveau[0]->trigger(); },
     [](const TOptions& o) { return o.NiveauAutomate == 0; }},
    {"PlayersDialog", ChoisitJoueurs,
     [](const TOptions& o) { return o.Couleur[jGauche] == cOrange && o.Automate[jDroite]; }},
};

INSTANTIATE_TEST_SUITE_P(EveryPlace, SettingWrittenTest, testing::ValuesIn(Reglages),
                         [](const testing::TestParamInfo<Reglage>& info) {
                             return std::string(info.param.Nom);
                         });

} // namespace
