// The computer player's moves: always legal for the game object, passed exactly when the
// die has nowhere to go, optimal in the last turns, and prompt when cancelled.
#include "ai/automate.h"
#include "tests/ai/partie_aleatoire.h"
#include "tests/game/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace {

const std::atomic<bool> Jamais{false};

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
            const int debut = niveau == nvExpert && Echelle == 1 ? 33 : 1;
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

// Final margin for the player to move, with best play on both sides (mode Master).
int MargeExacte(const TEtatJeu& e) {
    if (e.Finie())
        return Score(e, e.Trait) - Score(e, Adversaire[e.Trait]);
    int meilleur = -1000;
    for (int f = 1; f <= NbFaces; ++f) {
        if (Restants(e, e.Trait, f) == 0)
            continue;
        const std::uint64_t m = CasesJouables(e, f);
        for (int c = 0; c < NbCases; ++c) {
            if (m ? !((m >> c) & 1) : c > 0)
                continue;
            TEtatJeu fils = e;
            Joue(fils, ndIndefini, f, m ? c : -1);
            meilleur = std::max(meilleur, -MargeExacte(fils));
        }
    }
    return meilleur;
}

// Expected final margin for the player to move whose die shows e.FaceDe (mode Blitz).
double EsperanceExacte(const TEtatJeu& e);
double EsperanceAvant(const TEtatJeu& e) {
    if (e.Finie())
        return Score(e, e.Trait) - Score(e, Adversaire[e.Trait]);
    double s = 0;
    for (int f = 1; f <= NbFaces; ++f) {
        TEtatJeu x = e;
        x.FaceDe = static_cast<std::uint8_t>(f);
        s += EsperanceExacte(x);
    }
    return s / NbFaces;
}
double EsperanceExacte(const TEtatJeu& e) {
    const std::uint64_t m = CasesJouables(e, e.FaceDe);
    double meilleur = -1000;
    for (int c = 0; c < NbCases; ++c) {
        if (m ? !((m >> c) & 1) : c > 0)
            continue;
        TEtatJeu fils = e;
        Joue(fils, e.De, e.FaceDe, m ? c : -1);
        meilleur = std::max(meilleur, -EsperanceAvant(fils));
    }
    return meilleur;
}

TEST(Automate, FinDePartieMasterExacte) {
    const int tour = Echelle == 1 ? 34 : 33;
    for (int i = 0; i < Echelle / 2 + 1; ++i) {
        std::mt19937_64 g(static_cast<std::uint64_t>(100 + i));
        auto p = PartieAuTour(mjMaster, tour, g);
        const TEtatJeu e = EtatDePartie(*p);
        TStatistiques st;
        const TCoupAutomate k = ChoisitCoup(e, nvExpert, 1, Jamais, &st);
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
        const TCoupAutomate k = ChoisitCoup(e, nvExpert, 1, Jamais);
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

// Blitz at turn 24 is played out by sampling, which must draw on the seed alone.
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
