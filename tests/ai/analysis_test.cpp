// The review of a finished game: every move's value from the side of the player who made it,
// the loss of a move against the best, the luck of the roll in Blitz, the curve and the totals;
// a damaged or unfinished record refused with its message, and a review that can be cancelled.
#include "ai/analysis.h"
#include "ai/analysis_search.h"
#include "ai/moves.h"
#include "ai/recherche.h"
#include "game/record.h"
#include "game/table.h"
#include "game/turn.h"
#include "tests/ai/exact_values.h"
#include "tests/support/random_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

namespace {

const std::atomic<bool> Jamais{false};

// Budgets far below the review's own, for whole games played and reviewed in a test; the last
// turns, where the cases below are decided, are exact at any budget.
constexpr TBudgetAnalyse BudgetDeTest{.PositionsMaster = 10000, .ProfondeurBlitz = 1};

using TCoups = std::vector<TCoupJoue>;

// The value of the move (f, c) among a position's values; NaN when it is not there.
double ValeurDe(const TValeursRacine& v, int f, int c) {
    for (const TValeurCoup& k : v.Coups)
        if (k.Face == f && k.Case == c)
            return k.Valeur;
    return std::numeric_limits<double>::quiet_NaN();
}

double Meilleure(const TValeursRacine& v) {
    double m = -1e9;
    for (const TValeurCoup& k : v.Coups)
        m = std::max(m, k.Valeur);
    return m;
}

// Expert as the review's budget makes him: the move the level's own search picks, in Master at
// the depth that the review reaches in the position (`profondeur` when it is known already).
TCoupAutomate CoupExpert(const TEtatJeu& e, const TBudgetAnalyse& b, int profondeur = 0) {
    TReglages r = ReglagesAnalyse(e, b);
    TCoupAutomate k;
    TResultatRecherche res;
    if (e.Mode == mjMaster) {
        r.Profondeur = profondeur > 0 ? profondeur : ValeursAnalyse(e, Jamais, b).Profondeur;
        r.Positions = TReglages{}.Positions;
        res = ChercheMaster(e, r, Jamais);
        k.De = DeDeFace(e, e.Trait, res.Face);
    } else {
        res = r.Profondeur >= NbTours ? ChercheBlitz(e, r, Jamais) : ChercheBlitzEvaluee(e, r, Jamais);
        k.De = e.De;
    }
    k.Passe = res.Case < 0;
    k.x = k.Passe ? -1 : XCase(res.Case);
    k.y = k.Passe ? -1 : YCase(res.Case);
    return k;
}

// A whole game, every move chosen by `choix` when its turn opens, as the record notes it.
TCoups Enregistre(TModeJeu mode, std::uint64_t graine,
                  const std::function<TCoupAutomate(const TEtatJeu&)>& choix) {
    std::mt19937_64 g(graine);
    TCoups coups;
    TJoueurCoup joueur{[&](const TPartie& p) {
        const TCoupAutomate k = choix(EtatDePartie(p));
        TCoupJoue c;
        c.De = k.De;
        c.Face = p.FMode == mjBlitz ? p.Des[p.DeCrt]->FFace : FaceImprimee(k.De);
        c.x = static_cast<std::int8_t>(k.x);
        c.y = static_cast<std::int8_t>(k.y);
        coups.push_back(c);
        return k;
    }};
    TPartie p(mode);
    EXPECT_TRUE(JouePartie(p, mode, FacesDe(g), joueur));
    return coups;
}

// The first 35 moves of a game played by the random hand that likes captures.
TCoups Debut(TModeJeu mode, std::uint64_t graine) {
    std::mt19937_64 g(graine);
    TCoups coups;
    TPartie p(mode);
    JouePartie(p, mode, FacesDe(g), TJoueurNote<std::mt19937_64>{{g, true}, coups}, NbTours);
    return coups;
}

// What the game object says: the margin of the player of the last turn once `fin` ends the
// record `debut`, none when the turn refuses it.
std::optional<int> MargeFinale(TModeJeu mode, TCoups coups, const TCoupJoue& fin) {
    coups.push_back(fin);
    TPartie p(mode);
    p.Nouvelle(mode);
    for (std::size_t i = 0; i < coups.size(); ++i)
        if ((i > 0 && !p.JoueurSuivant()) || !RejoueCoup(p, coups[i]))
            return std::nullopt;
    return p.Score(jDroite) - p.Score(jGauche);
}

// The snapshot of the turn that follows the record `coups`, its die rolled in Blitz.
TEtatJeu Ouverture(TModeJeu mode, const TCoups& coups) {
    TPartie p(mode);
    p.Nouvelle(mode);
    for (const TCoupJoue& c : coups)
        if (!RejoueCoup(p, c) || !p.JoueurSuivant())
            ADD_FAILURE() << "the record does not replay";
    return EtatDePartie(p);
}

// The last die showing `face`, played on each cell the turn takes, or passed when none.
std::vector<std::pair<TCoupJoue, int>> FinsPossibles(TModeJeu mode, const TCoups& debut, TNumDe de,
                                                     int face) {
    std::vector<std::pair<TCoupJoue, int>> fins;
    for (std::int8_t x = 0; x < TailleGrille; ++x)
        for (std::int8_t y = 0; y < TailleGrille; ++y) {
            const TCoupJoue c{de, static_cast<std::uint8_t>(face), x, y};
            if (const auto m = MargeFinale(mode, debut, c))
                fins.emplace_back(c, *m);
        }
    if (fins.empty()) {
        const TCoupJoue c{de, static_cast<std::uint8_t>(face)};
        fins.emplace_back(c, MargeFinale(mode, debut, c).value_or(-1000));
    }
    return fins;
}

// The totals are the sums over each player's moves, and the curve after a move is the next move's
// value before it, from the left player's side; after the last, the real margin.
void VerifieCourbeEtBilans(const TAnalyse& a, int margeReelle) {
    ASSERT_EQ(a.Coups.size(), std::size_t{NbTours});
    const auto gauche = [](const TAnalyseCoup& k, double v) { return k.Joueur == jGauche ? v : -v; };
    EXPECT_EQ(a.Coups[0].Joueur, jGauche);
    EXPECT_DOUBLE_EQ(a.MargeDepart, a.Coups[0].ValeurAvant);
    std::array<TBilanAnalyse, 3> sommes{};
    for (std::size_t i = 0; i < a.Coups.size(); ++i) {
        const TAnalyseCoup& k = a.Coups[i];
        EXPECT_EQ(k.Joueur, i % 2 == 0 ? jGauche : jDroite);
        EXPECT_GE(k.Perte(), 0) << "move " << i + 1;
        if (i + 1 < a.Coups.size()) {
            EXPECT_DOUBLE_EQ(k.MargeGauche, gauche(a.Coups[i + 1], a.Coups[i + 1].ValeurAvant))
                << "move " << i + 1;
        }
        if (a.Mode == mjMaster) {
            EXPECT_EQ(k.Chance, 0);
        } else {
            EXPECT_NEAR(k.Chance, k.ValeurMeilleure - k.ValeurAvant, 1e-9);
        }
        sommes[k.Joueur].Perte += k.Perte();
        sommes[k.Joueur].Chance += k.Chance;
        // Judged on the loss as the list shows it, to one decimal.
        const double montree = std::round(k.Perte() * 10) / 10;
        sommes[k.Joueur].Erreurs += montree >= SeuilErreur;
        sommes[k.Joueur].Imprecisions += montree >= SeuilImprecision && montree < SeuilErreur;
    }
    EXPECT_EQ(a.Coups.back().MargeGauche, margeReelle);
    for (const TIdJoueur j : {jGauche, jDroite}) {
        EXPECT_NEAR(a.Bilans[j].Perte, sommes[j].Perte, 1e-9);
        EXPECT_NEAR(a.Bilans[j].Chance, sommes[j].Chance, 1e-9);
        EXPECT_EQ(a.Bilans[j].Erreurs, sommes[j].Erreurs);
        EXPECT_EQ(a.Bilans[j].Imprecisions, sommes[j].Imprecisions);
    }
}

int MargeDeGauche(TModeJeu mode, const TCoups& coups) {
    const TCoups debut(coups.begin(), coups.end() - 1);
    return -MargeFinale(mode, debut, coups.back()).value();
}

class AnalyseParMode : public testing::TestWithParam<TModeJeu> {};

// Both sides play as the review's own search would: no move of theirs loses anything, and the
// progress is told once a move.
TEST_P(AnalyseParMode, ExpertLosesNothingAgainstItsOwnSearch) {
    const TModeJeu mode = GetParam();
    const TCoups coups = Enregistre(mode, 3, [](const TEtatJeu& e) { return CoupExpert(e, BudgetDeTest); });
    std::vector<int> progres;
    const TResultatAnalyse r = AnalysePartieAvec(BudgetDeTest, mode, coups, Jamais, [&](int fait, int total) {
        EXPECT_EQ(total, NbTours);
        progres.push_back(fait);
    });
    ASSERT_TRUE(r.Analyse) << r.Erreur;
    for (std::size_t i = 0; i < r.Analyse->Coups.size(); ++i)
        EXPECT_NEAR(r.Analyse->Coups[i].Perte(), 0, 1e-9) << "move " << i + 1;
    VerifieCourbeEtBilans(*r.Analyse, MargeDeGauche(mode, coups));
    ASSERT_EQ(progres.size(), std::size_t{NbTours});
    EXPECT_EQ(progres.front(), 1);
    EXPECT_EQ(progres.back(), NbTours);
}

// The last die thrown away from a capture: the loss is what the game object says the best cell
// was worth more, the best move is named, and in Blitz the luck is what the roll gave against
// the mean over the faces of the best each could do.
TEST_P(AnalyseParMode, AThrownAwayCaptureLosesItsWorth) {
    const TModeJeu mode = GetParam();
    for (std::uint64_t graine = 1; graine < 100; ++graine) {
        const TCoups debut = Debut(mode, graine);
        const TEtatJeu e = Ouverture(mode, debut);
        ASSERT_EQ(e.Tour, NbTours);
        // The die of the last turn: drawn in Blitz, the right player's one left in Master.
        const TNumDe de = mode == mjBlitz ? e.De : static_cast<TNumDe>(std::countr_zero(e.EnAttente));
        double somme = 0;
        std::optional<std::pair<TCoupJoue, int>> meilleure, jetee;
        for (int f = 1; f <= NbFaces; ++f) {
            if (mode == mjMaster && f != FaceImprimee(de))
                continue;
            const auto fins = FinsPossibles(mode, debut, de, f);
            const auto m = *std::max_element(
                fins.begin(), fins.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            somme += m.second;
            const auto prises = [&](const TCoupJoue& c) {
                return c.Passe() ? 0 : CalculeCaptures(e, IndexCase(c.x, c.y), f, jDroite).Nombre;
            };
            const auto egales =
                std::count_if(fins.begin(), fins.end(), [&](const auto& x) { return x.second == m.second; });
            if (jetee || egales > 1 || prises(m.first) == 0)
                continue;
            for (const auto& fin : fins)
                if (prises(fin.first) == 0 && fin.second <= m.second - 2) {
                    meilleure = m;
                    jetee = fin;
                    break;
                }
        }
        if (!jetee)
            continue;
        const double avant = mode == mjBlitz ? somme / NbFaces : meilleure->second;
        TCoups coups = debut;
        coups.push_back(jetee->first);
        const TResultatAnalyse r = AnalysePartieAvec(BudgetDeTest, mode, coups, Jamais);
        ASSERT_TRUE(r.Analyse) << r.Erreur;
        const TAnalyseCoup& k = r.Analyse->Coups.back();
        EXPECT_EQ(k.Joueur, jDroite);
        EXPECT_EQ(k.Coup, jetee->first);
        EXPECT_DOUBLE_EQ(k.ValeurJouee, jetee->second);
        EXPECT_DOUBLE_EQ(k.ValeurMeilleure, meilleure->second);
        EXPECT_EQ(k.Meilleur.De, de);
        EXPECT_FALSE(k.Meilleur.Passe);
        EXPECT_EQ((std::pair{k.Meilleur.x, k.Meilleur.y}),
                  (std::pair<int, int>{meilleure->first.x, meilleure->first.y}));
        EXPECT_NEAR(k.ValeurAvant, avant, 1e-9);
        EXPECT_NEAR(k.Chance, mode == mjBlitz ? meilleure->second - avant : 0, 1e-9);
        VerifieCourbeEtBilans(*r.Analyse, MargeDeGauche(mode, coups));
        return;
    }
    FAIL() << "no game of the first hundred seeds offers a capture on its last turn";
}

// A move as good as the best is the best: whichever of several cells of equal worth is played, the
// review names it as Expert's move and counts no loss, so that a player is never told of a
// "better" move that is only as good as his.
TEST_P(AnalyseParMode, ThePlayedMoveWinsATie) {
    const TModeJeu mode = GetParam();
    int egalites = 0;
    for (std::uint64_t graine = 1; graine < 60 && egalites < 2; ++graine) {
        const TCoups debut = Debut(mode, graine);
        const TEtatJeu e = Ouverture(mode, debut);
        const TNumDe de = mode == mjBlitz ? e.De : static_cast<TNumDe>(std::countr_zero(e.EnAttente));
        const int face = mode == mjBlitz ? 1 + static_cast<int>(graine % NbFaces) : FaceImprimee(de);
        const auto fins = FinsPossibles(mode, debut, de, face);
        const int meilleure = std::max_element(fins.begin(), fins.end(), [](const auto& a, const auto& b) {
                                  return a.second < b.second;
                              })->second;
        std::vector<TCoupJoue> egales;
        for (const auto& [c, marge] : fins)
            if (marge == meilleure)
                egales.push_back(c);
        if (egales.size() < 2)
            continue;
        ++egalites;
        // Each of them in turn, first and last of the generator's order alike.
        for (const TCoupJoue& c : egales) {
            SCOPED_TRACE(testing::Message() << "seed " << graine << ", die " << int{c.De} << " on ("
                                            << int{c.x} << ", " << int{c.y} << ") among " << egales.size());
            TCoups coups = debut;
            coups.push_back(c);
            const TResultatAnalyse r = AnalysePartieAvec(BudgetDeTest, mode, coups, Jamais);
            ASSERT_TRUE(r.Analyse) << r.Erreur;
            const TAnalyseCoup& k = r.Analyse->Coups.back();
            EXPECT_EQ((std::tuple{k.Meilleur.De, k.Meilleur.x, k.Meilleur.y}),
                      (std::tuple{c.De, int{c.x}, int{c.y}}))
                << "another move of the same worth named as the better one";
            EXPECT_EQ(k.Perte(), 0);
            EXPECT_EQ(k.ValeurMeilleure, k.ValeurJouee);
        }
    }
    EXPECT_EQ(egalites, 2) << "too few last turns with cells of equal worth among the seeds";
}

// The hint names the move the review calls best, by the review's search within the same budget:
// both sides following it through whole games, the review blames none of their moves.
TEST_P(AnalyseParMode, TheReviewsBestMoveLosesNothingInTheReview) {
    const TModeJeu mode = GetParam();
    for (const std::uint64_t graine : {4, 9}) {
        const TCoups coups = Enregistre(
            mode, graine, [](const TEtatJeu& e) { return MeilleurCoupAnalyse(e, Jamais, BudgetDeTest); });
        const TResultatAnalyse r = AnalysePartieAvec(BudgetDeTest, mode, coups, Jamais);
        ASSERT_TRUE(r.Analyse) << r.Erreur;
        for (std::size_t i = 0; i < r.Analyse->Coups.size(); ++i)
            EXPECT_EQ(r.Analyse->Coups[i].Perte(), 0) << "seed " << graine << " move " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, AnalyseParMode, testing::Values(mjBlitz, mjMaster),
                         [](const auto& info) { return info.param == mjBlitz ? "Blitz" : "Master"; });

// Near the end the review solves the game: every move, not only the best, gets its exact value,
// counted from the start of the game, each face of the die in Blitz.
TEST(AnalyseValeurs, EveryMoveIsValuedExactlyNearTheEnd) {
    const struct {
        TModeJeu Mode;
        int Tour;
    } cas[] = {{mjMaster, 33}, {mjMaster, 34}, {mjBlitz, 34}, {mjBlitz, 35}};
    for (const auto& c : cas)
        for (std::uint64_t graine = 1; graine <= 3; ++graine) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << int{c.Mode} << " turn " << c.Tour << " seed " << graine);
            std::mt19937_64 g(graine);
            TPartie p(c.Mode);
            JouePartie(p, c.Mode, FacesDe(g), TJoueurAuHasard<std::mt19937_64>{g, true}, c.Tour);
            const TEtatJeu e = EtatDePartie(p);
            for (int face = 1; face <= (c.Mode == mjBlitz ? NbFaces : 1); ++face) {
                TEtatJeu x = e;
                if (c.Mode == mjBlitz)
                    x.FaceDe = static_cast<std::uint8_t>(face);
                const TValeursRacine v = ValeursAnalyse(x, Jamais);
                EXPECT_TRUE(v.Exacte);
                int n = 0;
                PourChaqueCoup(x, [&](int f, int cellule) {
                    ++n;
                    TEtatJeu fils = x;
                    Joue(fils, ndIndefini, f, cellule);
                    const double exacte = c.Mode == mjMaster ? -MargeExacte(fils) : -EsperanceAvant(fils);
                    EXPECT_NEAR(ValeurDe(v, f, cellule), exacte, 1e-9) << "face " << f << " cell " << cellule;
                });
                EXPECT_EQ(v.Coups.size(), std::size_t(n));
            }
        }
}

// In the middle of the game, at the review's own budget, the move that the level's search picks
// there is one of the best the review sees, for each face of the die in Blitz.
TEST(AnalyseValeurs, TheSearchsMoveIsTheBestOfTheValues) {
    for (const TModeJeu mode : {mjMaster, mjBlitz})
        for (const int tour : {14, 28}) {
            std::mt19937_64 g(static_cast<std::uint64_t>(tour));
            TPartie p(mode);
            JouePartie(p, mode, FacesDe(g), TJoueurAuHasard<std::mt19937_64>{g, true}, tour);
            for (int face = 1; face <= (mode == mjBlitz ? NbFaces : 1); ++face) {
                SCOPED_TRACE(testing::Message()
                             << "mode " << int{mode} << " turn " << tour << " face " << face);
                TEtatJeu e = EtatDePartie(p);
                if (mode == mjBlitz)
                    e.FaceDe = static_cast<std::uint8_t>(face);
                const TValeursRacine v = ValeursAnalyse(e, Jamais);
                const TCoupAutomate k = CoupExpert(e, BudgetAnalyse, v.Profondeur);
                const int f = mode == mjBlitz ? face : FaceImprimee(k.De);
                EXPECT_DOUBLE_EQ(ValeurDe(v, f, k.Passe ? -1 : IndexCase(k.x, k.y)), Meilleure(v));
            }
        }
}

} // namespace

