#include "settings/data_folder.h"
#include "settings/ini_file.h"
#include "settings/options.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

class FichierOptions : public testing::Test {
protected:
    TDossierTemporaire Dossier;
    const std::string Chemin = Dossier / NomFichierOptions;

    TOptions Lit(const std::string& Texte) {
        EcritTexte(Chemin, Texte);
        return LitFichierOptions(Chemin);
    }
};

TEST_F(FichierOptions, FirstCloseAfterACleanStartWritesTheDefaults) {
    stRepDonnees = Dossier.Chemin().string() + "/";
    EXPECT_EQ(CheminFichierOptions(), Chemin);
    const TOptions Options = LitFichierOptions(CheminFichierOptions());
    EXPECT_EQ(Options.Couleur[jGauche], cBleu);
    EXPECT_EQ(Options.Couleur[jDroite], cRouge);
    EXPECT_FALSE(Options.Automate[jGauche] || Options.Automate[jDroite] || Options.Master);
    EXPECT_TRUE(Options.Poses && Options.Scores && Options.DernierDe);
    EXPECT_EQ(Options.NiveauAutomate, 2);

    std::string Erreur;
    ASSERT_TRUE(EcritFichierOptions(CheminFichierOptions(), Options, &Erreur)) << Erreur;
    EXPECT_EQ(LitTexte(Chemin),
              "[Options]\nCoulJrG=1\nTypeJrG=0\nCoulJrD=4\nTypeJrD=0\nMode=0\nNiveauAutomate=2\n"
              "[Affichage]\nPoses=1\nScores=1\nDernierDe=1\n");
    LibereRepertoire();
}

TEST_F(FichierOptions, EveryOptionSurvivesARestart) {
    TOptions Options;
    Options.Couleur[jGauche] = cPourpre;
    Options.Couleur[jDroite] = cNoir;
    Options.Automate[jDroite] = true;
    Options.Master = true;
    Options.Poses = false;
    Options.Scores = true;
    Options.DernierDe = false;
    Options.NiveauAutomate = 3;
    ASSERT_TRUE(EcritFichierOptions(Chemin, Options));
    EXPECT_EQ(LitTexte(Chemin),
              "[Options]\nCoulJrG=7\nTypeJrG=0\nCoulJrD=0\nTypeJrD=1\nMode=1\nNiveauAutomate=3\n"
              "[Affichage]\nPoses=0\nScores=1\nDernierDe=0\n");
    EXPECT_EQ(LitFichierOptions(Chemin), Options);

    Options.Automate[jGauche] = true;
    Options.Scores = false;
    Options.NiveauAutomate = 0;
    ASSERT_TRUE(EcritFichierOptions(Chemin, Options));
    EXPECT_EQ(LitFichierOptions(Chemin), Options);
}

TEST_F(FichierOptions, HandEditedValues) {
    EXPECT_EQ(Lit("[Options]\nCoulJrG=0x2\n").Couleur[jGauche], cMagenta);
    EXPECT_EQ(Lit("[Options]\nCoulJrG=bleu\nCoulJrD=\n").Couleur, CouleurDefaut);
    EXPECT_TRUE(Lit("[Options]\nMode=1\n").Master);
    EXPECT_TRUE(Lit("[Options]\nTypeJrG=2\n").Automate[jGauche]);
    const TOptions Affichage = Lit("[Affichage]\nPoses=0\nScores=1\nDernierDe=0\n");
    EXPECT_FALSE(Affichage.Poses);
    EXPECT_TRUE(Affichage.Scores);
    EXPECT_FALSE(Affichage.DernierDe);
    EXPECT_TRUE(Lit("[Affichage]\nDernierDe=oui\n").DernierDe) << "unreadable: the default";
    EXPECT_EQ(Lit("[options]\ncouljrd = 5\n").Couleur[jDroite], cJaune);
    EXPECT_EQ(Lit("[Affichage]\nCoulJrG=3\n").Couleur[jGauche], cBleu)
        << "a key of the wrong section is not read";
}

