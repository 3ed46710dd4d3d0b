// The game file: random games of both modes written, read back equal and replayed to the very
// position they were written from, at every turn and every moment; the reader agreeing with the
// turn's steps; and what it accepts of people's editing.
#include "game/game_file.h"
#include "game/turn.h"
#include "tests/game/fixtures.h"
#include "tests/support/model_invariants.h"
#include "tests/support/random_game.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// A game that differs is shown as its file.
void PrintTo(const TPartieFichier& f, std::ostream* os) {
    *os << '\n' << EcritPartie(f);
}

namespace {

using Alea = std::mt19937_64;

// A random hand that keeps its moves as the file records them and stops after `Arret` of them.
struct TJoueurEnregistre {
    TJoueurAuHasard<Alea> Main;
    const TPartieFichier& Fichier;
    std::size_t Arret;
    std::vector<TCoupJoue> Coups;

    TNumDe ChoisitDe(const TPartie& p) { return Main.ChoisitDe(p); }
    TCase ChoisitCase(const TPartie& p, int marquees) { return Main.ChoisitCase(p, marquees); }
    bool FinTour(const TPartie& p, const TTourJoue& t) {
        Coups.push_back(CoupDuTour(p, t.Case.x, t.Case.y, !Fichier.Joueurs[p.JrCrt].Automate));
        return Coups.size() < Arret;
    }
};

// Everything of the header drawn at random, the date with the spaces people may type.
TPartieFichier EnTeteAuHasard(TModeJeu mode, Alea& alea) {
    TPartieFichier f;
    f.Mode = mode;
    for (const TIdJoueur j : {jGauche, jDroite})
        f.Joueurs[j] = {static_cast<std::uint8_t>(alea() % 10), alea() % 2 == 0};
    f.Niveau = static_cast<int>(alea() % 4);
    constexpr std::array<const char*, 3> Dates{"", "2026-12-13 06:10", "  le 13 décembre,  au soir "};
    f.Date = Dates[alea() % Dates.size()];
    f.CoupsRepris = alea() % 2 == 0;
    f.Averti = alea() % 2 == 0;
    return f;
}

// The file of `f` is read back equal, and its game played on a fresh game object stands exactly
// as `attendu`, the game it was written from.
void VerifieAllerRetour(const TPartieFichier& f, const TPartie& attendu) {
    const std::string texte = EcritPartie(f);
    const TLecturePartie lu = LitPartie(texte);
    ASSERT_TRUE(lu.Partie) << lu.Erreur << '\n' << texte;
    EXPECT_EQ(*lu.Partie, f);
    TPartie rejouee(f.Mode == mjBlitz ? mjMaster : mjBlitz);
    JouePartie(rejouee, *lu.Partie);
    EXPECT_EQ(Instantane(rejouee), Instantane(attendu)) << texte;
    EXPECT_EQ(ViolationModele(rejouee), "") << texte;
}

// A waiting die of the player to move, drawn at random among those that have an open cell.
bool Ouvert(const TPartie& p, TNumDe d) {
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y)
            if (Permise(p, p.Des[d]->FFace, x, y))
                return true;
    return false;
}

TNumDe DeAvecCase(const TPartie& p, Alea& alea) {
    std::vector<TNumDe> des;
    for (int k = 0; k < NbDesEnAttente(p); ++k)
        if (Ouvert(p, DeEnAttente(p, k)))
            des.push_back(DeEnAttente(p, k));
    return des.empty() ? ndIndefini : des[alea() % des.size()];
}

// A waiting die of the player to move that has no open cell, ndIndefini when there is none.
TNumDe DeSansCase(const TPartie& p) {
    for (int k = 0; k < NbDesEnAttente(p); ++k)
        if (!Ouvert(p, DeEnAttente(p, k)))
            return DeEnAttente(p, k);
    return ndIndefini;
}

class AllerRetourTest : public ::testing::TestWithParam<TModeJeu> {};

