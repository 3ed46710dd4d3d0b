// The history of the games against the computer: its file read back as written, a game waiting
// for its review kept whole, the changes that reach one game, and what a damaged file becomes.
#include "settings/results_history.h"
#include "tests/settings/data_folder_fixture.h"
#include "tests/support/random_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Expert = 3;

// A whole game of `mode` at random, the computer at `niveau` on the right, as the window's
// record holds it; `marge` receives the person's score minus the computer's.
TPartieFichier PartieFinie(TModeJeu mode, int niveau, unsigned graine, int& marge) {
    std::mt19937 alea(graine);
    TPartieFichier f;
    f.Mode = mode;
    f.Niveau = niveau;
    f.Joueurs[jGauche].Couleur = 1;
    f.Joueurs[jDroite].Couleur = 4;
    f.Joueurs[jDroite].Automate = true;
    f.Date = "2026-03-14 20:40";
    TPartie p(mode);
    JouePartie(p, mode, FacesDe(alea), TJoueurNote<std::mt19937>{{alea}, f.Coups});
    EXPECT_EQ(f.Coups.size(), static_cast<std::size_t>(NbTours));
    for (TCoupJoue& c : f.Coups)
        c.Personne = ProprietaireDe(c.De) == jGauche;
    marge = p.Score(jGauche) - p.Score(jDroite);
    return f;
}

TEntreeHistorique Revue(const std::string& date, TModeJeu mode, int niveau, int marge, double perte,
                        int erreurs, bool repris = false) {
    TEntreeHistorique e;
    e.Date = date;
    e.Mode = mode;
    e.Niveau = niveau;
    e.Marge = marge;
    e.CoupsRepris = repris;
    e.Bilan = TBilanPersonne{perte, erreurs};
    return e;
}

// Three reviewed games and two waiting for their review, one of each mode.
THistorique Soiree() {
    THistorique h;
    AjouteAHistorique(h, Revue("2026-03-14 21:05", mjBlitz, Expert, 12, 1.83, 2));
    AjouteAHistorique(h, Revue("2026-03-14 21:20", mjMaster, 0, -5, 0.5, 0, true));
    AjouteAHistorique(h, Revue("2026-03-15 09:00", mjBlitz, 1, 0, 12.25, 18));
    for (const TModeJeu mode : {mjBlitz, mjMaster}) {
        int marge = 0;
        const TPartieFichier p = PartieFinie(mode, 2, 40u + mode, marge);
        AjouteAHistorique(h, EntreeEnAttente("2026-03-15 10:3" + std::to_string(mode), p, marge));
    }
    return h;
}

TEST(ResultsHistoryText, EachGameIsOneLineReadBackAsWritten) {
    const THistorique h = Soiree();
    const std::string texte = TexteHistorique(h);
    EXPECT_TRUE(texte.starts_with("dorvane-history 1\n#")) << texte;
    EXPECT_NE(texte.find("\n1 2026-03-14 21:05 blitz expert won +12 clean 1.83 2\n"), std::string::npos);
    EXPECT_NE(texte.find("\n2 2026-03-14 21:20 master debutant lost -5 taken-back 0.50 0\n"),
              std::string::npos);
    EXPECT_NE(texte.find("\n3 2026-03-15 09:00 blitz amateur drawn 0 clean 12.25 18\n"), std::string::npos);
    EXPECT_NE(texte.find("\n4 2026-03-15 10:30 blitz confirme "), std::string::npos);
    EXPECT_NE(texte.find(" pending dorvane-game 1|mode blitz|left blue person|right red computer|"),
              std::string::npos)
        << texte;
    int lignes = 0;
    for (const char c : texte)
        lignes += c == '\n';
    EXPECT_EQ(lignes, 1 + 3 + 5) << "the first line, the legend and one line a game";

    std::string erreur;
    const auto relu = LitTexteHistorique(texte, &erreur);
    ASSERT_TRUE(relu) << erreur;
    EXPECT_EQ(*relu, h);
    // The games waiting keep every move, and no date but the entry's own.
    ASSERT_TRUE((*relu)[4].EnAttente);
    EXPECT_EQ((*relu)[4].EnAttente->Coups, h[4].EnAttente->Coups);
    EXPECT_EQ((*relu)[4].EnAttente->Date, "");
    EXPECT_EQ((*relu)[4].Mode, mjMaster);
}