// The tutor's option: off unless the file says so, and written from the first time it is on, so
// that the file of someone who never turned it on holds what it held before.
TEST_F(FichierOptions, TheTutorIsKeptOnceTurnedOn) {
    EXPECT_FALSE(Lit("[Options]\nMode=1\n").Avertir);
    EXPECT_TRUE(Lit("[Options]\nAvertir=1\n").Avertir);
    EXPECT_FALSE(Lit("[Options]\nAvertir=peut-etre\n").Avertir) << "unreadable: the default";
    EXPECT_FALSE(Lit("[Affichage]\nAvertir=1\n").Avertir) << "a key of the wrong section is not read";

    std::filesystem::remove(Chemin);
    TOptions Options;
    ASSERT_TRUE(EcritFichierOptions(Chemin, Options));
    EXPECT_EQ(LitTexte(Chemin).find("Avertir"), std::string::npos);
    Options.Avertir = true;
    ASSERT_TRUE(EcritFichierOptions(Chemin, Options));
    EXPECT_NE(LitTexte(Chemin).find("[Options]\nCoulJrG=1\nTypeJrG=0\nCoulJrD=4\nTypeJrD=0\nMode=0\n"
                                    "NiveauAutomate=2\nAvertir=1\n"),
              std::string::npos);
    EXPECT_EQ(LitFichierOptions(Chemin), Options);
    // Turned off again, the key stays and says so.
    Options.Avertir = false;
    ASSERT_TRUE(EcritFichierOptions(Chemin, Options));
    EXPECT_NE(LitTexte(Chemin).find("NiveauAutomate=2\nAvertir=0\n"), std::string::npos);
    EXPECT_EQ(LitFichierOptions(Chemin), Options);
}

// The window's size and full screen: kept once the window leaves its designed size, and a size
// that is not one gives the designed size back.
TEST_F(FichierOptions, TheWindowsSizeAndFullScreen) {
    TOptions Options;
    Options.LargeurFenetre = 1344;
    Options.HauteurFenetre = 940;
    Options.PleinEcran = true;
    ASSERT_TRUE(EcritFichierOptions(Chemin, Options));
    EXPECT_NE(LitTexte(Chemin).find("[Fenetre]\nLargeur=1344\nHauteur=940\nPleinEcran=1\n"),
              std::string::npos);
    EXPECT_EQ(LitFichierOptions(Chemin), Options);
    // Back to the designed size: the keys stay, and say so.
    ASSERT_TRUE(EcritFichierOptions(Chemin, TOptions{}));
    EXPECT_NE(LitTexte(Chemin).find("[Fenetre]\nLargeur=0\nHauteur=0\nPleinEcran=0\n"), std::string::npos);
    EXPECT_EQ(LitFichierOptions(Chemin), TOptions{});

    for (const char* Taille :
         {"Largeur=-896\nHauteur=627", "Largeur=896\nHauteur=0", "Largeur=99999\nHauteur=627",
          "Largeur=grand\nHauteur=627", "Largeur=2147483648\nHauteur=627", "Largeur=896"}) {
        const TOptions Lues = Lit(std::string("[Fenetre]\n") + Taille + "\n");
        EXPECT_EQ(Lues.LargeurFenetre, 0) << Taille;
        EXPECT_EQ(Lues.HauteurFenetre, 0) << Taille;
    }
    EXPECT_FALSE(Lit("[Fenetre]\nPleinEcran=non\n").PleinEcran);
}

