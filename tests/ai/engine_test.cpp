// The computer player's moves: always legal for the game object, passed exactly when the
// die has nowhere to go, optimal in the last turns, and prompt when cancelled.
#include "ai/automate.h"
#include "ai/recherche.h"
#include "tests/ai/exact_values.h"
#include "tests/ai/partie_aleatoire.h"
#include "tests/game/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

namespace {

const std::atomic<bool> Jamais{false};

// The levels as the player picks them, by their place in the Level menu.
constexpr int Debutant = 0;
constexpr int Amateur = 1;
constexpr int Confirme = 2;
constexpr int Expert = 3;

// A computer's move for the open turn, every part checked against the game object as the driver
// plays it: the die is the player's and waiting in mode Master, the die of the turn in Blitz; the
// move passes exactly when no cell is marked, and otherwise names a marked cell. A failure stops
// the game.
struct CoupVerifie {
    TCoupAutomate Coup{};

    TNumDe ChoisitDe(const TPartie& p) const {
        SCOPED_TRACE(testing::Message() << "turn " << int{p.TrCrt});
        EXPECT_NE(Coup.De, ndIndefini);
        if (Coup.De != ndIndefini) {
            EXPECT_EQ(p.Des[Coup.De]->Jr, p.JrCrt);
            EXPECT_EQ(p.Des[Coup.De]->Etat, edEnAttente);
        }
        return Coup.De;
    }

    TCase ChoisitCase(const TPartie& p, int marquees) const {
        SCOPED_TRACE(testing::Message() << "turn " << int{p.TrCrt});
        EXPECT_EQ(Coup.De, p.DeCrt);
        EXPECT_EQ(Coup.Passe, marquees == 0);
        if (!Coup.Passe) {
            EXPECT_TRUE(DansGrille(Coup.x, Coup.y));
            EXPECT_TRUE(DansGrille(Coup.x, Coup.y) && p.Jouable[Coup.x][Coup.y]) << Coup.x << "," << Coup.y;
        }
        return Coup.Passe ? CasePasse : TCase{Coup.x, Coup.y};
    }

    bool FinTour(const TPartie&, const TTourJoue&) const { return !testing::Test::HasFailure(); }
};

// The computer at one level, choosing each move when its turn opens.
struct AutomateVerifie : CoupVerifie {
    int Niveau;
    std::mt19937_64& Alea;

