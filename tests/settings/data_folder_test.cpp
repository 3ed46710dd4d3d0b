/*
 * Checks how the data folder is resolved, created or given up for the program's folder. The table
 * cases run ResoutRepertoire on a real temporary folder, with a lambda in place of the process
 * environment and a wrapper around DossiersReels that counts creation attempts. The Windows test
 * swaps both for recorders, so backslash paths are built without touching the disk.
 * InitialiseRepertoire and LibereRepertoire are checked through the real environment and the
 * global stRepDonnees, and RepertoireProgramme against the test binary's own folder.
 */
#include "settings/data_folder.h"
#include "tests/settings/environment_variable.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Returned unchanged whenever resolution falls back, so a result equal to it, trailing separator
// included, means no data folder was chosen.
const std::string Programme = "/opt/dorvane/";

// Replaces "{T}" with the test's temporary folder.
std::string Dans(const TDossierTemporaire& Dossier, std::string Texte) {
    // Each search starts again from the beginning after a replacement, which ends only because the
    // temporary path holds no "{T}"; with a folder /tmp/x, "{T}/local" becomes "/tmp/x/local".
    for (auto i = Texte.find("{T}"); i != std::string::npos; i = Texte.find("{T}"))
        Texte.replace(i, 3, Dossier.Chemin().string());
    return Texte;
}

struct TCasRepertoire {
    const char* Nom;
    TDisposition Disposition;
    // The only variables the resolution can see: the lookup lambda in the test gives an empty
    // string for any other name.
    std::map<std::string, std::string> Environnement;
    const char* Existant; // a folder made before the resolution, or nullptr
    const char* Fichier;  // a regular file made before the resolution, or nullptr
    const char* Attendu;  // the data folder; Programme when it falls back
    int Creations;        // how many folders the resolution tries to create
};

// A case whose Attendu is nullptr expects the fallback. A case with Fichier set puts a regular
// file where the folder or one of its parents must go, so the single creation attempt fails.
// Resolution then falls back rather than trying the next variable, as Creations of 1 shows. Names
// become test names through the generator of INSTANTIATE_TEST_SUITE_P, so each must be unique.
const TCasRepertoire CasRepertoire[] = {
    {"LocalAppData",
     dpWindows,
     {{"LOCALAPPDATA", "{T}/local"}, {"USERPROFILE", "{T}/profil"}},
     nullptr,
     nullptr,
     "{T}/local/Tessarine/Dorvane/",
     1},
    {"LocalAppDataWithTrailingSeparator",
     dpWindows,
     {{"LOCALAPPDATA", "{T}/local/"}},
     nullptr,
     nullptr,
     "{T}/local/Tessarine/Dorvane/",
     1},
    {"OnlyUserProfile",
     dpWindows,
     {{"USERPROFILE", "{T}/profil"}},
     nullptr,
     nullptr,
     "{T}/profil/Local Settings/Application Data/Tessarine/Dorvane/",
     1},
    {"NeitherWindowsVariable", dpWindows, {{"HOME", "{T}/maison"}}, nullptr, nullptr, nullptr, 0},
    {"ExistingLocalAppDataFolder",
     dpWindows,
     {{"LOCALAPPDATA", "{T}/local"}},
     "{T}/local/Tessarine/Dorvane",
     nullptr,
     "{T}/local/Tessarine/Dorvane/",
     0},
    // A failed LOCALAPPDATA folder does not move on to USERPROFILE.
    {"LocalAppDataCannotBeCreated",
     dpWindows,
     {{"LOCALAPPDATA", "{T}/fichier"}, {"USERPROFILE", "{T}/profil"}},
     nullptr,
     "{T}/fichier",
     nullptr,
     1},
    {"XdgConfigHome",
     dpUnix,
     {{"XDG_CONFIG_HOME", "{T}/config"}, {"HOME", "{T}/maison"}},
     nullptr,
     nullptr,
     "{T}/config/Tessarine/Dorvane/",
     1},
    {"OnlyHome",
     dpUnix,
     {{"HOME", "{T}/maison"}},
     nullptr,
     nullptr,
     "{T}/maison/.config/Tessarine/Dorvane/",
     1},
    {"RelativeXdgConfigHomeIgnored",
     dpUnix,
     {{"XDG_CONFIG_HOME", "config"}, {"HOME", "{T}/maison"}},
     nullptr,
     nullptr,
     "{T}/maison/.config/Tessarine/Dorvane/",
     1},
    {"NeitherUnixVariable", dpUnix, {{"LOCALAPPDATA", "{T}/local"}}, nullptr, nullptr, nullptr, 0},
    {"ExistingXdgFolder",
     dpUnix,
     {{"XDG_CONFIG_HOME", "{T}/config"}},
     "{T}/config/Tessarine/Dorvane",
     nullptr,
     "{T}/config/Tessarine/Dorvane/",
     0},
    {"XdgFolderCannotBeCreated",
     dpUnix,
     {{"XDG_CONFIG_HOME", "{T}/fichier"}, {"HOME", "{T}/maison"}},
     nullptr,
     "{T}/fichier",
     nullptr,
     1},
    {"HomeFolderCannotBeCreated", dpUnix, {{"HOME", "{T}/fichier"}}, nullptr, "{T}/fichier", nullptr, 1},
};

class RepertoireDonnees : public testing::TestWithParam<TCasRepertoire> {};