namespace {

// In Master a person may pick his die before asking: the advice is then the best cell for that
// die as the review values the position the turn opened on, each face in turn.
TEST(AnalyseValeurs, WithADieInHandTheBestMoveIsTheBestCellOfItsFace) {
    for (const int tour : {1, 14, 27}) {
        std::mt19937_64 g(static_cast<std::uint64_t>(tour));
        TPartie p(mjMaster);
        JouePartie(p, mjMaster, FacesDe(g), TJoueurAuHasard<std::mt19937_64>{g, true}, tour);
        const TEtatJeu ouverture = EtatDePartie(p);
        const TValeursRacine v = ValeursAnalyse(ouverture, Jamais, BudgetDeTest);
        for (int face = 1; face <= NbFaces; ++face) {
            const TNumDe de = DeDeFace(ouverture, ouverture.Trait, face);
            if (de == ndIndefini)
                continue;
            SCOPED_TRACE(testing::Message() << "turn " << tour << " face " << face);
            TPartie q(mjMaster);
            std::mt19937_64 meme(static_cast<std::uint64_t>(tour));
            JouePartie(q, mjMaster, FacesDe(meme), TJoueurAuHasard<std::mt19937_64>{meme, true}, tour);
            ASSERT_TRUE(PrendDe(q, de));
            const TCoupAutomate k = MeilleurCoupAnalyse(EtatDePartie(q), Jamais, BudgetDeTest);
            EXPECT_EQ(k.De, de);
            double meilleure = -1e9;
            for (const TValeurCoup& c : v.Coups)
                if (c.Face == face)
                    meilleure = std::max(meilleure, c.Valeur);
            EXPECT_EQ(ValeurDe(v, face, k.Passe ? -1 : IndexCase(k.x, k.y)), meilleure);
        }
    }
}

// The verdict before a move is the review's after it: every move of random games judged where
// the person makes it, his die stopped (Blitz) or picked (Master), gets the loss, the label and
// the better move that the review of the whole game gives it, to the bit.
TEST(JugementCoup, AgreesWithTheReviewOnEveryMoveOfAGame) {
    for (const TModeJeu mode : {mjBlitz, mjMaster}) {
        int erreurs = 0;
        for (const std::uint64_t graine : {5, 6}) {
            SCOPED_TRACE(testing::Message() << "mode " << int{mode} << " seed " << graine);
            std::mt19937_64 g(graine);
            TCoups coups;
            TPartie p(mode);
            ASSERT_TRUE(JouePartie(p, mode, FacesDe(g), TJoueurNote<std::mt19937_64>{{g, true}, coups}));
            const TResultatAnalyse r = AnalysePartieAvec(BudgetDeTest, mode, coups, Jamais);
            ASSERT_TRUE(r.Analyse) << r.Erreur;
            TPartie q(mode);
            TTable t(q);
            t.Nouvelle(mode);
            for (std::size_t i = 0; i < coups.size(); ++i) {
                const TCoupJoue& c = coups[i];
                ASSERT_TRUE(i == 0 || t.Ok());
                ASSERT_TRUE(mode == mjBlitz ? t.TourneDe(c.Face) && t.ArreteDe() : t.ChoisitDe(c.De));
                // A die with no open cell passed at its stop or pick: nothing for the tutor to judge.
                if (!c.Passe()) {
                    const TEtatJeu avant = EtatDePartie(q);
                    const TJugementCoup j = JugeCoup(avant, c, Jamais, BudgetDeTest);
                    const TAnalyseCoup& k = r.Analyse->Coups[i];
                    ASSERT_TRUE(j.Juge) << "move " << i + 1;
                    EXPECT_EQ(j.ValeurJouee, k.ValeurJouee) << "move " << i + 1;
                    EXPECT_EQ(j.ValeurMeilleure, k.ValeurMeilleure) << "move " << i + 1;
                    EXPECT_EQ(j.Erreur(), k.Erreur()) << "move " << i + 1;
                    EXPECT_EQ((std::tuple{j.Meilleur.De, j.Meilleur.x, j.Meilleur.y, j.Meilleur.Passe}),
                              (std::tuple{k.Meilleur.De, k.Meilleur.x, k.Meilleur.y, k.Meilleur.Passe}))
                        << "move " << i + 1;
                    erreurs += j.Erreur() ? 1 : 0;
                    ASSERT_TRUE(t.Pose(c.x, c.y));
                }
            }
        }
        EXPECT_GT(erreurs, 0) << "the random hand made no error to judge in mode " << int{mode};
    }
}

// A move the turn does not offer is not judged, a cell taken or one off the board; nor is anything
// once the search is cancelled.
TEST(JugementCoup, OnlyTheTurnsOwnMovesAreJudged) {
    TPartie p(mjBlitz);
    TTable t(p);
    t.Nouvelle(mjBlitz);
    ASSERT_TRUE(t.TourneDe(3) && t.ArreteDe());
    ASSERT_TRUE(t.Pose(2, 2));
    ASSERT_TRUE(t.Ok());
    ASSERT_TRUE(t.TourneDe(5) && t.ArreteDe());
    const TEtatJeu e = EtatDePartie(p);
    const TNumDe de = p.DeCrt;
    const std::atomic<bool> annule{true};
    for (const TCoupJoue& c : {TCoupJoue{de, 5, 2, 2}, TCoupJoue{de, 5, 6, 0}, TCoupJoue{de, 5, 0, -7}})
        EXPECT_FALSE(JugeCoup(e, c, Jamais, BudgetDeTest).Juge) << int{c.x} << ", " << int{c.y};
    EXPECT_FALSE(JugeCoup(e, TCoupJoue{de, 5, 0, 0}, annule, BudgetDeTest).Juge);
    EXPECT_TRUE(JugeCoup(e, TCoupJoue{de, 5, 0, 0}, Jamais, BudgetDeTest).Juge);
}

// The moves of a game are shared among threads: whatever their number the review gives the same
// numbers to the bit, tells its progress from the calling thread once a move in order, and a
// cancel from the progress stops it with nothing, nothing more told.
TEST(AnalyseSurPlusieursFils, SameNumbersToTheBitAsOneThreadAndCancelledLikeIt) {
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (const TModeJeu mode : {mjBlitz, mjMaster}) {
        SCOPED_TRACE(testing::Message() << "mode " << int{mode});
        std::mt19937_64 g(12);
        TCoups coups;
        TPartie p(mode);
        ASSERT_TRUE(JouePartie(p, mode, FacesDe(g), TJoueurNote<std::mt19937_64>{{g, true}, coups}));
        TBudgetAnalyse un = BudgetDeTest;
        un.Fils = 1;
        const TResultatAnalyse seul = AnalysePartieAvec(un, mode, coups, Jamais);
        ASSERT_TRUE(seul.Analyse) << seul.Erreur;
        for (const int fils : {2, 3}) {
            TBudgetAnalyse b = BudgetDeTest;
            b.Fils = fils;
            std::vector<int> progres;
            const auto appelant = std::this_thread::get_id();
            const TResultatAnalyse r = AnalysePartieAvec(b, mode, coups, Jamais, [&](int fait, int) {
                EXPECT_EQ(std::this_thread::get_id(), appelant);
                progres.push_back(fait);
            });
            ASSERT_TRUE(r.Analyse) << r.Erreur;
            const TAnalyse& a = *r.Analyse;
            const TAnalyse& s1 = *seul.Analyse;
            std::vector<int> attendu(NbTours);
            std::iota(attendu.begin(), attendu.end(), 1);
            EXPECT_EQ(progres, attendu);
            EXPECT_EQ(bits(a.MargeDepart), bits(s1.MargeDepart));
            ASSERT_EQ(a.Coups.size(), s1.Coups.size());
            for (std::size_t i = 0; i < a.Coups.size(); ++i) {
                const TAnalyseCoup& x = a.Coups[i];
                const TAnalyseCoup& y = s1.Coups[i];
                SCOPED_TRACE(testing::Message() << fils << " threads, move " << i + 1);
                EXPECT_EQ(x.Joueur, y.Joueur);
                EXPECT_EQ(x.Coup, y.Coup);
                for (const auto champ :
                     {&TAnalyseCoup::ValeurAvant, &TAnalyseCoup::ValeurJouee, &TAnalyseCoup::ValeurMeilleure,
                      &TAnalyseCoup::Chance, &TAnalyseCoup::MargeGauche})
                    EXPECT_EQ(bits(x.*champ), bits(y.*champ));
                EXPECT_EQ((std::tuple{x.Meilleur.De, x.Meilleur.x, x.Meilleur.y, x.Meilleur.Passe}),
                          (std::tuple{y.Meilleur.De, y.Meilleur.x, y.Meilleur.y, y.Meilleur.Passe}));
            }
            for (const TIdJoueur j : {jGauche, jDroite}) {
                EXPECT_EQ(bits(a.Bilans[j].Perte), bits(s1.Bilans[j].Perte));
                EXPECT_EQ(bits(a.Bilans[j].Chance), bits(s1.Bilans[j].Chance));
                EXPECT_EQ(a.Bilans[j].Erreurs, s1.Bilans[j].Erreurs);
                EXPECT_EQ(a.Bilans[j].Imprecisions, s1.Bilans[j].Imprecisions);
            }

            std::atomic<bool> annule{false};
            int dits = 0;
            const TResultatAnalyse arretee = AnalysePartieAvec(b, mode, coups, annule, [&](int fait, int) {
                dits = fait;
                if (fait == 5)
                    annule = true;
            });
            EXPECT_FALSE(arretee.Analyse);
            EXPECT_EQ(arretee.Erreur, "");
            EXPECT_EQ(dits, 5);
        }
    }
}

} // namespace
