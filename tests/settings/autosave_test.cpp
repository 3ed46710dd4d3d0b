// The game in progress kept across a close: written after each step, stopped at any point of the
// write, damaged, finished, or with nowhere to go.
#include "settings/autosave.h"
#include "settings/colours.h"
#include "tests/settings/data_folder_fixture.h"
#include "tests/support/random_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The first `n` moves of a game of `mode`, as the program keeps them.
TPartieFichier Partie(int n, TModeJeu mode = mjBlitz) {
    std::mt19937 Alea(1234u + static_cast<unsigned>(mode));
    TPartieFichier f;
    f.Mode = mode;
    f.Joueurs[jGauche].Couleur = CouleurDefaut[jGauche];
    f.Joueurs[jDroite].Couleur = CouleurDefaut[jDroite];
    f.Date = "2026-03-14 21:05";
    TPartie p(mode);
    JouePartie(p, mode, FacesDe(Alea), TJoueurNote<std::mt19937>{{Alea}, f.Coups}, n + 1);
    EXPECT_EQ(f.Coups.size(), static_cast<std::size_t>(n));
    return f;
}

using PartieEnCours = DossierDonnees;

TEST_F(PartieEnCours, TakenUpAsItWasLeft) {
    EXPECT_EQ(CheminPartieEnCours(), Dossier / "PartieEnCours.dorvane");
    for (const TModeJeu Mode : {mjBlitz, mjMaster}) {
        TPartieFichier Ecrite = Partie(20, Mode);
        Ecrite.Joueurs[jDroite].Automate = true;
        for (TCoupJoue& c : Ecrite.Coups)
            c.Personne = ProprietaireDe(c.De) != jDroite;
        std::string Erreur;
        ASSERT_TRUE(EcritPartieEnCours(Ecrite, &Erreur)) << Erreur;
        EXPECT_EQ(LitTexte(CheminPartieEnCours()), EcritPartie(Ecrite));
        const TReprise Reprise = LitPartieEnCours();
        EXPECT_EQ(Reprise.Message, "");
        ASSERT_TRUE(Reprise.Partie);
        EXPECT_EQ(*Reprise.Partie, Ecrite);
    }
    EXPECT_EQ(Noms(), std::vector<std::string>{NomPartieEnCours});
}

// A kept game of exactly the largest size allowed is taken up like any other.
TEST_F(PartieEnCours, AFileOfTheLargestSizeIsTakenUp) {
    const TPartieFichier Ecrite = Partie(20);
    std::string Texte = EcritPartie(Ecrite) + "#";
    Texte += std::string(TailleMaxFichierPartie - Texte.size() - 1, '-') + "\n";
    ASSERT_EQ(Texte.size(), TailleMaxFichierPartie);
    EcritTexte(CheminPartieEnCours(), Texte);
    const TReprise Reprise = LitPartieEnCours();
    EXPECT_EQ(Reprise.Message, "");
    ASSERT_TRUE(Reprise.Partie);
    EXPECT_EQ(*Reprise.Partie, Ecrite);
}

TEST_F(PartieEnCours, NoFileNoGameAndNothingToSay) {
    const TReprise Reprise = LitPartieEnCours();
    EXPECT_FALSE(Reprise.Partie);
    EXPECT_EQ(Reprise.Message, "");
    EXPECT_TRUE(Noms().empty());
}

// A finished game has nothing left to play: it is dropped, and so is what an interrupted write
// left beside it.
TEST_F(PartieEnCours, AFinishedGameIsNotTakenUp) {
    ASSERT_TRUE(EcritPartieEnCours(Partie(NbTours)));
    EcritTexte(CheminPartieEnCours() + ".tmp0", "dorvane-game 1\n");
    const TReprise Reprise = LitPartieEnCours();
    EXPECT_FALSE(Reprise.Partie);
    EXPECT_EQ(Reprise.Message, "");
    EXPECT_TRUE(Noms().empty());
}

