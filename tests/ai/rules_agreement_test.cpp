// The computer's compact copy of the game must follow the game object's rules to the point:
// random games are played through the game object by the shared driver and, turn after turn,
// every rule of the copy is compared with the object's answer on the same position, the
// object's own rules checked as well.
#include "ai/etat.h"
#include "tests/ai/partie_aleatoire.h"
#include "tests/support/model_invariants.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::array<TCompteur, 5> Compteurs{cDRAJ, cDC, cDNJ, cSM, cSP};

void ComparePlateau(const TEtatJeu& a, const TEtatJeu& b) {
    EXPECT_EQ(a.Face, b.Face);
    EXPECT_EQ(a.Occupe, b.Occupe);
    EXPECT_EQ(a.FacesLigne, b.FacesLigne);
    EXPECT_EQ(a.FacesColonne, b.FacesColonne);
    EXPECT_EQ(a.EnAttente, b.EnAttente);
    EXPECT_EQ(a.Cle, b.Cle);
    EXPECT_EQ(ClePosition(a), ClePosition(b));
}

void CompareCompteurs(const TPartie& p, const TEtatJeu& e) {
    for (auto j : {jIndefini, jGauche, jDroite}) {
        for (auto c : Compteurs) {
            EXPECT_EQ(Compte(e, j, c), p.Compte(j, c)) << "player " << int{j} << " counter " << int{c};
            EXPECT_EQ(Score(e, j, c), p.Score(j, c)) << "player " << int{j} << " counter " << int{c};
        }
        EXPECT_EQ(Score(e, j), p.Score(j)) << "player " << int{j};
    }
}

// The points of the suites that the placement on (x, y) has just formed, read from the records.
int SuitesFormees(const TPartie& p, int x, int y) {
    int s = 0;
    for (auto o : {oHorizontale, oVerticale}) {
        const TSuiteDes& r = *p.Suites[o][o == oHorizontale ? y : x];
        if (r.ExisteTjrs(p.Gr) && r.x == x && r.y == y)
            s += r.Score(p.Gr, p.Des);
    }
    return s;
}

// The random hand that prefers captures, comparing the compact copy with the game object at
// every step of the turn: the board when the turn opens, the marks and each cell's captures once
// the die is known, the results once it is placed or passed.
class Comparaison {
public:
    Comparaison(TPartie& p, std::mt19937_64& g, std::uint64_t graine)
        : p_(p), hasard_{g, true}, graine_(graine) {}

    const TEtatJeu& Suivi() const { return suivi_; }

    // The compact copy draws the next die of Blitz with the move, the game object when the turn
    // is passed: the counters are compared once both have opened the next turn.
    bool OuvreTour(const TPartie&) {
        SCOPED_TRACE(Trace());
        if (p_.TrCrt == 1)
            suivi_ = EtatDePartie(p_);
        else
            CompareCompteurs(p_, suivi_);
        ComparePlateau(EtatDePartie(p_), suivi_);
        return !testing::Test::HasFailure();
    }

    TNumDe ChoisitDe(const TPartie& p) { return hasard_.ChoisitDe(p); }

    TCase ChoisitCase(const TPartie&, int marquees) {
        SCOPED_TRACE(Trace());
        j_ = p_.JrCrt;
        face_ = p_.Des[p_.DeCrt]->FFace;
        const TEtatJeu e = EtatDePartie(p_);
        EXPECT_EQ(e.Tour, p_.TrCrt);
        EXPECT_EQ(e.Trait, j_);
        EXPECT_EQ(e.De, p_.DeCrt);
        EXPECT_EQ(e.FaceDe, face_);
        CompareMarques(e, marquees);
        if (testing::Test::HasFailure())
            return marquees == 0 ? TCase{0, 0} : CasePasse; // refused: the game stops here

        const TCase c = hasard_.ChoisitCase(p_, marquees);
        case_ = c == CasePasse ? -1 : IndexCase(c.x, c.y);
        gain_ = case_ < 0 ? -1 : GainImmediat(e, face_, case_, j_);
        immediats_ = case_ < 0 ? 0 : PointsImmediats(e, face_, case_, j_);
        avant_ = p_.Score(j_) - p_.Score(Adversaire[j_]);
        capturesAvant_ = p_.Score(j_, cDC);
        return c;
    }