// A colour without die body and ring would draw no dice at all.
TEST_F(FichierOptions, ColoursWithoutDiceGiveThePlayersDefault) {
    for (const char* Valeur :
         {"8", "9", "10", "-1", "255", "256", "0x104", "2147483647", "-2147483648", "99999999999"}) {
        const TOptions Options =
            Lit(std::string("[Options]\nCoulJrG=") + Valeur + "\nCoulJrD=" + Valeur + "\n");
        EXPECT_EQ(Options.Couleur[jGauche], cBleu) << Valeur;
        EXPECT_EQ(Options.Couleur[jDroite], cRouge) << Valeur;
    }
    // Each colour with dice is read as it is, but the left player's (told apart below).
    for (int Couleur = cNoir; Couleur <= cPourpre; ++Couleur)
        if (Couleur != CouleurDefaut[jGauche]) {
            EXPECT_EQ(Lit("[Options]\nCoulJrD=" + std::to_string(Couleur) + "\n").Couleur[jDroite], Couleur);
        }
}

// Two players of one colour could not tell their dice apart: the right player takes the colour
// the players dialog offers next, round from Pourpre to Bleu, whichever way the clash came.
TEST_F(FichierOptions, PlayersOfOneColourAreToldApart) {
    struct Cas {
        const char* Texte;
        TCouleur Gauche, Droite;
    };
    for (const Cas& c : {
             Cas{"CoulJrG=3\nCoulJrD=3", cOrange, cRouge},
             Cas{"CoulJrG=1\nCoulJrD=1", cBleu, cMagenta},
             Cas{"CoulJrG=7\nCoulJrD=7", cPourpre, cBleu},
             Cas{"CoulJrG=0\nCoulJrD=0", cNoir, cBleu},
             Cas{"CoulJrD=1", cBleu, cMagenta},            // the left player's default
             Cas{"CoulJrG=4", cRouge, cJaune},             // the right player's default
             Cas{"CoulJrG=4\nCoulJrD=12", cRouge, cJaune}, // a colour without dice gives that default
             Cas{"CoulJrG=5\nCoulJrD=6", cJaune, cVert},
         }) {
        const TOptions Options = Lit(std::string("[Options]\n") + c.Texte + "\n");
        EXPECT_EQ(Options.Couleur[jGauche], c.Gauche) << c.Texte;
        EXPECT_EQ(Options.Couleur[jDroite], c.Droite) << c.Texte;
    }
    // The file itself is only read: the next write of the settings puts the told colours in it.
    const std::string Avant = "[Options]\nCoulJrG=2\nCoulJrD=2\n";
    const TOptions Lues = Lit(Avant);
    EXPECT_EQ(LitTexte(Chemin), Avant);
    ASSERT_TRUE(EcritFichierOptions(Chemin, Lues));
    EXPECT_EQ(LitFichierOptions(Chemin), Lues);
    EXPECT_NE(LitTexte(Chemin).find("CoulJrD=3\n"), std::string::npos);
}

TEST_F(FichierOptions, ComputerLevelOutOfRangeGivesTheDefault) {
    for (const auto& [Valeur, Attendu] : std::initializer_list<std::pair<const char*, int>>{
             {"0", 0}, {"3", 3}, {"0x1", 1}, {"4", 2}, {"-1", 2}, {"fort", 2}, {"", 2}})
        EXPECT_EQ(Lit(std::string("[Options]\nNiveauAutomate=") + Valeur + "\n").NiveauAutomate, Attendu)
            << Valeur;
}

TEST_F(FichierOptions, EverythingElseInTheFileIsKeptByteForByte) {
    const std::string Avant = "; Réglages de Dorvane\r\n"
                              "\r\n"
                              "[Fenêtre]\r\n"
                              "Gauche = 120\r\n"
                              "\r\n"
                              "[options]\r\n"
                              "couljrg = 0x3\r\n"
                              "; le joueur de droite\r\n"
                              "CoulJrD=4\r\n"
                              "Inconnue=oui\r\n"
                              "\r\n"
                              "[Autre]\r\n"
                              "Mode=1";
    EcritTexte(Chemin, Avant);
    TOptions Options = LitFichierOptions(Chemin);
    EXPECT_EQ(Options.Couleur[jGauche], cOrange);
    EXPECT_FALSE(Options.Master);
    Options.Couleur[jGauche] = cVert;
    ASSERT_TRUE(EcritFichierOptions(Chemin, Options));
    EXPECT_EQ(LitTexte(Chemin), "; Réglages de Dorvane\r\n"
                                "\r\n"
                                "[Fenêtre]\r\n"
                                "Gauche = 120\r\n"
                                "\r\n"
                                "[options]\r\n"
                                "couljrg = 6\r\n"
                                "; le joueur de droite\r\n"
                                "CoulJrD=4\r\n"
                                "Inconnue=oui\r\n"
                                "TypeJrG=0\r\n"
                                "TypeJrD=0\r\n"
                                "Mode=0\r\n"
                                "NiveauAutomate=2\r\n"
                                "\r\n"
                                "[Autre]\r\n"
                                "Mode=1\r\n"
                                "[Affichage]\r\n"
                                "Poses=1\r\n"
                                "Scores=1\r\n"
                                "DernierDe=1\r\n");
}