    AutomateVerifie(int niveau, std::mt19937_64& g) : Niveau(niveau), Alea(g) {}
    bool OuvreTour(const TPartie& p) {
        Coup = ChoisitCoup(EtatDePartie(p), Niveau, Alea(), Jamais);
        return true;
    }
};

void VerifieEtJoue(TPartie& p, const TCoupAutomate& k) {
    CoupVerifie joueur{k};
    EXPECT_TRUE(JoueTour(p, joueur)) << "the game refused the move";
}

// Every level plays whole games against itself and every move is legal.
TEST(Automate, JoueDesCoupsLegaux) {
    for (auto mode : {mjBlitz, mjMaster})
        for (int niveau = 0; niveau < NbNiveaux; ++niveau) {
            SCOPED_TRACE(testing::Message() << "mode " << int{mode} << " level " << niveau);
            // The full search is slow under the sanitizers: one short stretch of game there.
            const int debut = niveau == Expert && Echelle == 1 ? 33 : 1;
            std::mt19937_64 g(static_cast<std::uint64_t>(11 + niveau));
            auto p = PartieAuTour(mode, debut, g);
            AutomateVerifie automate(niveau, g);
            auto faces = FacesDe(g);
            ASSERT_TRUE(Poursuit(*p, faces, automate));
        }
}

// A 1 on every cell of the diagonal leaves a 1 no cell: the die is passed, at every level.
TEST(Automate, PasseQuandAucuneCase) {
    for (auto mode : {mjBlitz, mjMaster}) {
        Banc b;
        b.P.Nouvelle(mode);
        for (int i = 0; i < TailleGrille; ++i)
            b.Pose(jDroite, 1, i, i);
        if (mode == mjMaster) {
            ASSERT_TRUE(PrendDe(b.P, ndG07));
        }
        for (int niveau = 0; niveau < NbNiveaux; ++niveau) {
            const TCoupAutomate k = ChoisitCoup(EtatDePartie(b.P), niveau, 3, Jamais);
            EXPECT_TRUE(k.Passe) << "level " << niveau;
            EXPECT_EQ(k.De, mode == mjMaster ? ndG07 : ndG01);
            EXPECT_EQ(k.x, -1);
        }
    }
}

TEST(Automate, RienAJouerHorsDUnTour) {
    TPartie p(mjBlitz);
    for (int niveau = 0; niveau < NbNiveaux; ++niveau) {
        const TCoupAutomate k = ChoisitCoup(EtatDePartie(p), niveau, 1, Jamais);
        EXPECT_EQ(k.De, ndIndefini);
    }
    EXPECT_EQ(CoupAleatoire(EtatDePartie(p), 1).De, ndIndefini);
    EXPECT_EQ(CoupGlouton(EtatDePartie(p), 1).De, ndIndefini);
}

TEST(Automate, FinDePartieMasterExacte) {
    const int tour = Echelle == 1 ? 34 : 33;
    for (int i = 0; i < Echelle / 2 + 1; ++i) {
        std::mt19937_64 g(static_cast<std::uint64_t>(100 + i));
        auto p = PartieAuTour(mjMaster, tour, g);
        const TEtatJeu e = EtatDePartie(*p);
        TStatistiques st;
        const TCoupAutomate k = ChoisitCoup(e, Expert, 1, Jamais, &st);
        EXPECT_TRUE(st.Exacte);
        TEtatJeu fils = e;
        Joue(fils, k.De, FaceImprimee(k.De), k.Passe ? -1 : IndexCase(k.x, k.y));
        EXPECT_EQ(-MargeExacte(fils), MargeExacte(e)) << "seed " << 100 + i;
    }
}

TEST(Automate, FinDePartieBlitzExacte) {
    for (int i = 0; i < Echelle + 1; ++i) {
        std::mt19937_64 g(static_cast<std::uint64_t>(200 + i));
        auto p = PartieAuTour(mjBlitz, 35, g);
        const TEtatJeu e = EtatDePartie(*p);
        const TCoupAutomate k = ChoisitCoup(e, Expert, 1, Jamais);
        TEtatJeu fils = e;
        Joue(fils, k.De, e.FaceDe, k.Passe ? -1 : IndexCase(k.x, k.y));
        EXPECT_NEAR(-EsperanceAvant(fils), EsperanceExacte(e), 1e-9) << "seed " << 200 + i;
    }
}

// Cancelled before it starts, every level still answers with a legal move.
TEST(Automate, AnnuleRendUnCoupLegal) {
    const std::atomic<bool> annule{true};
    for (auto mode : {mjBlitz, mjMaster})
        for (int niveau = 0; niveau < NbNiveaux; ++niveau) {
            std::mt19937_64 g(static_cast<std::uint64_t>(niveau));
            auto p = PartieAuTour(mode, 9, g);
            VerifieEtJoue(*p, ChoisitCoup(EtatDePartie(*p), niveau, 5, annule));
        }
}

// The window cancels from its own thread while the computer's search and the hint's may both be
// running, in every kind of search: each still ends with a legal move.
TEST(Automate, AnnuleDepuisUnAutreFil) {
    const struct {
        TModeJeu Mode;
        int Tour;
    } cas[] = {{mjMaster, 9}, {mjBlitz, 9}, {mjBlitz, 33}};
    for (const auto& c : cas) {
        std::mt19937_64 g(7);
        const TEtatJeu e = EtatDePartie(*PartieAuTour(c.Mode, c.Tour, g));
        std::atomic<bool> annule{false};
        std::array<TCoupAutomate, 2> coups;
        std::vector<std::thread> fils;
        for (std::size_t i = 0; i < coups.size(); ++i)
            fils.emplace_back([&, i] { coups[i] = ChoisitCoup(e, nvExpert, i, annule); });
        annule = true;
        for (auto& f : fils)
            f.join();
        for (const TCoupAutomate& coup : coups) {
            std::mt19937_64 meme(7);
            VerifieEtJoue(*PartieAuTour(c.Mode, c.Tour, meme), coup);
        }
    }
}

// The levels search by counts, so a machine's speed shows in no move: with a clock that stands
// still (a machine infinitely fast) and with one that crawls up to just short of the level's
// safety stop (a machine as slow as it may be), each searching level plays the same move after
// the same work. A clock past the stop from its first reading cuts Expert's search short, and
// the move is still legal.
TEST(Automate, TheClockChangesNoMoveShortOfTheSafetyStop) {
    const struct {
        TModeJeu Mode;
        int Tour;
    } cas[] = {{mjMaster, 1}, {mjMaster, 12}, {mjMaster, 24}, {mjBlitz, 1}, {mjBlitz, 16}, {mjBlitz, 33}};
    for (const auto& c : cas)
        for (const int niveau : {Confirme, Expert}) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << int{c.Mode} << " turn " << c.Tour << " level " << niveau);
            std::mt19937_64 g(static_cast<std::uint64_t>(c.Tour));
            const TEtatJeu e = EtatDePartie(*PartieAuTour(c.Mode, c.Tour, g));
            const double secours = SecondesDeSecours(c.Mode, niveau);
            const THorloge immobile = [] { return 0.0; };
            double t = 0;
            const THorloge lente = [&t, secours] { return t = std::min(t + secours / 50, 0.99 * secours); };
            const THorloge passee = [&t, secours] { return t += 2 * secours; };
            TStatistiques vite, lentement, arretee;
            const TCoupAutomate a = ChoisitCoup(e, niveau, 5, Jamais, &vite, immobile);
            const TCoupAutomate b = ChoisitCoup(e, niveau, 5, Jamais, &lentement, lente);
            EXPECT_EQ((std::tuple{a.De, a.x, a.y, a.Passe}), (std::tuple{b.De, b.x, b.y, b.Passe}));
            EXPECT_EQ(vite.Positions, lentement.Positions);
            EXPECT_EQ(vite.Profondeur, lentement.Profondeur);
            if (niveau == Expert && c.Tour < 30) {
                const TCoupAutomate k = ChoisitCoup(e, niveau, 5, Jamais, &arretee, passee);
                EXPECT_LT(arretee.Positions, vite.Positions);
                std::mt19937_64 meme(static_cast<std::uint64_t>(c.Tour));
                VerifieEtJoue(*PartieAuTour(c.Mode, c.Tour, meme), k);
            }
        }
}

