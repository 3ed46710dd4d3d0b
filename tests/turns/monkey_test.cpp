// Random events at the real window: presses and double-presses anywhere with any button, ticks
// of every timer, every menu command (new games, modes, levels, display, undo and redo, the hint,
// help and About), the players dialog changing colours and types, the computer's steps on either
// side, and the keys that play. After each one the game must still obey its rules, the window
// must show a state of the turn controller's table, and the screen must show what the game is.
#include "ai/automate.h"
#include "tests/turns/controller_states.h"
#include "ui/automaton_player.h"
#include "ui/hint.h"
#include "ui/joueurs_f.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <set>

namespace {

// Enough events for every seed to reach every state of the table, a finished game among
// them; under the sanitizers this still takes only a few seconds. DORVANE_MONKEY_EVENTS sets
// another count, for the long runs made outside the suite.
constexpr int NbEvenementsParDefaut = 20000;

int NbEvenements() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("DORVANE_MONKEY_EVENTS", &ok);
    return ok && n > 0 ? n : NbEvenementsParDefaut;
}

class Singe : public FenetreTest, public ::testing::WithParamInterface<std::uint64_t> {
public:
    std::mt19937_64 Hasard;
    QList<TPaintBox*> Zones;
    bool Lancee = false;         // the events have started a game
    bool NouvellePartie = false; // the last event started one

    // The computer plays at once, its steps taken by the events, at a fast level.
    void SetUp() override {
        FenetreTest::SetUp();
        Fenetre->Automate->Delais = {0, 0, 0};
        Fenetre->MenuItemNiveau[nvDebutant]->trigger();
    }

    int Tire(int n) { return static_cast<int>(Hasard() % static_cast<std::uint64_t>(n)); }
    bool Chance(int pourcent) { return Tire(100) < pourcent; }

    Qt::MouseButton UnBouton() {
        const int b = Tire(10);
        return b < 7 ? Qt::LeftButton : b < 9 ? Qt::RightButton : Qt::MiddleButton;
    }
    QPoint UnPoint(const QWidget& zone) { return {Tire(zone.width()), Tire(zone.height())}; }

    // A press on the area at a point of it, described for the log of the last events.
    std::string Presse(TPaintBox& zone, QPoint point, Qt::MouseButton bouton) {
        QTest::mouseClick(&zone, bouton, Qt::NoModifier, point);
        return zone.objectName().toStdString() + " (" + std::to_string(point.x()) + ", " +
               std::to_string(point.y()) + ") button " + std::to_string(static_cast<int>(bouton));
    }

    TTimer* UneEtoile() {
        static const char* noms[] = {"Timer1SM", "Timer1SP", "Timer2SM", "Timer2SP"};
        return Minuteur(noms[Tire(4)]);
    }

    // --- The events; each does its thing and says what ------------------------------------

    void PresseAction(std::string& quoi) {
        quoi =
            Presse(*Fenetre->PaintBoxAction,
                   Chance(70) ? Fenetre->PaintBoxAction->rect().center() : UnPoint(*Fenetre->PaintBoxAction),
                   UnBouton());
    }

    // Half of the presses aim at a marked cell, as a player would.
    void PresseGrille(std::string& quoi) {
        const auto marquees = CasesMarquees();
        const QPoint point = !marquees.empty() && Chance(50)
                                 ? [&] {
                                       const Cellule c = marquees[Tire(static_cast<int>(marquees.size()))];
                                       return CentreCase(c.x, c.y);
                                   }()
                                 : UnPoint(*Fenetre->PaintBoxGrille);
        quoi = Presse(*Fenetre->PaintBoxGrille, point, UnBouton());
    }

    void PressePanneau(std::string& quoi) {
        const TIdJoueur j = Partie->JrCrt != jIndefini && Chance(70) ? Partie->JrCrt
                            : Chance(50)                             ? jGauche
                                                                     : jDroite;
        TPaintBox& panneau = *Panneau(j);
        quoi = Presse(panneau, Chance(60) ? CentrePlace(1 + Tire(18)) : UnPoint(panneau), UnBouton());
    }

    void PresseAilleurs(std::string& quoi) {
        TPaintBox& zone = *Zones[Tire(static_cast<int>(Zones.size()))];
        quoi = Presse(zone, UnPoint(zone), UnBouton());
    }

    // A tick may come late, after the roll has stopped.
    void TicDe(std::string& quoi) {
        if (Chance(50)) {
            Fenetre->TimerDeTimer();
            quoi = "TimerDeTimer";
        } else {
            ASSERT_TRUE(QMetaObject::invokeMethod(Fenetre->TimerDe, "timeout"));
            quoi = "TimerDe timeout";
        }
    }

    void TicEtoile(std::string& quoi) {
        TTimer* etoile = UneEtoile();
        if (Chance(50))
            Fenetre->TimerSuitesTimer(*etoile);
        else
            ASSERT_TRUE(QMetaObject::invokeMethod(etoile, "timeout"));
        quoi = "tick of " + etoile->objectName().toStdString();
    }

