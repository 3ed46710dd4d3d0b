// The results against the computer: how a game counts, the file they are kept in, and what a
// damaged file becomes.
#include "settings/statistics.h"
#include "tests/settings/data_folder_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Expert = 3;

// Two wins, a loss and a draw against Blitz Expert, and a win after taking moves back.
TResultats Soiree() {
    TResultats s{};
    CompteResultat(s, mjBlitz, Expert, 30, 20, false);
    CompteResultat(s, mjBlitz, Expert, 40, 15, false);
    CompteResultat(s, mjBlitz, Expert, 10, 30, false);
    CompteResultat(s, mjBlitz, Expert, 20, 20, false);
    CompteResultat(s, mjBlitz, Expert, 60, 0, true);
    return s;
}

TEST(CompteResultat, WinsLossesDrawsAndMarginsSeenFromThePerson) {
    const TResultats s = Soiree();
    TBilan Attendu;
    Attendu.Gagnees = 2;
    Attendu.Perdues = 1;
    Attendu.Nulles = 1;
    Attendu.SommeMarges = 10 + 25 - 20 + 0;
    Attendu.MeilleureVictoire = 25;
    Attendu.AvecRetours = 1;
    EXPECT_EQ(s[mjBlitz][Expert], Attendu);
    EXPECT_EQ(s[mjBlitz][Expert].Jouees(), 4) << "the game with moves taken back is counted apart";
    EXPECT_DOUBLE_EQ(s[mjBlitz][Expert].MargeMoyenne(), 15.0 / 4);
    for (int mode = 0; mode < 2; ++mode)
        for (int niveau = 0; niveau < NbNiveauxAutomate; ++niveau)
            if (mode != mjBlitz || niveau != Expert) {
                EXPECT_EQ(s[mode][niveau], TBilan{}) << mode << " " << niveau;
            }
}

TEST(CompteResultat, ALossLeavesTheBestWinAndTheMeanIsZeroBeforeAnyGame) {
    TResultats s{};
    EXPECT_EQ(s[mjMaster][0].MargeMoyenne(), 0.0);
    CompteResultat(s, mjMaster, 0, 5, 12, false);
    EXPECT_EQ(s[mjMaster][0].MeilleureVictoire, 0);
    EXPECT_EQ(s[mjMaster][0].SommeMarges, -7);
    CompteResultat(s, mjMaster, 0, 12, 5, false);
    CompteResultat(s, mjMaster, 0, 9, 5, false);
    EXPECT_EQ(s[mjMaster][0].MeilleureVictoire, 7) << "a narrower win keeps the widest";
}

// A game counted clean whose moves were then taken back moves among AvecRetours, still one game:
// its result and margin leave the clean counts, and a best win it held goes back to the best
// before it. When the results no longer hold it (cleared since), nothing moves.
TEST(DeplaceVersRetours, MovesTheGameAsItWasCounted) {
    struct Cas {
        const char* Nom;
        int Personne, Ordinateur;
    };
    for (const Cas& c : {Cas{"a loss", 10, 30}, Cas{"a draw", 20, 20}, Cas{"the best win", 60, 0},
                         Cas{"a narrow win", 21, 20}}) {
        SCOPED_TRACE(c.Nom);
        TResultats s = Soiree();
        const TResultats avant = s;
        const std::optional<TPartieComptee> comptee =
            CompteResultat(s, mjBlitz, Expert, c.Personne, c.Ordinateur, false);
        ASSERT_TRUE(comptee.has_value());
        EXPECT_EQ(comptee->Marge, c.Personne - c.Ordinateur);
        DeplaceVersRetours(s, *comptee);
        TBilan attendu = avant[mjBlitz][Expert];
        ++attendu.AvecRetours;
        EXPECT_EQ(s[mjBlitz][Expert], attendu);
        EXPECT_EQ(s[mjMaster], avant[mjMaster]);
    }

    TResultats s{};
    const std::optional<TPartieComptee> seule = CompteResultat(s, mjMaster, 0, 30, 20, false);
    ASSERT_TRUE(seule.has_value());
    DeplaceVersRetours(s, *seule);
    TBilan attendu;
    attendu.AvecRetours = 1;
    EXPECT_EQ(s[mjMaster][0], attendu) << "the only win gone, no best win is left";

    s = TResultats{};
    DeplaceVersRetours(s, *seule);
    EXPECT_EQ(s, TResultats{}) << "cleared since it was counted: nothing to move";
    EXPECT_FALSE(CompteResultat(s, mjMaster, 0, 30, 20, true).has_value()) << "counted apart at once";
}