TEST_F(PartieEnCours, ErasedWithWhatStoppedWritesLeft) {
    ASSERT_TRUE(EcritPartieEnCours(Partie(3)));
    EcritTexte(CheminPartieEnCours() + ".tmp7", "x");
    EcritTexte(Dossier / "Autre.dorvane", "y");
    EffacePartieEnCours();
    EXPECT_EQ(Noms(), std::vector<std::string>{"Autre.dorvane"});
    EffacePartieEnCours();
}

// Whatever the file holds that the reader refuses, it is set aside untouched under the next free
// name, and the message says why, in the reader's words, and where the file went.
TEST_F(PartieEnCours, ADamagedFileIsSetAsideWithItsReason) {
    const std::string Bon = EcritPartie(Partie(12));
    ASSERT_TRUE(Bon.starts_with("dorvane-game 1\n"));
    const std::pair<std::string, std::string> Cas[] = {
        {"dorvane-game 2" + Bon.substr(Bon.find('\n')), "version plus récente de Dorvane (version 2)"},
        {Bon.substr(0, Bon.size() - 4), "coupé"},
        {"n'importe quoi\n", "n'est pas une partie de Dorvane"},
        {"", "ce fichier est vide"},
        {std::string(TailleMaxFichierPartie + 10, '#'), "(65\u202F546 octets, au plus 65\u202F536)"},
    };
    const std::string Chemin = CheminPartieEnCours();
    int n = 0;
    for (const auto& [Texte, Raison] : Cas) {
        SCOPED_TRACE(Raison);
        EcritTexte(Chemin, Texte);
        const TReprise Reprise = LitPartieEnCours();
        EXPECT_FALSE(Reprise.Partie);
        const std::string Numero = n++ == 0 ? std::string() : std::string("-").append(std::to_string(n));
        const std::string DeCote = Chemin + ".illisible" + Numero;
        EXPECT_TRUE(Reprise.Message.starts_with("La partie en cours n'a pas pu être reprise : "))
            << Reprise.Message;
        EXPECT_NE(Reprise.Message.find(Raison), std::string::npos) << Reprise.Message;
        EXPECT_TRUE(
            Reprise.Message.ends_with(". Le fichier a été mis de côté sous le nom « " + DeCote + " »."))
            << Reprise.Message;
        EXPECT_EQ(Reprise.Message.find(".."), std::string::npos) << Reprise.Message;
        EXPECT_EQ(LitTexte(DeCote), Texte);
        EXPECT_FALSE(fs::exists(Chemin));
    }
    EXPECT_EQ(Noms().size(), std::size(Cas));

    // The next game is kept as usual.
    ASSERT_TRUE(EcritPartieEnCours(Partie(2)));
    EXPECT_EQ(LitPartieEnCours().Partie, Partie(2));
}

// Something the program cannot read at all is set aside just the same, with what it holds.
TEST_F(PartieEnCours, AFolderInThePlaceOfTheFile) {
    fs::create_directories(CheminPartieEnCours() + "/dedans");
    std::string Erreur;
    EXPECT_FALSE(EcritPartieEnCours(Partie(5), &Erreur));
    EXPECT_EQ(Erreur, "La partie en cours n'a pas pu être enregistrée dans le fichier « " +
                          CheminPartieEnCours() + " » : un dossier porte déjà ce nom.");
    const TReprise Reprise = LitPartieEnCours();
    EXPECT_FALSE(Reprise.Partie);
    EXPECT_EQ(Reprise.Message,
              "La partie en cours n'a pas pu être reprise : le fichier existe mais ne peut pas "
              "être lu. Le fichier a été mis de côté sous le nom « " +
                  CheminPartieEnCours() + ".illisible ».");
    EXPECT_TRUE(fs::exists(CheminPartieEnCours() + ".illisible/dedans"));
}