TEST(ResultsHistoryText, NumbersFollowTheHighestAndAGameIsFoundByNumberAndDate) {
    THistorique h;
    EXPECT_EQ(AjouteAHistorique(h, Revue("2026-01-01 10:00", mjBlitz, 0, 3, 1, 0)), 1);
    h[0].Numero = 7;
    EXPECT_EQ(AjouteAHistorique(h, Revue("2026-01-01 11:00", mjBlitz, 0, 3, 1, 0)), 8);
    EXPECT_EQ(EntreeDe(h, 8, "2026-01-01 11:00"), &h[1]);
    EXPECT_EQ(EntreeDe(h, 8, "2026-01-01 10:00"), nullptr) << "another game that took the number";
    EXPECT_EQ(EntreeDe(h, 1, "2026-01-01 10:00"), nullptr);
}

// Hand-edited files that still make sense are read as they are.
TEST(ResultsHistoryText, SoundHandEditsAreRead) {
    const std::string texte = "dorvane-history 1\r\n\r\n# mes parties\r\n   \r\n"
                              "5 2026-03-14 21:05 master expert won 12 clean 0.5 0\r\n"
                              "2 2026-03-14 21:06 master expert drawn +0 clean 0.25 1";
    std::string erreur;
    const auto h = LitTexteHistorique(texte, &erreur);
    ASSERT_TRUE(h) << erreur;
    ASSERT_EQ(h->size(), 2u);
    EXPECT_EQ((*h)[0], [] {
        TEntreeHistorique e = Revue("2026-03-14 21:05", mjMaster, Expert, 12, 0.5, 0);
        e.Numero = 5;
        return e;
    }());
    EXPECT_EQ((*h)[1].Resultat(), rpNulle);
}

// What a line that does not parse may be: each is refused with its line's number.
TEST(ResultsHistoryText, ALineThatDoesNotParseIsRefused) {
    int marge = 0;
    const TPartieFichier p = PartieFinie(mjMaster, 1, 9, marge);
    // The line of the game waiting, once `change` has made it wrong.
    const auto attente = [&](const std::function<void(TEntreeHistorique&)>& change) {
        TEntreeHistorique e = EntreeEnAttente("2026-03-15 10:30", p, marge);
        e.Numero = 1;
        change(e);
        const std::string texte = TexteHistorique({e});
        return texte.substr(texte.find("\n1 ") + 1);
    };
    const std::string ligneAttente = attente([](TEntreeHistorique&) {});
    const std::string cas[] = {
        "1 2026-03-14 21:05 blitz expert won +12 clean 1.83",
        "1 2026-03-14 21:05 blitz expert won +12 clean 1.83 2 3",
        "1 2026-03-14 21:05 blitz expert lost +12 clean 1.83 2",
        "1 2026-03-14 21:05 blitz expert drawn -1 clean 1.83 2",
        "1 2026-03-14 21:05 blitz maitre won +12 clean 1.83 2",
        "1 2026-03-14 21:05 rapide expert won +12 clean 1.83 2",
        "1 2026-13-14 21:05 blitz expert won +12 clean 1.83 2",
        "1 2026-03-14 24:05 blitz expert won +12 clean 1.83 2",
        "1 14/03/2026 21:05 blitz expert won +12 clean 1.83 2",
        "0 2026-03-14 21:05 blitz expert won +12 clean 1.83 2",
        "-1 2026-03-14 21:05 blitz expert won +12 clean 1.83 2",
        "1 2026-03-14 21:05 blitz expert won +12 propre 1.83 2",
        "1 2026-03-14 21:05 blitz expert won +12 clean 1,83 2",
        "1 2026-03-14 21:05 blitz expert won +12 clean 1e3 2",
        "1 2026-03-14 21:05 blitz expert won +12 clean inf 2",
        "1 2026-03-14 21:05 blitz expert won +12 clean -1.5 2",
        "1 2026-03-14 21:05 blitz expert won +12 clean 1.83 37",
        "1 2026-03-14 21:05 blitz expert won +12 clean 1.83 -1",
        "1 2026-03-14 21:05 blitz expert won +99999 clean 1.83 2",
        "1 2026-03-14 21:05 blitz expert won +12 clean pending",
        // A game waiting that is not whole, not against the computer, or not the game the line
        // describes.
        ligneAttente.substr(0, ligneAttente.rfind('|')),
        attente([](TEntreeHistorique& e) { e.EnAttente->Joueurs[jDroite].Automate = false; }),
        attente([](TEntreeHistorique& e) { e.Mode = mjBlitz; }),
        attente([](TEntreeHistorique& e) { e.Niveau = Expert; }),
        attente([](TEntreeHistorique& e) { e.Marge += 1; }),
    };
    for (const std::string& ligne : cas) {
        SCOPED_TRACE(ligne);
        std::string erreur;
        EXPECT_FALSE(LitTexteHistorique("dorvane-history 1\n# x\n" + ligne + "\n", &erreur));
        EXPECT_EQ(erreur, "ligne 3 : elle ne décrit pas une partie");
    }
    std::string erreur;
    EXPECT_TRUE(LitTexteHistorique("dorvane-history 1\n" + ligneAttente, &erreur)) << erreur;
    EXPECT_FALSE(LitTexteHistorique("dorvane-history 2\n", &erreur));
    EXPECT_EQ(erreur, "ligne 1 : il vient d'une autre version de Dorvane");
    EXPECT_FALSE(LitTexteHistorique("# dorvane-history 1\n", &erreur));
    EXPECT_EQ(erreur, "ligne 1 : ce n'est pas un historique de Dorvane");
}