// A game in which the person was warned before an error counts apart, as one with moves taken
// back does; one with both counts among those with moves taken back, so each game counts once.
TEST(CompteResultat, AWarnedGameCountsApart) {
    TResultats s = Soiree();
    const TResultats avant = s;
    EXPECT_FALSE(CompteResultat(s, mjBlitz, Expert, 50, 10, false, true).has_value());
    TBilan attendu = avant[mjBlitz][Expert];
    attendu.AvecAvertissements = 1;
    EXPECT_EQ(s[mjBlitz][Expert], attendu);
    EXPECT_FALSE(CompteResultat(s, mjBlitz, Expert, 50, 10, true, true).has_value());
    ++attendu.AvecRetours;
    EXPECT_EQ(s[mjBlitz][Expert], attendu);
}

using Statistiques = DossierDonnees;

TEST_F(Statistiques, WrittenReadBackAndCleared) {
    EXPECT_EQ(CheminStatistiques(), Dossier / "Statistiques.ini");
    std::string Message;
    EXPECT_EQ(LitStatistiques(&Message), TResultats{}) << "no file: empty tables";
    EXPECT_EQ(Message, "");
    EXPECT_TRUE(Noms().empty()) << "reading creates nothing";

    const TResultats s = Soiree();
    std::string Erreur;
    ASSERT_TRUE(EcritStatistiques(s, &Erreur)) << Erreur;
    // Only the level played takes room in the file.
    EXPECT_EQ(LitTexte(CheminStatistiques()),
              "[Blitz Expert]\nGagnees=2\nPerdues=1\nNulles=1\nSommeMarges=15\n"
              "MeilleureVictoire=25\nAvecRetours=1\n");
    EXPECT_EQ(LitStatistiques(&Message), s);
    EXPECT_EQ(Message, "");

    ASSERT_TRUE(EcritStatistiques(TResultats{}, &Erreur)) << Erreur;
    EXPECT_EQ(LitTexte(CheminStatistiques()),
              "[Blitz Expert]\nGagnees=0\nPerdues=0\nNulles=0\nSommeMarges=0\n"
              "MeilleureVictoire=0\nAvecRetours=0\n");
    EXPECT_EQ(LitStatistiques(&Message), TResultats{});
    EXPECT_EQ(Message, "");
    EXPECT_EQ(Noms(), std::vector<std::string>{"Statistiques.ini"});
}

// The count of warned games takes a line of its own once a game counts there, and keeps it
// when cleared, as the other counts do.
TEST_F(Statistiques, WarnedGamesTakeTheirLineOnceThereIsOne) {
    TResultats s = Soiree();
    CompteResultat(s, mjBlitz, Expert, 50, 10, false, true);
    ASSERT_TRUE(EcritStatistiques(s));
    EXPECT_EQ(LitTexte(CheminStatistiques()),
              "[Blitz Expert]\nGagnees=2\nPerdues=1\nNulles=1\nSommeMarges=15\n"
              "MeilleureVictoire=25\nAvecRetours=1\nAvecAvertissements=1\n");
    EXPECT_EQ(LitStatistiques(), s);
    ASSERT_TRUE(EcritStatistiques(TResultats{}));
    EXPECT_EQ(LitTexte(CheminStatistiques()),
              "[Blitz Expert]\nGagnees=0\nPerdues=0\nNulles=0\nSommeMarges=0\n"
              "MeilleureVictoire=0\nAvecRetours=0\nAvecAvertissements=0\n");
    EXPECT_EQ(LitStatistiques(), TResultats{});
}