TEST_F(PartieEnCours, AFolderThatCannotHoldTheFile) {
    RendInutilisable();
    std::string Erreur;
    EXPECT_FALSE(EcritPartieEnCours(Partie(5), &Erreur));
    EXPECT_EQ(Erreur, "La partie en cours n'a pas pu être enregistrée dans le fichier « " +
                          CheminPartieEnCours() + " » : un élément du chemin n'est pas un dossier.");
    const TReprise Reprise = LitPartieEnCours();
    EXPECT_FALSE(Reprise.Partie);
    EXPECT_EQ(Reprise.Message, "");
    EffacePartieEnCours();
}

constexpr int NbEtapes = eeRenommage + 1;
constexpr int ArreteAvantEtape = 42;

class EcritureArretee : public PartieEnCours, public testing::WithParamInterface<int> {};

// The program stops just before step k of the write after a move, or (k = NbEtapes) once it is
// done: the next start takes up the game before that move or after it, never a broken one.
TEST_P(EcritureArretee, TakesUpTheGameBeforeOrAfterTheMove) {
    const int k = GetParam();
    const TPartieFichier Avant = Partie(10);
    const TPartieFichier Apres = Partie(11);
    ASSERT_TRUE(EcritPartieEnCours(Avant));
    const pid_t Enfant = fork();
    ASSERT_NE(Enfant, -1);
    if (Enfant == 0) {
        const bool Ecrit = EcritPartieEnCours(Apres, nullptr, [k](TEtapeEnregistrement Etape) {
            if (Etape == k)
                _exit(ArreteAvantEtape);
            return true;
        });
        _exit(Ecrit ? 0 : 1);
    }
    int Etat = 0;
    ASSERT_EQ(waitpid(Enfant, &Etat, 0), Enfant);
    ASSERT_TRUE(WIFEXITED(Etat));
    const bool Complet = k == NbEtapes;
    EXPECT_EQ(WEXITSTATUS(Etat), Complet ? 0 : ArreteAvantEtape);

    const TReprise Reprise = LitPartieEnCours();
    EXPECT_EQ(Reprise.Message, "");
    ASSERT_TRUE(Reprise.Partie);
    EXPECT_EQ(*Reprise.Partie, Complet ? Apres : Avant);
    EXPECT_EQ(Noms(), std::vector<std::string>{NomPartieEnCours}) << "what the stop left is gone";
}

std::string NomEtape(const testing::TestParamInfo<int>& Info) {
    static const char* const Noms[] = {"Creation",  "Ecriture",  "Vidage", "Synchronisation",
                                       "Fermeture", "Renommage", "Fin"};
    return Noms[Info.param];
}

INSTANTIATE_TEST_SUITE_P(Etapes, EcritureArretee, testing::Range(0, NbEtapes + 1), NomEtape);

class EcritureEchouee : public PartieEnCours, public testing::WithParamInterface<int> {};

// A step that fails as the system would make it fail keeps the game before the move.
TEST_P(EcritureEchouee, KeepsTheGameBeforeTheMove) {
    const int k = GetParam();
    const TPartieFichier Avant = Partie(10);
    ASSERT_TRUE(EcritPartieEnCours(Avant));
    std::string Erreur;
    EXPECT_FALSE(EcritPartieEnCours(Partie(11), &Erreur, [k](TEtapeEnregistrement e) { return e != k; }));
    EXPECT_EQ(Erreur, "La partie en cours n'a pas pu être enregistrée dans le fichier « " +
                          CheminPartieEnCours() + " » : le disque ne répond pas correctement.");
    EXPECT_EQ(Noms(), std::vector<std::string>{NomPartieEnCours});
    EXPECT_EQ(LitPartieEnCours().Partie, Avant);
}

INSTANTIATE_TEST_SUITE_P(Etapes, EcritureEchouee, testing::Range(0, NbEtapes), NomEtape);

} // namespace
