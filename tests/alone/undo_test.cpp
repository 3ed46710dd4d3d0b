// Undo and redo: back to the moment the person was about to choose, with every computer move
// made since, the luck untouched; forward again to where the undo was pressed; a new move drops
// what was left to redo. The screen always shows what it showed at that moment of the game.
#include "tests/alone/alone_fixture.h"

#include <map>
#include <random>
#include <sstream>

namespace {

class UndoTest : public SeulTest {
public:
    void Annule() { Declenche("MenuItemAnnuler"); }
    void Retablit() { Declenche("MenuItemRetablir"); }
};

TEST_F(UndoTest, CommandsAreGreyedWithNothingToTakeBackOrReplay) {
    auto* annuler = Composant<QAction>("MenuItemAnnuler");
    auto* retablir = Composant<QAction>("MenuItemRetablir");
    EXPECT_EQ(annuler->text(), "&Annuler le coup");
    EXPECT_EQ(annuler->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(retablir->text(), QString::fromUtf8("&Rétablir le coup"));
    EXPECT_EQ(retablir->shortcut(), QKeySequence("Ctrl+Shift+Z"));
    EXPECT_FALSE(annuler->isEnabled() || retablir->isEnabled());
    Nouvelle(mjBlitz);
    Stop();
    EXPECT_FALSE(annuler->isEnabled()) << "no move made yet";
    ChoisitCase(CasesMarquees().front());
    EXPECT_TRUE(annuler->isEnabled());
    EXPECT_FALSE(retablir->isEnabled());
    Annule();
    EXPECT_FALSE(annuler->isEnabled());
    EXPECT_TRUE(retablir->isEnabled());
    // A new move drops what was left to replay.
    ChoisitCase(CasesMarquees().back());
    EXPECT_FALSE(retablir->isEnabled());
    EXPECT_EQ(Fenetre->Historique().size(), 1u);
    Declenche("MenuItemPartieNouvelle");
    EXPECT_FALSE(annuler->isEnabled() || retablir->isEnabled());
}

// Against the computer in Blitz: back to the person's die stopped on the same face, its cells
// marked, the computer's move taken back with his; forward to the computer's result again.
TEST_F(UndoTest, BlitzAgainstTheComputerNeverRollsAgain) {
    Fenetre->NiveauAutomate = 0;
    Partie->Jr[jDroite]->Automate = true;
    Nouvelle(mjBlitz);
    Roule();
    Stop();
    const Vue choix = Capture();
    ChoisitCase(CasesMarquees().back());
    Ok();
    JoueTout();
    ASSERT_EQ(Partie->JrCrt, jDroite);
    ASSERT_EQ(Bouton(), ebOK);
    const Vue apres = Capture();
    ASSERT_EQ(Fenetre->Historique().size(), 2u);
    EXPECT_FALSE(Fenetre->Historique()[1].Personne);

    Annule();
    EXPECT_EQ(Capture(), choix);
    EXPECT_EQ(Fenetre->NbCoupsJoues(), 0u);
    EXPECT_FALSE(A().Occupe()) << "the person is to play";
    Retablit();
    EXPECT_EQ(Capture(), apres);
    Annule();
    Annule(); // nothing left to take back
    EXPECT_EQ(Capture(), choix);
}

// Between two people each move is taken back in turn, in Master back to the die to pick.
TEST_F(UndoTest, MasterBetweenTwoPeopleOneMoveAtATime) {
    Nouvelle(mjMaster);
    std::vector<Vue> choix;
    for (int tour = 0; tour < 4; ++tour) {
        choix.push_back(Capture());
        JoueTour(tour < 3);
    }
    const Vue fin = Capture();
    std::vector<Vue> avantAnnulation;
    for (int tour = 3; tour >= 0; --tour) {
        avantAnnulation.push_back(Capture());
        Annule();
        EXPECT_EQ(Capture(), choix[static_cast<std::size_t>(tour)]) << tour;
    }
    for (int tour = 3; tour >= 0; --tour) {
        Retablit();
        EXPECT_EQ(Capture(), avantAnnulation[static_cast<std::size_t>(tour)]) << tour;
    }
    EXPECT_EQ(Capture(), fin);
}

// After the verdict the last move comes back into play, and redo brings the verdict back.
TEST_F(UndoTest, TheLastMoveComesBackAfterTheVerdict) {
    Nouvelle(mjBlitz);
    for (int tour = 0; tour < NbTours; ++tour) {
        Roule(tour % 5);
        JoueTour();
    }
    ASSERT_EQ(Bouton(), ebIndefini);
    const Vue verdict = Capture();
    // Back to the last placement: a die passed in Blitz was no choice to make again.
    std::size_t derniere = Fenetre->Historique().size() - 1;
    while (Fenetre->Historique()[derniere].Passe())
        --derniere;
    Annule();
    EXPECT_EQ(Partie->TrCrt, derniere + 1);
    EXPECT_EQ(Partie->PhCrt, phPoseDe);
    EXPECT_FALSE(Message(jGauche).startsWith("Partie"));
    Retablit();
    EXPECT_EQ(Capture(), verdict);
}

// The key of a moment of the game: the moves in effect and where the turn stands.
std::string Moment(const TFormMain& f) {
    std::ostringstream s;
    for (std::size_t i = 0; i < f.NbCoupsJoues(); ++i) {
        const TCoupJoue& c = f.Historique()[i];
        s << int(c.De) << ',' << int(c.Face) << ',' << int(c.x) << ',' << int(c.y) << ';';
    }
    // Not the face of a stopped die: the moment must bring that back by itself.
    s << '|' << int(Partie->PhCrt) << ',' << int(f.EtatBouton()) << ',' << int(Partie->DeCrt);
    return s.str();
}

struct Partage {
    TModeJeu Mode;
    bool GaucheAutomate;
    bool DroiteAutomate;
};

class UndoPropertyTest : public UndoTest, public testing::WithParamInterface<Partage> {};

// Random games with random undos and redos: every moment reached by them is exactly the moment
// that playing the same moves straight showed, game and screen, and the screen holds it.
TEST_P(UndoPropertyTest, EveryMomentIsTheOnePlayedStraight) {
    const Partage cas = GetParam();
    Fenetre->NiveauAutomate = 0;
    std::mt19937_64 alea(1234 + cas.Mode * 4 + cas.GaucheAutomate * 2 + cas.DroiteAutomate);
    int comparaisons = 0;
    for (int partie = 0; partie < 3; ++partie) {
        Partie->Jr[jGauche]->Automate = cas.GaucheAutomate;
        Partie->Jr[jDroite]->Automate = cas.DroiteAutomate;
        Nouvelle(cas.Mode);
        std::map<std::string, Vue> vus;
        const auto vu = [&] {
            vus.insert_or_assign(Moment(*Fenetre), Capture());
            ASSERT_EQ(EcartEcran(*Fenetre), "") << "at " << Moment(*Fenetre);
        };
        const auto compare = [&](const char* quoi) {
            const auto trouve = vus.find(Moment(*Fenetre));
            if (trouve != vus.end()) {
                ++comparaisons;
                EXPECT_EQ(Capture(), trouve->second) << quoi << " at " << Moment(*Fenetre);
            }
            vu();
        };
        for (int pas = 0; pas < 200 && !Finie() && !HasFatalFailure(); ++pas) {
            JoueTout();
            vu();
            const auto tirage = alea() % 10;
            if (tirage == 0 && Fenetre->PeutAnnuler()) {
                Annule();
                compare("undo");
            } else if (tirage == 1 && Fenetre->PeutRetablir()) {
                Retablit();
                compare("redo");
            } else if (Bouton() == ebOK || !A().JoueLeTour()) {
                PasAuHasard(alea);
            }
        }
    }
    EXPECT_GT(comparaisons, 5) << "undo and redo came up too rarely to say anything";
}

INSTANTIATE_TEST_SUITE_P(Tables, UndoPropertyTest,
                         testing::Values(Partage{mjBlitz, false, false}, Partage{mjMaster, false, false},
                                         Partage{mjBlitz, false, true}, Partage{mjMaster, false, true},
                                         Partage{mjBlitz, true, false}, Partage{mjMaster, true, false}));

} // namespace