TEST_P(AllerRetourTest, EveryMomentOfRandomGamesIsReadBackAndReplayedAsPlayed) {
    const TModeJeu mode = GetParam();
    for (unsigned graine = 1; graine <= 8; ++graine)
        for (std::size_t k = 0; k <= NbTours; ++k) {
            Alea entete(graine * 100 + k);
            TPartieFichier f = EnTeteAuHasard(mode, entete);
            // The same seed plays the same game, here stopped after k moves.
            Alea alea(graine);
            TPartie p(mode);
            TJoueurEnregistre joueur{{alea, true}, f, k, {}};
            if (k == 0) {
                p.Nouvelle(mode);
            } else {
                JouePartie(p, mode, FacesDe(alea), joueur);
            }
            ASSERT_EQ(joueur.Coups.size(), k);
            f.Coups = joueur.Coups;
            SCOPED_TRACE("seed " + std::to_string(graine) + ", " + std::to_string(k) + " moves");
            VerifieAllerRetour(f, p);
            if (k == NbTours)
                continue;
            if (k > 0) {
                ASSERT_TRUE(p.JoueurSuivant());
            }
            f.Moment = mfDeLance;
            VerifieAllerRetour(f, p);
            if (mode == mjBlitz) {
                f.Moment = mfDeArrete;
                f.FaceArretee = static_cast<std::uint8_t>(alea() % NbFaces + 1);
                p.Des[p.DeCrt]->Change(f.FaceArretee);
                // Likewise a die stopped on a face with no open cell.
                if (StoppeDe(p) == 0) {
                    const std::string attendu = " : un dé arrêté sur " + std::to_string(f.FaceArretee) +
                                                " n'aurait aucune case ouverte : il passerait aussitôt.";
                    EXPECT_TRUE(LitPartie(EcritPartie(f)).Erreur.ends_with(attendu)) << EcritPartie(f);
                    continue;
                }
            } else {
                // A die with no open cell is passed as soon as it is picked: never a moment to keep.
                f.Moment = mfDePris;
                if (const TNumDe bloque = DeSansCase(p); bloque != ndIndefini) {
                    f.DePris = bloque;
                    const std::string attendu = " : le dé " + std::to_string(bloque) +
                                                " n'a aucune case ouverte : pris, il passerait aussitôt.";
                    EXPECT_TRUE(LitPartie(EcritPartie(f)).Erreur.ends_with(attendu)) << EcritPartie(f);
                }
                f.DePris = DeAvecCase(p, alea);
                if (f.DePris == ndIndefini)
                    continue;
                ASSERT_TRUE(PrendDe(p, f.DePris));
                p.MarqueCasesJouables();
            }
            VerifieAllerRetour(f, p);
        }
}

INSTANTIATE_TEST_SUITE_P(Modes, AllerRetourTest, ::testing::Values(mjBlitz, mjMaster),
                         [](const auto& i) { return i.param == mjBlitz ? "Blitz" : "Master"; });

// The reader's own account of a move must agree with the turn's steps: it refuses exactly the
// moves that RejoueCoup refuses, and names the rule each time.
TEST_P(AllerRetourTest, TheReaderRefusesExactlyTheMovesTheTurnRefuses) {
    const TModeJeu mode = GetParam();
    int refuses = 0;
    int acceptes = 0;
    for (unsigned graine = 1; graine <= 4; ++graine) {
        Alea alea(graine);
        TPartieFichier f = EnTeteAuHasard(mode, alea);
        TPartie jeu(mode);
        TJoueurEnregistre joueur{{alea, false}, f, NbTours, {}};
        JouePartie(jeu, mode, FacesDe(alea), joueur);
        for (std::size_t k = 0; k < NbTours; ++k) {
            f.Coups.assign(joueur.Coups.begin(), joueur.Coups.begin() + static_cast<std::ptrdiff_t>(k));
            for (int essai = 0; essai < 12; ++essai) {
                // Mostly the die that the game expects, so that the cells and faces get tried.
                TCoupJoue c = joueur.Coups[k];
                if (essai % 4 == 3)
                    c.De = static_cast<TNumDe>(alea() % NbDes + 1);
                if (essai % 3 == 0)
                    c.Face = static_cast<std::uint8_t>(alea() % NbFaces + 1);
                const bool passe = alea() % 6 == 0;
                c.x = static_cast<std::int8_t>(passe ? -1 : static_cast<int>(alea() % TailleGrille));
                c.y = static_cast<std::int8_t>(passe ? -1 : static_cast<int>(alea() % TailleGrille));
                c.Personne = !f.Joueurs[ProprietaireDe(c.De)].Automate;
                TPartieFichier essaye = f;
                essaye.Coups.push_back(c);
                TPartie q(mode);
                JouePartie(q, f);
                if (k > 0)
                    q.JoueurSuivant();
                const bool permis = RejoueCoup(q, c);
                const TLecturePartie lu = LitPartie(
                    EcritPartie(f) + std::to_string(c.De) + ' ' + std::to_string(c.Face) + ' ' +
                    (c.Passe() ? std::string("pass") : std::to_string(c.x) + ' ' + std::to_string(c.y)) +
                    '\n');
                ASSERT_EQ(lu.Partie.has_value(), permis) << lu.Erreur << '\n' << EcritPartie(essaye);
                EXPECT_EQ(lu.Erreur.find("n'est pas permis"), std::string::npos) << lu.Erreur;
                (permis ? acceptes : refuses)++;
            }
        }
    }
    EXPECT_GT(acceptes, 50);
    EXPECT_GT(refuses, 50);
}