using ResultsHistory = DossierDonnees;

TEST_F(ResultsHistory, WrittenAndReadBackFromTheDataFolder) {
    EXPECT_EQ(CheminHistorique(), Dossier / "Historique.txt");
    TLectureHistorique lecture = LitHistorique();
    EXPECT_EQ(lecture.Entrees, THistorique{}) << "no file: no game yet";
    EXPECT_EQ(lecture.Message, "");
    EXPECT_FALSE(lecture.Bloque);
    EXPECT_TRUE(Noms().empty()) << "reading creates nothing";

    std::string erreur;
    ASSERT_TRUE(EcritHistorique(Soiree(), &erreur)) << erreur;
    EXPECT_EQ(LitTexte(CheminHistorique()), TexteHistorique(Soiree()));
    lecture = LitHistorique();
    EXPECT_EQ(lecture.Entrees, Soiree());
    EXPECT_EQ(lecture.Message, "");
    EXPECT_EQ(Noms(), std::vector<std::string>{"Historique.txt"});
}

// A change reaches its own game: the review's figures take the place of the moves, and a game
// taken back once entered is marked so, still one game.
TEST_F(ResultsHistory, AChangeReachesItsOwnGame) {
    ASSERT_TRUE(EcritHistorique(Soiree()));
    const THistorique avant = Soiree();
    const TEntreeHistorique& attente = avant[3];
    ASSERT_TRUE(attente.EnAttente);
    std::string messages = "?";
    EXPECT_TRUE(ModifieHistorique(
        [&](THistorique& h) {
            TEntreeHistorique* e = EntreeDe(h, attente.Numero, attente.Date);
            if (!e)
                return false;
            e->EnAttente.reset();
            e->Bilan = TBilanPersonne{2.5, 3};
            e->CoupsRepris = true;
            return true;
        },
        &messages));
    EXPECT_EQ(messages, "");
    THistorique attendu = avant;
    attendu[3].EnAttente.reset();
    attendu[3].Bilan = TBilanPersonne{2.5, 3};
    attendu[3].CoupsRepris = true;
    EXPECT_EQ(LitHistorique().Entrees, attendu);
}

// A damaged file is set aside whole, the history starts afresh and the next game is kept in a
// new file: nothing is lost.
TEST_F(ResultsHistory, ADamagedFileIsSetAsideAndAFreshOneStarts) {
    const std::string bon = TexteHistorique(Soiree());
    const std::string cas[] = {
        bon + "6 2026-03-16 10:00 blitz expert won +12 clean 1.83\n",
        "dorvane-history 2\n" + bon.substr(bon.find('\n') + 1),
        "1 2026-03-14 21:05 blitz expert won +12 clean 1.83 2\n",
        std::string("dorvane-history 1\n\xff\n"),
    };
    int n = 0;
    for (const std::string& texte : cas) {
        SCOPED_TRACE(texte);
        EcritTexte(CheminHistorique(), texte);
        const TLectureHistorique lecture = LitHistorique();
        EXPECT_EQ(lecture.Entrees, THistorique{});
        EXPECT_FALSE(lecture.Bloque);
        const std::string numero = n++ == 0 ? std::string() : "-" + std::to_string(n);
        const std::string deCote = CheminHistorique() + ".illisible" + numero;
        EXPECT_TRUE(lecture.Message.starts_with("L'historique de vos parties était illisible (ligne "))
            << lecture.Message;
        EXPECT_TRUE(lecture.Message.ends_with(
            ") : il repart de zéro. L'ancien fichier a été mis de côté sous le nom « " + deCote + " »."))
            << lecture.Message;
        EXPECT_EQ(LitTexte(deCote), texte);
        EXPECT_FALSE(fs::exists(CheminHistorique()));
    }
    EXPECT_EQ(LitHistorique().Message, "") << "told once";

    std::string messages;
    ASSERT_TRUE(ModifieHistorique(
        [](THistorique& h) {
            AjouteAHistorique(h, Revue("2026-03-17 10:00", mjBlitz, 0, 4, 1.25, 1));
            return true;
        },
        &messages));
    EXPECT_EQ(messages, "");
    ASSERT_EQ(LitHistorique().Entrees.size(), 1u);
    EXPECT_EQ(LitHistorique().Entrees[0].Numero, 1);
    EXPECT_EQ(Noms().size(), std::size(cas) + 1) << "every damaged file is still there";
}