// Blitz at turn 24 is searched with random tie-breaks, which must draw on the seed alone.
TEST(Automate, MemeGraineMemeCoup) {
    for (auto mode : {mjMaster, mjBlitz}) {
        std::mt19937_64 g(42);
        auto p = PartieAuTour(mode, 24, g);
        const TEtatJeu e = EtatDePartie(*p);
        for (int niveau = 0; niveau < NbNiveaux; ++niveau) {
            const TCoupAutomate a = ChoisitCoup(e, niveau, 9, Jamais);
            const TCoupAutomate b = ChoisitCoup(e, niveau, 9, Jamais);
            EXPECT_EQ(a.De, b.De) << "mode " << int{mode} << " level " << niveau;
            EXPECT_EQ(a.x, b.x) << "mode " << int{mode} << " level " << niveau;
            EXPECT_EQ(a.y, b.y) << "mode " << int{mode} << " level " << niveau;
        }
    }
}

} // namespace

namespace {

// The legal cell or pass that a search result names for the die showing `face`.
bool CoupLegal(const TEtatJeu& e, int face, int c) {
    const std::uint64_t m = CasesJouables(e, face);
    return c < 0 ? m == 0 : c < NbCases && ((m >> c) & 1);
}

struct TCasRecherche {
    const char* Nom;
    TModeJeu Mode;
    TResultatRecherche (*Cherche)(const TEtatJeu&, const TReglages&, const std::atomic<bool>&);
    TReglages Complete; // the level's own settings
    TReglages Minimale; // the least work the search can do
};

// Cancelled from the start, each search under way still stops at its flag: it does no more than
// twice the work of its smallest search, and names a legal move.
TEST(Automate, EverySearchStopsAtItsCancelFlag) {
    const std::atomic<bool> annule{true};
    const TCasRecherche cas[] = {
        {"Master alpha-beta", mjMaster, ChercheMaster, {.Positions = 400000}, {.Profondeur = 2}},
        {"Blitz expectimax", mjBlitz, ChercheBlitz, {.Profondeur = NbTours}, {.Profondeur = 2}},
        {"Blitz learned value",
         mjBlitz,
         ChercheBlitzEvaluee,
         {.Profondeur = 3, .Largeur = 4},
         {.Profondeur = 1}},
    };
    for (const TCasRecherche& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::mt19937_64 g(7);
        auto p = PartieAuTour(c.Mode, 9, g);
        const TEtatJeu e = EtatDePartie(*p);
        const TResultatRecherche minimale = c.Cherche(e, c.Minimale, Jamais);
        const TResultatRecherche arretee = c.Cherche(e, c.Complete, annule);
        EXPECT_GT(minimale.Positions, 0);
        EXPECT_LE(arretee.Positions, 2 * minimale.Positions);
        EXPECT_TRUE(CoupLegal(e, arretee.Face, arretee.Case));
    }
}

// Small hand-made positions where the levels must differ, whatever their seed: the left player
// is to move on a board built die by die.
class Niveaux : public testing::Test {
protected:
    Banc b;

