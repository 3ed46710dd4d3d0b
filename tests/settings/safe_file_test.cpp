// Files replaced whole, and unreadable files set aside without ever losing one.
#include "settings/safe_file.h"
#include "tests/settings/data_folder_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using FichierSur = DossierDonnees;

// The caller words its own message: the reason alone comes back, and the old file stays.
TEST_F(FichierSur, AFailedReplacementGivesTheBareReason) {
    const std::string Chemin = Dossier / "partie.txt";
    EcritTexte(Chemin, "avant");
    const std::pair<TEtapeEnregistrement, std::string> Cas[] = {
        {eeCreation, "le disque ne répond pas correctement"},
        {eeRenommage, "le disque ne répond pas correctement"},
    };
    for (const auto& [Etape, Attendue] : Cas) {
        std::string Raison;
        EXPECT_FALSE(RemplaceFichier(Chemin, "après", &Raison,
                                     [Etape](TEtapeEnregistrement e) { return e != Etape; }));
        EXPECT_EQ(Raison, Attendue);
        EXPECT_EQ(LitTexte(Chemin), "avant");
    }
    std::string Raison;
    EXPECT_FALSE(RemplaceFichier(Dossier / "absent/partie.txt", "x", &Raison));
    EXPECT_EQ(Raison, "le dossier n'existe pas");
    EXPECT_FALSE(RemplaceFichier(Dossier / "absent/partie.txt", "x")) << "no reason asked, none given";

    // Bytes go through as they are: no line ending is changed, a zero byte is kept.
    const std::string Octets("a\r\nb\0c\n", 7);
    ASSERT_TRUE(RemplaceFichier(Chemin, Octets, &Raison)) << Raison;
    EXPECT_EQ(LitTexte(Chemin), Octets);
    EXPECT_EQ(Noms(), std::vector<std::string>{"partie.txt"});
}

// Each file set aside takes the next free name; none replaces one set aside before.
TEST_F(FichierSur, FilesSetAsideTakeTheNextFreeName) {
    const std::string Chemin = Dossier / "partie.txt";
    EcritTexte(Chemin + ".illisible-2", "pris par quelqu'un d'autre");
    const std::vector<std::string> Attendus{Chemin + ".illisible", Chemin + ".illisible-3",
                                            Chemin + ".illisible-4"};
    for (std::size_t i = 0; i < Attendus.size(); ++i) {
        EcritTexte(Chemin, "abîmé " + std::to_string(i));
        EXPECT_EQ(MetDeCote(Chemin), Attendus[i]);
        EXPECT_FALSE(fs::exists(Chemin));
    }
    for (std::size_t i = 0; i < Attendus.size(); ++i)
        EXPECT_EQ(LitTexte(Attendus[i]), "abîmé " + std::to_string(i));
    EXPECT_EQ(LitTexte(Chemin + ".illisible-2"), "pris par quelqu'un d'autre");

    EXPECT_EQ(MetDeCote(Chemin), "") << "nothing to set aside";
    EXPECT_EQ(Noms().size(), 4U);
}

// A folder or a link at the file's place is moved as it is; a link's target is not touched.
TEST_F(FichierSur, AFolderOrALinkIsMovedWhole) {
    const std::string Chemin = Dossier / "partie.txt";
    fs::create_directories(Chemin + "/dedans");
    EXPECT_EQ(MetDeCote(Chemin), Chemin + ".illisible");
    EXPECT_TRUE(fs::is_directory(Chemin + ".illisible/dedans"));

    EcritTexte(Dossier / "cible", "x");
    fs::create_symlink(Dossier / "cible", Chemin);
    EXPECT_EQ(MetDeCote(Chemin), Chemin + ".illisible-2");
    EXPECT_TRUE(fs::is_symlink(Chemin + ".illisible-2"));
    EXPECT_EQ(LitTexte(Dossier / "cible"), "x");
}

TEST_F(FichierSur, NothingCanBeSetAsideInAFolderThatCannotHoldFiles) {
    RendInutilisable();
    EXPECT_EQ(MetDeCote(stRepDonnees + "partie.txt"), "");
    EXPECT_EQ(LitTexte(Dossier / "fichier"), "x");
}

} // namespace