TEST_P(RepertoireDonnees, ResolvesCreatesOrFallsBack) {
    const TCasRepertoire& Cas = GetParam();
    TDossierTemporaire Dossier;
    // create_directories makes the whole chain, so the resolution finds the folder present, and
    // those cases expect no creation.
    if (Cas.Existant)
        std::filesystem::create_directories(Dans(Dossier, Cas.Existant));
    // No folder can be created beneath a regular file.
    if (Cas.Fichier)
        EcritTexte(Dans(Dossier, Cas.Fichier), "pas un dossier");

    std::map<std::string, std::string> Environnement;
    for (const auto& [Nom, Valeur] : Cas.Environnement)
        Environnement[Nom] = Dans(Dossier, Valeur);
    // Stands in for getenv: an absent name gives an empty string, read like an unset variable.
    const auto Lecture = [&](const char* Nom) {
        const auto i = Environnement.find(Nom);
        return i == Environnement.end() ? std::string() : i->second;
    };
    const TDossiers Reels = DossiersReels();
    int Creations = 0;
    // Keeps the real existence test and creation, but counts every creation call, whether it fails
    // or not.
    const TDossiers Observes{Reels.Existe, [&](const std::string& Chemin) {
                                 ++Creations;
                                 return Reels.Cree(Chemin);
                             }};

    const std::string Resultat = ResoutRepertoire(Cas.Disposition, Lecture, '/', Programme, Observes);

    EXPECT_EQ(Resultat, Cas.Attendu ? Dans(Dossier, Cas.Attendu) : Programme);
    EXPECT_EQ(Creations, Cas.Creations);
    if (Cas.Attendu) {
        // Checks that the folder was really made on disk, not only named.
        EXPECT_TRUE(std::filesystem::is_directory(Resultat));
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, RepertoireDonnees, testing::ValuesIn(CasRepertoire),
                         [](const auto& Info) { return std::string(Info.param.Nom); });

// The Windows layout composed with its own separator, on folders that exist only in the test.
TEST(RepertoireDonneesWindows, UsesBackslashesAndTestsExistenceBeforeCreating) {
    std::vector<std::string> Appels;
    // Existence is always false and creation always succeeds, so each resolution must probe and
    // then create; Appels keeps the order of those calls.
    const TDossiers Simules{[&](const std::string& Chemin) {
                                Appels.push_back("existe " + Chemin);
                                return false;
                            },
                            [&](const std::string& Chemin) {
                                Appels.push_back("crée " + Chemin);
                                return true;
                            }};
    // Builds a lookup that answers one variable name and gives an empty string for every other.
    const auto Seulement = [](std::string Nom, std::string Valeur) {
        return [=](const char* Demande) { return Nom == Demande ? Valeur : std::string(); };
    };

    EXPECT_EQ(ResoutRepertoire(dpWindows, Seulement("LOCALAPPDATA", "C:\\Users\\Zoé\\AppData\\Local"), '\\',
                               "D:\\Jeux\\Dorvane\\", Simules),
              "C:\\Users\\Zoé\\AppData\\Local\\Tessarine\\Dorvane\\");
    // The probe and the creation get the path without its final separator, while the returned
    // folder carries one.
    EXPECT_EQ(Appels, (std::vector<std::string>{"existe C:\\Users\\Zoé\\AppData\\Local\\Tessarine\\Dorvane",
                                                "crée C:\\Users\\Zoé\\AppData\\Local\\Tessarine\\Dorvane"}));

    EXPECT_EQ(ResoutRepertoire(dpWindows, Seulement("USERPROFILE", "C:\\Documents and Settings\\Zoé"), '\\',
                               "D:\\Jeux\\Dorvane\\", Simules),
              "C:\\Documents and Settings\\Zoé\\Local Settings\\Application Data\\Tessarine\\Dorvane\\");

    // A separator left at the end of the variable, of either kind, is not doubled.
    for (const char* Local : {"C:\\Users\\Zoé\\AppData\\Local\\", "C:\\Users\\Zoé\\AppData\\Local/"})
        EXPECT_EQ(ResoutRepertoire(dpWindows, Seulement("LOCALAPPDATA", Local), '\\', "D:\\Jeux\\Dorvane\\",
                                   Simules),
                  "C:\\Users\\Zoé\\AppData\\Local\\Tessarine\\Dorvane\\")
            << Local;
}

TEST(InitialiseRepertoire, FollowsTheProcessEnvironmentAndIsEmptiedAtShutDown) {
    TDossierTemporaire Dossier;
    {
        // TVariable puts the old value back at the end of the block, so the second block starts
        // from the real environment.
        const TVariable Config("XDG_CONFIG_HOME", Dossier.Chemin().c_str());
        InitialiseRepertoire();
        EXPECT_EQ(stRepDonnees, Dossier / "Tessarine/Dorvane/");
        EXPECT_TRUE(std::filesystem::is_directory(stRepDonnees));
    }
    {
        // A null value unsets the variable, leaving neither Unix variable, so the folder passed in
        // is kept.
        const TVariable Config("XDG_CONFIG_HOME", nullptr);
        const TVariable Maison("HOME", nullptr);
        InitialiseRepertoire(Programme);
        EXPECT_EQ(stRepDonnees, Programme);
    }
    // Empties the global, which other tests in the process also set.
    LibereRepertoire();
    EXPECT_EQ(stRepDonnees, "");
}

TEST(RepertoireProgramme, IsTheFolderOfTheRunningProgramWithItsSeparator) {
    const std::string Repertoire = RepertoireProgramme();
    ASSERT_FALSE(Repertoire.empty());
    EXPECT_EQ(Repertoire.back(), '/');
    // The test binary is named test_settings, so it must sit in the folder returned.
    EXPECT_TRUE(std::filesystem::is_regular_file(Repertoire + "test_settings"));
}

} // namespace