TEST_F(Statistiques, EveryModeAndLevelHasItsOwnSection) {
    TResultats s{};
    for (int mode = 0; mode < 2; ++mode)
        for (int niveau = 0; niveau < NbNiveauxAutomate; ++niveau)
            for (int k = 0; k <= mode * NbNiveauxAutomate + niveau; ++k)
                CompteResultat(s, static_cast<TModeJeu>(mode), niveau, 10 + k, 10, k % 3 == 2);
    ASSERT_TRUE(EcritStatistiques(s));
    EXPECT_EQ(LitStatistiques(), s);
    const std::string Texte = LitTexte(CheminStatistiques());
    for (const char* Section :
         {"[Blitz Débutant]", "[Blitz Amateur]", "[Blitz Confirmé]", "[Blitz Expert]", "[Master Débutant]",
          "[Master Amateur]", "[Master Confirmé]", "[Master Expert]"})
        EXPECT_NE(Texte.find(Section), std::string::npos) << Section;
}

TEST_F(Statistiques, LinesItDoesNotKnowAreKept) {
    EcritTexte(CheminStatistiques(),
               "; mes résultats\r\n[Blitz Expert]\r\nGagnees = 1\r\nMeilleureVictoire=4\r\n"
               "SommeMarges=4\r\nNote=bien\r\n[Autre]\r\nx=1\r\n");
    TResultats s = LitStatistiques();
    EXPECT_EQ(s[mjBlitz][Expert].Gagnees, 1);
    CompteResultat(s, mjBlitz, Expert, 3, 9, false);
    ASSERT_TRUE(EcritStatistiques(s));
    EXPECT_EQ(LitTexte(CheminStatistiques()),
              "; mes résultats\r\n[Blitz Expert]\r\nGagnees = 1\r\nMeilleureVictoire=4\r\nSommeMarges=-2\r\n"
              "Note=bien\r\nPerdues=1\r\nNulles=0\r\nAvecRetours=0\r\n[Autre]\r\nx=1\r\n");
}

// Hand-edited files that still make sense are read as they are.
TEST_F(Statistiques, SoundHandEditsAreRead) {
    const std::pair<const char*, TBilan> Cas[] = {
        {"[blitz expert]\nPerdues=3\nSommeMarges=-40\n", {0, 3, 0, -40, 0, 0, 0}},
        {"[Blitz Expert]\nGagnees=+2\nMeilleureVictoire=9\nSommeMarges=12\n", {2, 0, 0, 12, 9, 0, 0}},
        {"[Blitz Expert]\nAvecRetours=5\n", {0, 0, 0, 0, 0, 5, 0}},
        {"[Blitz Expert]\nAvecAvertissements=2\n", {0, 0, 0, 0, 0, 0, 2}},
    };
    for (const auto& [Texte, Bilan] : Cas) {
        EcritTexte(CheminStatistiques(), Texte);
        std::string Message;
        EXPECT_EQ(LitStatistiques(&Message)[mjBlitz][Expert], Bilan) << Texte;
        EXPECT_EQ(Message, "") << Texte;
    }
}