// Writes that fail must leave the old file whole and say which file could not be written.
bool EcritAutresOptions(const std::string& Chemin, std::string* Erreur) {
    TOptions Options;
    Options.Couleur[jGauche] = cJaune;
    return EcritFichierOptions(Chemin, Options, Erreur);
}

// The message names the file and gives the reason in French, whatever the system's language
// (the tests run under LANG=C).
void AttendEchec(bool Ecrit, const std::string& Erreur, const std::string& Chemin, const std::string& Ancien,
                 const std::string& Raison) {
    EXPECT_FALSE(Ecrit);
    EXPECT_EQ(Erreur, "Les réglages n'ont pas pu être enregistrés dans le fichier « " + Chemin +
                          " » : " + Raison + ".");
    if (!Ancien.empty()) {
        EXPECT_EQ(LitTexte(Chemin), Ancien);
    }
}

void AttendEchec(const std::string& Chemin, const std::string& Ancien, const std::string& Raison) {
    std::string Erreur;
    const bool Ecrit = EcritAutresOptions(Chemin, &Erreur);
    AttendEchec(Ecrit, Erreur, Chemin, Ancien, Raison);
}

TEST_F(FichierOptions, FolderThatCannotHoldTheFile) {
    // Even root cannot create a file inside a regular file.
    EcritTexte(Dossier / "fichier", "x");
    AttendEchec(Dossier / "fichier/Ferrandel.ini", "", "un élément du chemin n'est pas un dossier");
    EXPECT_EQ(LitTexte(Dossier / "fichier"), "x");
}

TEST_F(FichierOptions, DiskFullDuringTheWrite) {
    const std::string Ancien = "[Options]\nCoulJrG=3\n";
    EcritTexte(Chemin, Ancien);
    // A file-size limit fails the write part-way, as a full disk would, even for root.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit Limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Limite), 0);
    const rlimit Petite{16, Limite.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Petite), 0);
    std::string Erreur;
    const bool Ecrit = EcritAutresOptions(Chemin, &Erreur);
    // Lifted before any report, which may itself go to a file.
    setrlimit(RLIMIT_FSIZE, &Limite);
    AttendEchec(Ecrit, Erreur, Chemin, Ancien, "le fichier dépasse la taille permise");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dossier.Chemin()), {}), 1)
        << "no file left over";
    EXPECT_EQ(LitFichierOptions(Chemin).Couleur[jGauche], cOrange);
}

// Something at the settings path that cannot be read, even by root, is data the program does
// not know: the settings read as the defaults, and the save refuses to replace it.
TEST_F(FichierOptions, PathTakenByAFolderOrAPipe) {
    const std::pair<const char*, std::function<bool()>> Cas[] = {
        {"folder", [&] { return std::filesystem::create_directories(Chemin + "/dedans"); }},
        {"pipe", [&] { return mkfifo(Chemin.c_str(), 0600) == 0; }},
    };
    for (const auto& [Nom, Cree] : Cas) {
        SCOPED_TRACE(Nom);
        ASSERT_TRUE(Cree());
        const std::filesystem::file_type Type = std::filesystem::symlink_status(Chemin).type();
        EXPECT_EQ(LitFichierOptions(Chemin), TOptions{});
        AttendEchec(Chemin, "", "le fichier existe mais ne peut pas être lu");
        EXPECT_EQ(std::filesystem::symlink_status(Chemin).type(), Type);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dossier.Chemin()), {}), 1)
            << "no file left over";
        std::filesystem::remove_all(Chemin);
    }
    EXPECT_FALSE(std::filesystem::exists(Chemin + "/dedans"));
}