    void ChangeMode(std::string& quoi) {
        const char* item = Chance(50) ? "MenuItemModeBlitz" : "MenuItemModeMaster";
        Declenche(item);
        quoi = item;
    }

    void ChangeAffichage(std::string& quoi) {
        const char* item = Chance(50) ? "MenuItemAffichageCasesJouables" : "MenuItemAffichageScoresCaptures";
        Declenche(item);
        quoi = item;
    }

    void Recommence(std::string& quoi) {
        Nouvelle(Chance(50) ? mjBlitz : mjMaster);
        NouvellePartie = Lancee = true;
        quoi = std::string("new game in ") + (Partie->FMode == mjBlitz ? "Blitz" : "Master");
    }

    void AnnuleOuRetablit(std::string& quoi) {
        const char* item = Chance(55) ? "MenuItemAnnuler" : "MenuItemRetablir";
        Declenche(item);
        quoi = item;
    }

    // A double-press as the window system gives it: press, release, press as a double-click.
    void DoublePresse(std::string& quoi) {
        TPaintBox& zone = *Zones[Tire(static_cast<int>(Zones.size()))];
        const QPoint point = UnPoint(zone);
        const Qt::MouseButton bouton = UnBouton();
        QTest::mouseDClick(Fenetre->windowHandle(), bouton, Qt::NoModifier, zone.mapTo(Fenetre.get(), point));
        quoi = "double " + zone.objectName().toStdString() + " (" + std::to_string(point.x()) + ", " +
               std::to_string(point.y()) + ") button " + std::to_string(static_cast<int>(bouton));
    }

    // The computer's scheduled step, or the wait for its search, taken now.
    void PasAutomate(std::string& quoi) {
        Fenetre->Automate->ExecuteEnAttente();
        quoi = "computer's step";
    }

    // The event loop turns: due timers fire and searches that have finished post their answers.
    void Boucle(std::string& quoi) {
        QCoreApplication::processEvents();
        quoi = "event loop";
    }

    // Mostly the fast levels, so that long runs stay short; now and then a searching one.
    void Niveau(std::string& quoi) {
        const int t = Tire(100);
        const int niveau = t < 60 ? nvDebutant : t < 96 ? nvAmateur : t < 99 ? nvConfirme : nvExpert;
        Fenetre->MenuItemNiveau[niveau]->trigger();
        quoi = "level " + std::to_string(niveau);
    }

    void AutreCommande(std::string& quoi) {
        const int t = Tire(10);
        if (t < 6) {
            Declenche("MenuItemAffichageDernierDe");
            quoi = "MenuItemAffichageDernierDe";
        } else if (t < 7) {
            // Where no program opens the page, a message names it.
            QTimer::singleShot(0, Fenetre.get(), [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->accept();
            });
            Declenche("MenuItemAide");
            quoi = "MenuItemAide";
        } else {
            QTimer::singleShot(0, Fenetre.get(), [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->accept();
            });
            Declenche("MenuItemAPropos");
            quoi = "MenuItemAPropos";
        }
    }