// A damaged file is set aside whole, and the results start from zero.
TEST_F(Statistiques, ADamagedFileIsSetAsideAndTheTablesStartAfresh) {
    const char* const Cas[] = {
        "[Blitz Expert]\nGagnees=trois\n",
        "[Blitz Expert]\nGagnees=\n",
        "[Master Débutant]\nPerdues=-1\n",
        "[Blitz Amateur]\nNulles=0x10\n",
        "[Blitz Expert]\nGagnees=99999999999\nMeilleureVictoire=3\n",
        "[Blitz Expert]\nSommeMarges=1e3\n",
        "[Blitz Expert]\nPerdues=1\nSommeMarges=+-4\n",
        "[Blitz Expert]\nMeilleureVictoire=12\n",
        "[Blitz Expert]\nGagnees=2\nSommeMarges=10\n",
        "[Blitz Expert]\nGagnees=2\nMeilleureVictoire=4\nSommeMarges=9\n",
        "[Master Expert]\nGagnees=2147483647\nPerdues=1\nMeilleureVictoire=1\n",
        "[Blitz Expert]\nAvecAvertissements=-2\n",
    };
    int n = 0;
    for (const char* Texte : Cas) {
        SCOPED_TRACE(Texte);
        const std::string Complet = std::string("[Blitz Confirmé]\nPerdues=4\n") + Texte;
        EcritTexte(CheminStatistiques(), Complet);
        std::string Message;
        EXPECT_EQ(LitStatistiques(&Message), TResultats{});
        // The first goes to ".illisible", the next ones to "-2", "-3"...
        const std::string Numero = n++ == 0 ? std::string() : std::string("-").append(std::to_string(n));
        const std::string DeCote = CheminStatistiques() + ".illisible" + Numero;
        EXPECT_EQ(Message,
                  "Les statistiques étaient illisibles : elles repartent de zéro. L'ancien fichier a "
                  "été mis de côté sous le nom « " +
                      DeCote + " ».");
        EXPECT_EQ(LitTexte(DeCote), Complet);
        EXPECT_FALSE(fs::exists(CheminStatistiques()));
    }
    // The fresh tables are written as any others.
    ASSERT_TRUE(EcritStatistiques(Soiree()));
    EXPECT_EQ(LitStatistiques(), Soiree());
    EXPECT_EQ(Noms().size(), std::size(Cas) + 1) << "every damaged file is still there";
}

// A folder at the file's place cannot be read: it is set aside too, with what it holds.
TEST_F(Statistiques, AFolderInThePlaceOfTheFile) {
    fs::create_directories(CheminStatistiques() + "/dedans");
    std::string Erreur;
    EXPECT_FALSE(EcritStatistiques(Soiree(), &Erreur));
    EXPECT_EQ(Erreur, "Les statistiques n'ont pas pu être enregistrées dans le fichier « " +
                          CheminStatistiques() + " » : le fichier existe mais ne peut pas être lu.");
    std::string Message;
    EXPECT_EQ(LitStatistiques(&Message), TResultats{});
    EXPECT_NE(Message.find("« " + CheminStatistiques() + ".illisible »"), std::string::npos) << Message;
    EXPECT_TRUE(fs::is_directory(CheminStatistiques() + ".illisible/dedans"));
    EXPECT_TRUE(EcritStatistiques(Soiree()));
}

TEST_F(Statistiques, AFolderThatCannotHoldTheFile) {
    RendInutilisable();
    std::string Message = "?";
    EXPECT_EQ(LitStatistiques(&Message), TResultats{});
    EXPECT_EQ(Message, "?") << "nothing to report: there is no file";
    std::string Erreur;
    EXPECT_FALSE(EcritStatistiques(Soiree(), &Erreur));
    EXPECT_EQ(Erreur, "Les statistiques n'ont pas pu être enregistrées dans le fichier « " +
                          CheminStatistiques() + " » : un élément du chemin n'est pas un dossier.");
}

// The results are written as the settings are: a stop before the rename leaves the old ones.
TEST_F(Statistiques, AFailedStepKeepsTheOldResults) {
    TResultats Anciennes{};
    CompteResultat(Anciennes, mjMaster, 1, 8, 3, false);
    ASSERT_TRUE(EcritStatistiques(Anciennes));
    for (int k = eeCreation; k <= eeRenommage; ++k) {
        std::string Erreur;
        EXPECT_FALSE(EcritStatistiques(Soiree(), &Erreur, [k](TEtapeEnregistrement e) { return e != k; }))
            << k;
        EXPECT_EQ(Erreur, "Les statistiques n'ont pas pu être enregistrées dans le fichier « " +
                              CheminStatistiques() + " » : le disque ne répond pas correctement.");
        EXPECT_EQ(LitStatistiques(), Anciennes) << k;
        EXPECT_EQ(Noms(), std::vector<std::string>{"Statistiques.ini"}) << k;
    }
}

} // namespace
