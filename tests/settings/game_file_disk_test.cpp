// A game file read from the disk: its bytes when it can be, else why not in the player's words,
// a file too large told with the size the file system gives it.
#include "game/game_file.h"
#include "settings/game_file_disk.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Any bytes: the reader of the game, not this one, judges them.
TEST(FichierSurDisque, ReadsEveryByteUpToTheLargestSize) {
    TDossierTemporaire Dossier;
    for (const std::size_t Taille :
         {std::size_t{0}, std::size_t{1}, std::size_t{4000}, TailleMaxFichierPartie}) {
        SCOPED_TRACE(Taille);
        std::string Texte(Taille, 'x');
        if (Taille > 0)
            Texte.front() = '\0';
        EcritTexte(Dossier / "partie.dorvane", Texte);
        const TFichierPartieLu Lu = LitFichierPartie(Dossier / "partie.dorvane");
        EXPECT_TRUE(Lu.Lu) << Lu.Erreur;
        EXPECT_EQ(Lu.Texte, Texte);
        EXPECT_EQ(Lu.Erreur, "");
    }
}

// Past the limit only the limit and a byte are read, but the message gives the real size; a
// device whose size the system does not give is only said to be larger.
TEST(FichierSurDisque, AFileTooLargeIsToldWithItsRealSize) {
    TDossierTemporaire Dossier;
    EcritTexte(Dossier / "enorme.dorvane", std::string(1'048'790, '#'));
    TFichierPartieLu Lu = LitFichierPartie(Dossier / "enorme.dorvane");
    EXPECT_FALSE(Lu.Lu);
    EXPECT_EQ(Lu.Texte, "");
    EXPECT_EQ(Lu.Erreur,
              "Ce fichier est trop grand pour être une partie de Dorvane (1\u202F048\u202F790 octets, au "
              "plus 65\u202F536).");
    EcritTexte(Dossier / "juste.dorvane", std::string(TailleMaxFichierPartie + 1, '#'));
    EXPECT_EQ(LitFichierPartie(Dossier / "juste.dorvane").Erreur,
              "Ce fichier est trop grand pour être une partie de Dorvane (65\u202F537 octets, au plus "
              "65\u202F536).");
    if (fs::exists("/dev/zero")) {
        Lu = LitFichierPartie("/dev/zero");
        EXPECT_FALSE(Lu.Lu);
        EXPECT_EQ(Lu.Erreur,
                  "Ce fichier est trop grand pour être une partie de Dorvane (plus de 65\u202F536 octets).");
    }
}

// The common cases in the program's own words, whatever the system's language (the tests run in
// the C locale); the system's words for the rest.
TEST(FichierSurDisque, WhyAFileCannotBeReadInThePlayersWords) {
    TDossierTemporaire Dossier;
    EXPECT_EQ(LitFichierPartie(Dossier / "absente.dorvane").Erreur, "Ce fichier n'existe pas.");
    EXPECT_EQ(LitFichierPartie(Dossier / "absente/partie.dorvane").Erreur, "Ce fichier n'existe pas.");
    fs::create_directory(Dossier / "dossier.dorvane");
    EXPECT_EQ(LitFichierPartie(Dossier / "dossier.dorvane").Erreur, "C'est un dossier, pas un fichier.");
    EcritTexte(Dossier / "fichier", "x");
    EXPECT_EQ(LitFichierPartie(Dossier / "fichier/partie.dorvane").Erreur, "Ce fichier n'existe pas.");

    EXPECT_EQ(RaisonIllisible(ENOENT), "Ce fichier n'existe pas.");
    EXPECT_EQ(RaisonIllisible(EISDIR), "C'est un dossier, pas un fichier.");
    EXPECT_EQ(RaisonIllisible(EACCES), "Vous n'avez pas le droit de lire ce fichier.");
    EXPECT_EQ(RaisonIllisible(EPERM), "Vous n'avez pas le droit de lire ce fichier.");
    EXPECT_EQ(RaisonIllisible(EIO), "Ce fichier ne peut pas être lu (Input/output error).");

    // Only someone other than root is refused a file he may not read.
    EcritTexte(Dossier / "secrete.dorvane", "x");
    fs::permissions(Dossier / "secrete.dorvane", fs::perms::none);
    if (geteuid() != 0) {
        EXPECT_EQ(LitFichierPartie(Dossier / "secrete.dorvane").Erreur,
                  "Vous n'avez pas le droit de lire ce fichier.");
    }
}

} // namespace