    // The players dialog: a few boxes pressed, types more often than colours, then OK, cancel,
    // Escape or the window closed.
    void Joueurs(std::string& quoi) {
        // The dialog is modal: it is answered from its own event loop.
        const auto fait = std::make_shared<std::string>();
        QTimer::singleShot(0, Fenetre.get(), [this, fait] {
            auto* dialogue = qobject_cast<TFormJoueurs*>(QApplication::activeModalWidget());
            if (!dialogue)
                return;
            static const char* types[] = {"PaintBoxGA", "PaintBoxGH", "PaintBoxDA", "PaintBoxDH"};
            for (int n = Tire(4); n > 0; --n) {
                const QString nom =
                    Chance(60) ? QString(types[Tire(4)])
                               : QString("PaintBox%1%2").arg(Chance(50) ? 'G' : 'D').arg(1 + Tire(7));
                auto* boite = dialogue->findChild<TPaintBox*>(nom);
                QTest::mouseClick(boite, UnBouton(), Qt::NoModifier, boite->rect().center());
                *fait += " " + nom.toStdString();
            }
            switch (Tire(4)) {
            case 0:
                QTest::mouseClick(dialogue->findChild<QPushButton*>("ButtonAnnuler"), Qt::LeftButton);
                *fait += ", cancel";
                break;
            case 1:
                QTest::keyClick(dialogue, Qt::Key_Escape);
                *fait += ", Escape";
                break;
            case 2:
                dialogue->close();
                *fait += ", closed";
                break;
            default:
                QTest::mouseClick(dialogue->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
                *fait += ", OK";
            }
        });
        Declenche("MenuItemJoueurs");
        quoi = "MenuItemJoueurs:" + *fait;
    }

    // The hint's search is mostly cut short by the next event; now and then its answer is shown.
    void Indice(std::string& quoi) {
        Declenche("MenuItemIndice");
        quoi = "MenuItemIndice";
        if (Chance(5)) {
            Fenetre->Indice->AttendLaReponse();
            quoi += ", answer shown";
        }
    }

    void Touche(Qt::Key touche, std::string& quoi) {
        QTest::keyClick(Fenetre.get(), touche);
        quoi = "key " + QKeySequence(touche).toString().toStdString();
    }
    void Fleche(std::string& quoi) {
        static constexpr Qt::Key fleches[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        Touche(fleches[Tire(4)], quoi);
    }
    void EspaceOuEntree(std::string& quoi) {
        static constexpr Qt::Key touches[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
        Touche(touches[Tire(3)], quoi);
    }
    void Chiffre(std::string& quoi) { Touche(static_cast<Qt::Key>(Qt::Key_0 + Tire(8)), quoi); }

    // Every painter runs over the state of the moment.
    void Peint(std::string& quoi) {
        Fenetre->grab();
        quoi = "paint";
    }

    // One event drawn by its share of a thousand.
    void UnEvenement(std::string& quoi) {
        static constexpr struct {
            int Part;
            void (Singe::*Fait)(std::string&);
        } evenements[] = {
            {190, &Singe::PresseAction},
            {170, &Singe::PresseGrille},
            {120, &Singe::PressePanneau},
            {80, &Singe::PresseAilleurs},
            {85, &Singe::TicDe},
            {52, &Singe::TicEtoile},
            {20, &Singe::ChangeMode},
            {25, &Singe::ChangeAffichage},
            {2, &Singe::Recommence},
            {13, &Singe::Peint},
            {12, &Singe::AnnuleOuRetablit},
            {5, &Singe::Indice},
            {30, &Singe::Fleche},
            {30, &Singe::EspaceOuEntree},
            {15, &Singe::Chiffre},
            {40, &Singe::DoublePresse},
            {80, &Singe::PasAutomate},
            {10, &Singe::Boucle},
            {6, &Singe::Niveau},
            {7, &Singe::AutreCommande},
            {8, &Singe::Joueurs},
        };
        int tirage = Tire(1000);
        for (const auto& e : evenements) {
            if (tirage < e.Part)
                return (this->*e.Fait)(quoi);
            tirage -= e.Part;
        }
    }

    // --- What must hold after each event ----------------------------------------------------

    std::deque<std::string> Derniers; // the last events, shown when a check fails

    void Note(int i, const std::string& quoi) {
        Derniers.push_back(std::to_string(i) + ": " + quoi);
        if (Derniers.size() > 16)
            Derniers.pop_front();
    }

    std::string Journal() const {
        std::string s;
        for (const auto& d : Derniers)
            s += "\n  " + d;
        return s;
    }

    // The game keeps its rules and its mode, and the window shows a state of the table.
    void Verifie(TModeJeu mode) {
        ASSERT_EQ(ViolationModele(*Partie), "") << Journal();
        ASSERT_EQ(ViolationFenetre(*Fenetre, Lancee), "") << Journal();
        ASSERT_EQ(EcartEcran(*Fenetre), "") << Journal();
        if (!NouvellePartie) {
            ASSERT_EQ(Partie->FMode, mode) << "a running game keeps its mode" << Journal();
        }
    }
};

TEST_P(Singe, NeverBreaksTheGameNorLeavesTheTable) {
    Hasard.seed(GetParam());
    InitialiseGenerateur(GetParam());
    Zones = Fenetre->findChildren<TPaintBox*>();
    ASSERT_EQ(Zones.size(), 22) << "every painted area of the window";

    std::set<EtatControleur> vus{EtatAffiche(*Fenetre)};
    int finies = 0;
    EtatControleur precedent = EtatAffiche(*Fenetre);
    const auto debut = std::chrono::steady_clock::now();
    const int nb = NbEvenements();
    for (int i = 0; i < nb; ++i) {
        const TModeJeu mode = Partie->FMode;
        NouvellePartie = false;
        std::string quoi;
        ASSERT_NO_FATAL_FAILURE(UnEvenement(quoi));
        Note(i, quoi);
        const EtatControleur etat = EtatAffiche(*Fenetre);
        finies += etat == EtatControleur::Fin && precedent != EtatControleur::Fin;
        precedent = etat;
        vus.insert(etat);
        ASSERT_NO_FATAL_FAILURE(Verifie(mode));
    }

    RecordProperty("finished_games", finies);
    const auto secondes =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - debut).count();
    std::cout << "seed " << GetParam() << ": " << nb << " events, " << finies << " games finished, "
              << secondes << " s\n";
    // The events reached every state of the table, a finished game among them.
    for (EtatControleur e : {EtatControleur::Repos, EtatControleur::Roulement, EtatControleur::Choix,
                             EtatControleur::Placement, EtatControleur::Resultat, EtatControleur::Fin})
        EXPECT_TRUE(vus.count(e)) << NomEtat(e) << " never seen";
}

INSTANTIATE_TEST_SUITE_P(Graines, Singe, ::testing::Values(1, 2, 3));

} // namespace