    TCoupAutomate Coup(int niveau, std::uint64_t graine) {
        return ChoisitCoup(EtatDePartie(b.P), niveau, graine, Jamais);
    }
};

constexpr int NbGraines = 20;

// Blitz, the die of the turn a 1: at (0, 0) it encloses the opponent's 4 against a 6 and takes
// it for 8 points, more than Amateur's misjudgement; no other cell takes anything.
TEST_F(Niveaux, AGainAboveTheNoiseIsAlwaysTakenByAmateurNotAlwaysByDebutant) {
    b.P.Nouvelle(mjBlitz);
    b.P.Des[b.P.DeCrt]->Change(1);
    b.Pose({{jDroite, 4, 1, 0}, {jGauche, 6, 2, 0}});
    int autres = 0;
    for (std::uint64_t graine = 1; graine <= NbGraines; ++graine) {
        const TCoupAutomate amateur = Coup(Amateur, graine);
        EXPECT_EQ((Case{amateur.x, amateur.y}), (Case{0, 0})) << "seed " << graine;
        const TCoupAutomate debutant = Coup(Debutant, graine);
        autres += Case{debutant.x, debutant.y} != Case{0, 0};
    }
    EXPECT_GT(autres, 0) << "Débutant always took the capture, as a stronger level would";
}

// Master, row 0 reading _ 6 _ 2 1 _ with a 3 at the foot of column 2, every die the
// opponent's. Any die on (2, 0) encloses his 2 against his 1 and takes it for 4 points, the
// only capture on the board; but a 6 may not go there, and the 4 or 5 that may is then
// enclosed against the 6 by a smaller die on (3, 0), for 8 or 10 points. Elsewhere the worst
// reply is his taking his own 2 back for 2.
TEST_F(Niveaux, ConfirmeLooksAtTheReplyAndAvoidsTheGreedyCapture) {
    b.P.Nouvelle(mjMaster);
    b.Pose({{jDroite, 6, 1, 0}, {jDroite, 2, 3, 0}, {jDroite, 1, 4, 0}, {jDroite, 3, 2, 5}});
    const TCoupAutomate glouton = CoupGlouton(EtatDePartie(b.P), 1);
    ASSERT_EQ((Case{glouton.x, glouton.y}), (Case{2, 0})) << "the capture is the greedy move";
    for (std::uint64_t graine = 1; graine <= NbGraines; ++graine) {
        const TCoupAutomate confirme = Coup(Confirme, graine);
        EXPECT_NE((Case{confirme.x, confirme.y}), (Case{2, 0})) << "seed " << graine;
    }
}

} // namespace