// ---------------------------------------------------------------------------------------------
// What people may do to a file by hand

TPartieFichier PartieCourte() {
    TPartieFichier f;
    f.Joueurs[jGauche] = {1, false};
    f.Joueurs[jDroite] = {4, true};
    f.Coups = {{ndG01, 5, 2, 3, true}, {ndD01, 4, 0, 0, false}};
    return f;
}

TEST(FichierPartie, TheWriterWritesTheHeaderItNeedsThenOneMoveALine) {
    EXPECT_EQ(EcritPartie(PartieCourte()), "dorvane-game 1\n"
                                           "mode blitz\n"
                                           "left blue person\n"
                                           "right red computer\n"
                                           "level confirme\n"
                                           "1 5 2 3\n"
                                           "2 4 0 0\n");
    TPartieFichier f = PartieCourte();
    f.Mode = mjMaster;
    f.Joueurs[jGauche] = {9, true};
    f.Niveau = 3;
    f.Date = "2026-12-13 06:10";
    f.CoupsRepris = true;
    f.Averti = true;
    f.Coups = {{ndG02, 2, 5, 5, false}, {ndD01, 1, 0, 5, false}, {ndG01, 1, 3, 2, false}};
    f.Moment = mfDePris;
    f.DePris = ndD18;
    EXPECT_EQ(EcritPartie(f), "dorvane-game 1\n"
                              "mode master\n"
                              "left grey computer\n"
                              "right red computer\n"
                              "level expert\n"
                              "date 2026-12-13 06:10\n"
                              "taken-back\n"
                              "warned\n"
                              "moment picked 36\n"
                              "3 2 5 5\n"
                              "2 1 0 5\n"
                              "1 1 3 2\n");
}

TEST(FichierPartie, CommentsBlankLinesLineEndsAndTheOrderOfTheHeaderChangeNothing) {
    const std::vector<std::string> textes{
        "dorvane-game 1\r\nmode blitz\r\nleft blue person\r\nright red computer\r\n1 5 2 3\r\n2 4 0 0\r\n",
        "dorvane-game 1\n# Our game of Sunday\n\nmode blitz\n   \nleft blue person\nright red computer\n"
        "# turn 1\n1 5 2 3\n\n# turn 2\n2 4 0 0\n\n# the end\n",
        "\xEF\xBB\xBF"
        "dorvane-game 1\nmode blitz\nleft blue person\nright red computer\n1 5 2 3\n2 4 0 0",
        "dorvane-game 1\nmoment result\nright red computer\nlevel confirme\nleft blue person\nmode blitz\n"
        "1 5 2 3\n2 4 0 0\n",
    };
    for (const std::string& texte : textes) {
        const TLecturePartie lu = LitPartie(texte);
        ASSERT_TRUE(lu.Partie) << lu.Erreur << '\n' << texte;
        EXPECT_EQ(*lu.Partie, PartieCourte()) << texte;
    }
}

TEST(FichierPartie, AGameJustBegunHasNoMove) {
    TPartieFichier f = PartieCourte();
    f.Coups.clear();
    const TLecturePartie lu = LitPartie(EcritPartie(f));
    ASSERT_TRUE(lu.Partie) << lu.Erreur;
    EXPECT_EQ(*lu.Partie, f);
}

} // namespace