TEST_F(FichierOptions, MissingFolder) {
    AttendEchec(Dossier / "absent/Ferrandel.ini", "", "le dossier n'existe pas");
    EXPECT_FALSE(std::filesystem::exists(Dossier / "absent"));
}

// Every cause a person can act on has its French words; any other gives its number.
TEST(RaisonEnFrancais, NamesTheCauseInFrenchWhateverTheSystemsLanguage) {
    const std::pair<int, std::string> Cas[] = {
        {EACCES, "l'accès est refusé"},
        {EPERM, "l'accès est refusé"},
        {ENOSPC, "le disque est plein"},
        {EDQUOT, "le disque est plein"},
        {EROFS, "le disque est en lecture seule"},
        {ENOENT, "le dossier n'existe pas"},
        {ENOTDIR, "un élément du chemin n'est pas un dossier"},
        {EISDIR, "un dossier porte déjà ce nom"},
        {EFBIG, "le fichier dépasse la taille permise"},
        {EBUSY, "erreur du système n° " + std::to_string(EBUSY)},
    };
    for (const auto& [Code, Raison] : Cas)
        EXPECT_EQ(RaisonEnFrancais(Code), Raison) << Code;
}

// Runs a save as a user the file system's permissions hold: as root, in a child process that
// gives up root for the nobody user first. Returns what the save returned and its message.
std::pair<bool, std::string> SansPrivileges(const std::function<bool(std::string*)>& Enregistre) {
    std::string Erreur;
    if (geteuid() != 0) {
        const bool Ecrit = Enregistre(&Erreur);
        return {Ecrit, Erreur};
    }
    constexpr uid_t Personne = 65534;
    int Tube[2];
    if (pipe(Tube) != 0)
        return {true, "no pipe"};
    const pid_t Enfant = fork();
    if (Enfant == 0) {
        close(Tube[0]);
        std::string Reponse = "1no nobody user";
        if (setgroups(0, nullptr) == 0 && setgid(Personne) == 0 && setuid(Personne) == 0)
            Reponse = (Enregistre(&Erreur) ? "1" : "0") + Erreur;
        [[maybe_unused]] const auto Ecrits = write(Tube[1], Reponse.data(), Reponse.size());
        _exit(0);
    }
    close(Tube[1]);
    std::string Reponse;
    char Tampon[256];
    for (ssize_t n; (n = read(Tube[0], Tampon, sizeof Tampon)) > 0;)
        Reponse.append(Tampon, static_cast<std::size_t>(n));
    close(Tube[0]);
    waitpid(Enfant, nullptr, 0);
    if (Reponse.empty())
        return {true, "the child gave no answer"};
    return {Reponse.front() == '1', Reponse.substr(1)};
}

TEST_F(FichierOptions, ReadOnlyFolder) {
    const std::string Ancien = "[Options]\nCoulJrG=3\n";
    EcritTexte(Chemin, Ancien);
    namespace fs = std::filesystem;
    // Only the folder refuses: the file itself may be written by anyone, in place.
    fs::permissions(Chemin, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(Dossier.Chemin(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
    const auto [Ecrit, Erreur] =
        SansPrivileges([&](std::string* e) { return EcritAutresOptions(Chemin, e); });
    fs::permissions(Dossier.Chemin(), fs::perms::owner_all);
    AttendEchec(Ecrit, Erreur, Chemin, Ancien, "l'accès est refusé");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dossier.Chemin()), {}), 1) << "no file left over";
}

} // namespace