// A damaged file found by a change is told with it, and the change goes into a fresh file.
TEST_F(ResultsHistory, AChangeOverADamagedFileTellsItAndStartsAfresh) {
    EcritTexte(CheminHistorique(), "dorvane-history 1\nn'importe quoi\n");
    std::string messages;
    EXPECT_TRUE(ModifieHistorique(
        [](THistorique& h) {
            AjouteAHistorique(h, Revue("2026-03-17 10:00", mjMaster, 2, -1, 0.75, 0));
            return true;
        },
        &messages));
    EXPECT_EQ(messages,
              "L'historique de vos parties était illisible (ligne 2 : elle ne décrit pas une partie) : "
              "il repart de zéro. L'ancien fichier a été mis de côté sous le nom « " +
                  CheminHistorique() + ".illisible ».");
    EXPECT_EQ(LitTexte(CheminHistorique() + ".illisible"), "dorvane-history 1\nn'importe quoi\n");
    EXPECT_EQ(LitHistorique().Entrees.size(), 1u);
}

// A damaged file that cannot be set aside is never written over: no game is added to it.
TEST_F(ResultsHistory, ADamagedFileThatCannotBeSetAsideIsNotWrittenOver) {
    EcritTexte(CheminHistorique(), "abîmé\n");
    EcritTexte(CheminHistorique() + ".illisible", "");
    for (int k = 2; k <= 1000; ++k)
        EcritTexte(CheminHistorique() + ".illisible-" + std::to_string(k), "");
    std::string messages;
    EXPECT_FALSE(ModifieHistorique(
        [](THistorique& h) {
            AjouteAHistorique(h, Revue("2026-03-17 10:00", mjMaster, 2, -1, 0.75, 0));
            return true;
        },
        &messages));
    EXPECT_EQ(messages,
              "L'historique de vos parties était illisible (ligne 1 : ce n'est pas un historique de "
              "Dorvane) : il repart de zéro. L'ancien fichier « " +
                  CheminHistorique() +
                  " » n'a pas pu être mis de côté : aucune partie n'y sera ajoutée tant qu'il est là.");
    EXPECT_EQ(LitTexte(CheminHistorique()), "abîmé\n");
}

// The history is written as the statistics are: a stop before the rename leaves the old one, and
// the failure is told naming the file.
TEST_F(ResultsHistory, AFailedStepKeepsTheOldHistory) {
    THistorique ancien;
    AjouteAHistorique(ancien, Revue("2026-03-14 21:05", mjBlitz, Expert, 12, 1.83, 2));
    ASSERT_TRUE(EcritHistorique(ancien));
    for (int k = eeCreation; k <= eeRenommage; ++k) {
        std::string messages;
        EXPECT_FALSE(ModifieHistorique(
            [](THistorique& h) {
                AjouteAHistorique(h, Revue("2026-03-17 10:00", mjMaster, 2, -1, 0.75, 0));
                return true;
            },
            &messages, [k](TEtapeEnregistrement e) { return e != k; }))
            << k;
        EXPECT_EQ(messages, "L'historique de vos parties n'a pas pu être enregistré dans le fichier « " +
                                CheminHistorique() + " » : le disque ne répond pas correctement.");
        EXPECT_EQ(LitHistorique().Entrees, ancien) << k;
        EXPECT_EQ(Noms(), std::vector<std::string>{"Historique.txt"}) << k;
    }
}

} // namespace
