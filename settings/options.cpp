/*
 * Maps TOptions to keys in three sections of an INI file through TIniFile. Reading gives every key
 * a default and checks its range, so a bad value costs only that option. Writing reopens the file,
 * writes each key, and relies on TIniFile to leave unchanged values and foreign keys alone. A key
 * for one player is a root name followed by that player's SuffixeJoueur.
 */
#include "settings/options.h"

#include "settings/data_folder.h"
#include "settings/ini_file.h"

#include <exception>

namespace {

constexpr const char* SectionOptions = "Options";
constexpr const char* SectionAffichage = "Affichage";
constexpr const char* SectionFenetre = "Fenetre";
constexpr const char* CleAvertir = "Avertir";
// Only these two players are read and written; the jIndefini entries of the TOptions arrays never
// reach the file.
constexpr std::array<TIdJoueur, 2> Joueurs{jGauche, jDroite};

std::string Cle(const char* Racine, TIdJoueur j) {
    return std::string(Racine) + SuffixeJoueur[j];
}

} // namespace

std::string CheminFichierOptions() {
    return stRepDonnees + NomFichierOptions;
}

TOptions LitFichierOptions(const std::string& Chemin) {
    // Leftover files are removed before reading, so they never pile up beside the settings.
    TIniFile::SupprimeProvisoires(Chemin);
    TOptions Options;
    try {
        const TIniFile Fichier(Chemin);
        for (const TIdJoueur j : Joueurs) {
            // A number that is not a die colour gives that player's default colour.
            const int Couleur = Fichier.ReadInteger(SectionOptions, Cle("CoulJr", j), CouleurDefaut[j]);
            Options.Couleur[j] =
                EstCouleurDeJoueur(Couleur) ? static_cast<TCouleur>(Couleur) : CouleurDefaut[j];
            Options.Automate[j] = Fichier.ReadBool(SectionOptions, Cle("TypeJr", j), false);
        }
        // Runs once both colours are known; a clash moves the right player's colour.
        SepareCouleurs(Options.Couleur);
        Options.Master = Fichier.ReadBool(SectionOptions, "Mode", false);
        Options.Poses = Fichier.ReadBool(SectionAffichage, "Poses", true);
        Options.Scores = Fichier.ReadBool(SectionAffichage, "Scores", true);
        Options.DernierDe = Fichier.ReadBool(SectionAffichage, "DernierDe", true);
        const int Niveau = Fichier.ReadInteger(SectionOptions, "NiveauAutomate", NiveauAutomateDefaut);
        // With 4 levels, NiveauAutomate=7 or -1 gives the default level 2.
        Options.NiveauAutomate = Niveau >= 0 && Niveau < NbNiveauxAutomate ? Niveau : NiveauAutomateDefaut;
        Options.Avertir = Fichier.ReadBool(SectionOptions, CleAvertir, false);
        // A size that is not one (missing, negative, absurd) gives the window its designed size.
        const int Largeur = Fichier.ReadInteger(SectionFenetre, "Largeur", 0);
        const int Hauteur = Fichier.ReadInteger(SectionFenetre, "Hauteur", 0);
        // Both sides must be in 1..CoteFenetreMax, or both stay 0; Largeur=800 with Hauteur=0
        // keeps 0 by 0.
        const auto cote = [](int v) { return v > 0 && v <= CoteFenetreMax; };
        if (cote(Largeur) && cote(Hauteur)) {
            Options.LargeurFenetre = Largeur;
            Options.HauteurFenetre = Hauteur;
        }
        Options.PleinEcran = Fichier.ReadBool(SectionFenetre, "PleinEcran", false);
    } catch (const std::exception&) {
        // Only memory can run out here; the settings are not worth stopping the program for.
        return TOptions{};
    }
    return Options;
}

bool EcritFichierOptions(const std::string& Chemin, const TOptions& Options, std::string* Erreur) {
    try {
        // The file is reopened so that every other line survives. An unreadable file still takes
        // the writes, but Save then fails with its read error.
        TIniFile Fichier(Chemin);
        for (const TIdJoueur j : Joueurs) {
            Fichier.WriteInteger(SectionOptions, Cle("CoulJr", j), Options.Couleur[j]);
            Fichier.WriteBool(SectionOptions, Cle("TypeJr", j), Options.Automate[j]);
        }
        Fichier.WriteBool(SectionOptions, "Mode", Options.Master);
        Fichier.WriteBool(SectionAffichage, "Poses", Options.Poses);
        Fichier.WriteBool(SectionAffichage, "Scores", Options.Scores);
        Fichier.WriteBool(SectionAffichage, "DernierDe", Options.DernierDe);
        Fichier.WriteInteger(SectionOptions, "NiveauAutomate", Options.NiveauAutomate);
        // The window's keys appear once it leaves its designed size, and the tutor's once it is
        // turned on, so that a file never touched by either holds only the keys it always held;
        // once there they are kept up to date.
        const auto present = [&](const char* section, const char* cle) {
            const std::string absent = "\x01";
            // Tells a missing key apart from a present one, even one with an empty value, without
            // writing anything.
            return Fichier.ReadString(section, cle, absent) != absent;
        };
        if (Options.Avertir || present(SectionOptions, CleAvertir))
            Fichier.WriteBool(SectionOptions, CleAvertir, Options.Avertir);
        const auto fenetre = [&](const char* cle) { return present(SectionFenetre, cle); };
        // The three window keys are written together once any of them is present, or once the
        // window leaves its designed size or goes full screen.
        if (Options.LargeurFenetre > 0 || Options.PleinEcran || fenetre("Largeur") || fenetre("Hauteur") ||
            fenetre("PleinEcran")) {
            Fichier.WriteInteger(SectionFenetre, "Largeur", Options.LargeurFenetre);
            Fichier.WriteInteger(SectionFenetre, "Hauteur", Options.HauteurFenetre);
            Fichier.WriteBool(SectionFenetre, "PleinEcran", Options.PleinEcran);
        }
        // Returns true without touching the disk when no value changed.
        return Fichier.Save(Erreur);
    } catch (const std::exception&) {
        if (Erreur)
            *Erreur = "Les réglages n'ont pas pu être enregistrés dans le fichier « " + Chemin +
                      " » : " + RaisonInattendue + ".";
        return false;
    }
}
