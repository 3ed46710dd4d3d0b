// A save stopped or failed at any of its steps: the settings file is the old one or the new
// one, whole, and the next start neither reads nor keeps what the save left behind.
#include "settings/data_folder.h"
#include "settings/ini_file.h"
#include "settings/options.h"
#include "tests/settings/environment_variable.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int NbEtapes = eeRenommage + 1;

// The child's exit codes.
constexpr int ArreteAvantEtape = 42;
constexpr int Enregistre = 0;
constexpr int Refuse = 1;

const std::string Ancien = "; mes réglages\n[Options]\nCoulJrG=3\nTypeJrD=1\n[Fenêtre]\nGauche=120\n";

// The change the saves make: the left player goes from orange to green, the mode to Master.
void Change(TIniFile& Fichier) {
    Fichier.WriteInteger("Options", "CoulJrG", cVert);
    Fichier.WriteBool("Options", "Mode", true);
}

// The folder's entries, by name.
std::vector<std::string> Contenu(const std::string& Dossier) {
    std::vector<std::string> Noms;
    for (const auto& Entree : fs::directory_iterator(Dossier))
        Noms.push_back(Entree.path().filename().string());
    std::sort(Noms.begin(), Noms.end());
    return Noms;
}

// The data folder of a user whose configuration lives in a fresh folder; InitialiseRepertoire
// and LitFichierOptions are what the program does at start.
class DossierDeDonnees : public testing::Test {
protected:
    void SetUp() override {
        InitialiseRepertoire();
        EcritTexte(CheminFichierOptions(), Ancien);
        TIniFile Fichier(CheminFichierOptions());
        Change(Fichier);
        Nouveau = Fichier.Text();
    }
    void TearDown() override { LibereRepertoire(); }

    // The options the next start reads; the folder then holds the settings file alone.
    TOptions Redemarre() {
        InitialiseRepertoire();
        const TOptions Options = LitFichierOptions(CheminFichierOptions());
        EXPECT_EQ(Contenu(stRepDonnees), std::vector<std::string>{NomFichierOptions});
        return Options;
    }

    TDossierTemporaire Dossier;
    TVariable Config{"XDG_CONFIG_HOME", Dossier.Chemin().c_str()};
    std::string Nouveau;
};

class EnregistrementArrete : public DossierDeDonnees, public testing::WithParamInterface<int> {};

// The process stops just before step k, or (k = NbEtapes) once the save is done.
TEST_P(EnregistrementArrete, LeavesTheOldFileOrTheNewOneWhole) {
    const int k = GetParam();
    const std::string Chemin = CheminFichierOptions();
    const pid_t Enfant = fork();
    ASSERT_NE(Enfant, -1);
    if (Enfant == 0) {
        TIniFile Fichier(Chemin);
        Change(Fichier);
        const bool Ecrit = Fichier.Save(nullptr, [k](TEtapeEnregistrement Etape) {
            if (Etape == k)
                _exit(ArreteAvantEtape);
            return true;
        });
        _exit(Ecrit ? Enregistre : Refuse);
    }
    int Etat = 0;
    ASSERT_EQ(waitpid(Enfant, &Etat, 0), Enfant);
    ASSERT_TRUE(WIFEXITED(Etat));
    const bool Complet = k == NbEtapes;
    EXPECT_EQ(WEXITSTATUS(Etat), Complet ? Enregistre : ArreteAvantEtape);
    EXPECT_EQ(LitTexte(Chemin), Complet ? Nouveau : Ancien);

    // A new file left by the stop holds the new settings: read, it would show green.
    const TOptions Options = Redemarre();
    EXPECT_EQ(Options.Couleur[jGauche], Complet ? cVert : cOrange);
    EXPECT_EQ(Options.Master, Complet);
    EXPECT_TRUE(Options.Automate[jDroite]);
    EXPECT_EQ(LitTexte(Chemin), Complet ? Nouveau : Ancien);

    TOptions Suivantes = Options;
    Suivantes.Couleur[jDroite] = cJaune;
    std::string Erreur;
    ASSERT_TRUE(EcritFichierOptions(Chemin, Suivantes, &Erreur)) << Erreur;
    EXPECT_EQ(LitFichierOptions(Chemin), Suivantes);
    EXPECT_EQ(Contenu(stRepDonnees), std::vector<std::string>{NomFichierOptions});
}