    bool FinTour(const TPartie&, const TTourJoue& tour) {
        SCOPED_TRACE(Trace());
        const TResultatCoup r = Joue(suivi_, p_.DeCrt, face_, case_);
        EXPECT_EQ(r.Suites > 0, tour.Pose.Suite);
        EXPECT_EQ(r.Points, p_.Score(j_, cDC) - capturesAvant_);
        EXPECT_EQ(gain_, p_.Score(j_) - p_.Score(Adversaire[j_]) - avant_);
        if (case_ >= 0) {
            EXPECT_EQ(immediats_, r.Points + SuitesFormees(p_, XCase(case_), YCase(case_)));
        }
        EXPECT_EQ(ViolationModele(p_), "");
        return !testing::Test::HasFailure();
    }

private:
    std::string Trace() const {
        return "seed " + std::to_string(graine_) + " turn " + std::to_string(p_.TrCrt);
    }

    // The marks and, on each marked cell, the dice a placement would capture, in the model's order.
    void CompareMarques(const TEtatJeu& e, int marquees) {
        const std::uint64_t jouables = CasesJouables(e, face_);
        EXPECT_EQ(std::popcount(jouables), marquees);
        for (int x = 0; x < TailleGrille; ++x)
            for (int y = 0; y < TailleGrille; ++y) {
                const int c = IndexCase(x, y);
                EXPECT_EQ(p_.Jouable[x][y], ((jouables >> c) & 1) != 0) << "cell " << x << "," << y;
                if (!p_.Jouable[x][y])
                    continue;
                const auto liste =
                    PrisesPrevues(p_, static_cast<TCoordonnee>(x), static_cast<TCoordonnee>(y));
                std::vector<int> attendu;
                for (const TListeDes* l = liste.get(); l; l = l->Svt.get())
                    attendu.push_back(IndexCase(p_.Des[l->NumDe]->x, p_.Des[l->NumDe]->y));
                const TCapturesCompactes k = CalculeCaptures(e, c, face_, j_);
                const std::vector<int> obtenu(k.Cases.begin(), k.Cases.begin() + k.Nombre);
                EXPECT_EQ(obtenu, attendu) << "cell " << x << "," << y;
                EXPECT_EQ(k.Points, p_.Scores[x][y]);
                EXPECT_EQ(k.Adverses, liste ? liste->Des(p_.Des, Adversaire[j_]) : 0);
            }
    }

    TPartie& p_;
    TJoueurAleatoire hasard_;
    std::uint64_t graine_;
    TEtatJeu suivi_;
    TIdJoueur j_ = jIndefini;
    int face_ = 0;
    int case_ = -1;
    int gain_ = 0;
    int immediats_ = 0;
    int avant_ = 0;
    int capturesAvant_ = 0;
};

void JoueEtCompare(TModeJeu mode, std::uint64_t graine) {
    std::mt19937_64 g(graine);
    TPartie p(mode);
    Comparaison comparaison(p, g, graine);
    if (!JouePartie(p, mode, FacesDe(g), comparaison))
        return;
    CompareCompteurs(p, comparaison.Suivi());
    EXPECT_TRUE(comparaison.Suivi().Finie());
}

TEST(AccordDesRegles, PartiesBlitzAuHasard) {
    for (int i = 0; i < 20 * Echelle && !HasFailure(); ++i)
        JoueEtCompare(mjBlitz, 1000 + static_cast<std::uint64_t>(i));
}

TEST(AccordDesRegles, PartiesMasterAuHasard) {
    for (int i = 0; i < 20 * Echelle && !HasFailure(); ++i)
        JoueEtCompare(mjMaster, 5000 + static_cast<std::uint64_t>(i));
}

// The snapshot of a game between turns, finished or not started, opens no turn.
TEST(AccordDesRegles, InstantaneSansTourOuvert) {
    TPartie p(mjMaster);
    EXPECT_TRUE(EtatDePartie(p).Finie());
    std::mt19937_64 g(7);
    auto q = PartieAuTour(mjBlitz, 36, g);
    TJoueurAleatoire joueur{g, true};
    ASSERT_TRUE(JoueTour(*q, joueur));
    EXPECT_FALSE(q->JoueurSuivant());
    const TEtatJeu e = EtatDePartie(*q);
    EXPECT_TRUE(e.Finie());
    CompareCompteurs(*q, e);
}

} // namespace