// Each case is named by the step it stops before.
std::string NomEtape(const testing::TestParamInfo<int>& Info) {
    static const char* const Noms[] = {"Creation",  "Ecriture",  "Vidage", "Synchronisation",
                                       "Fermeture", "Renommage", "Fin"};
    return Noms[Info.param];
}

INSTANTIATE_TEST_SUITE_P(Etapes, EnregistrementArrete, testing::Range(0, NbEtapes + 1), NomEtape);

class EnregistrementEchoue : public DossierDeDonnees, public testing::WithParamInterface<int> {};

// The step fails as the system would make it fail; the save says so and cleans up.
TEST_P(EnregistrementEchoue, KeepsTheOldFileAndLeavesNothingBehind) {
    const int k = GetParam();
    const std::string Chemin = CheminFichierOptions();
    TIniFile Fichier(Chemin);
    Change(Fichier);
    std::string Erreur;
    EXPECT_FALSE(Fichier.Save(&Erreur, [k](TEtapeEnregistrement Etape) { return Etape != k; }));
    EXPECT_NE(Erreur.find("« " + Chemin + " »"), std::string::npos) << Erreur;
    EXPECT_EQ(LitTexte(Chemin), Ancien);
    EXPECT_EQ(Contenu(stRepDonnees), std::vector<std::string>{NomFichierOptions});

    ASSERT_TRUE(Fichier.Save(&Erreur)) << "the same file object saves once the disk is well";
    EXPECT_EQ(LitTexte(Chemin), Nouveau);
}

INSTANTIATE_TEST_SUITE_P(Etapes, EnregistrementEchoue, testing::Range(0, NbEtapes), NomEtape);

// Each stopped save leaves its new file under the next free number; a hundred of them used to
// make every later save fail for want of a name.
TEST_F(DossierDeDonnees, TheStartRemovesWhatStoppedSavesLeft) {
    const std::string Chemin = CheminFichierOptions();
    for (int i = 0; i < 100; ++i)
        EcritTexte(Chemin + ".tmp" + std::to_string(i), "[Options]\nCoulJrG=6\n");
    EXPECT_EQ(Redemarre().Couleur[jGauche], cOrange);
    std::string Erreur;
    EXPECT_TRUE(EcritFichierOptions(Chemin, TOptions{}, &Erreur)) << Erreur;
    EXPECT_EQ(LitFichierOptions(Chemin), TOptions{});
}

TEST_F(DossierDeDonnees, TheStartRemovesNothingElse) {
    const std::string Chemin = CheminFichierOptions();
    const std::vector<std::string> Autres{
        "Autre.ini.tmp0",      "Ferrandel.ini.bak",   "Ferrandel.ini.tmp",
        "Ferrandel.ini.tmp1x", "Ferrandel.ini.tmp-1",
    };
    for (const std::string& Nom : Autres)
        EcritTexte(stRepDonnees + Nom, "x");
    EcritTexte(Chemin + ".tmp12", "x");
    fs::create_directory(Chemin + ".tmp3");
    EcritTexte(Chemin + ".tmp3/dedans", "x");
    fs::create_symlink(stRepDonnees + "Autre.ini.tmp0", Chemin + ".tmp4");

    InitialiseRepertoire();
    LitFichierOptions(Chemin);
    std::vector<std::string> Restent = Autres;
    Restent.insert(Restent.end(), {"Ferrandel.ini", "Ferrandel.ini.tmp3", "Ferrandel.ini.tmp4"});
    std::sort(Restent.begin(), Restent.end());
    EXPECT_EQ(Contenu(stRepDonnees), Restent);
    EXPECT_EQ(LitTexte(Chemin + ".tmp3/dedans"), "x");
    EXPECT_EQ(LitTexte(stRepDonnees + "Autre.ini.tmp0"), "x");
}

// A settings file that is a link is saved where the link points, and so are the new files.
TEST_F(DossierDeDonnees, TheLeftoversOfALinkedFileAreBesideItsTarget) {
    const std::string Chemin = CheminFichierOptions();
    const std::string Vrai = Dossier / "vrai.ini";
    fs::rename(Chemin, Vrai);
    fs::create_symlink(Vrai, Chemin);
    EcritTexte(Vrai + ".tmp0", "[Options]\nCoulJrG=6\n");
    EXPECT_EQ(LitFichierOptions(Chemin).Couleur[jGauche], cOrange);
    EXPECT_FALSE(fs::exists(Vrai + ".tmp0"));
}

} // namespace
