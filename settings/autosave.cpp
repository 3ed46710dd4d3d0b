/*
 * Keeps the game in progress in one file in the data folder. A write turns the game into text with
 * EcritPartie and hands it to RemplaceFichier. A read first removes leftovers of interrupted
 * writes, then reads the file up to TailleMaxFichierPartie bytes and parses it with LitPartie. A
 * file that cannot be read or parsed is moved aside with MetDeCote and reported once in French,
 * while a game with NbTours moves or more is erased. The write and read functions catch
 * std::exception and report failure through their result or message.
 */
#include "settings/autosave.h"

#include "settings/data_folder.h"
#include "settings/safe_file.h"
#include "settings/utf8_path.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The text of the kept game, or why it could not be read; nothing when there is no file.
TContenuFichier LitContenu(const std::string& Chemin) {
    TContenuFichier Contenu = LitFichierBorne(Chemin, TailleMaxFichierPartie);
    if (Contenu.TropGrand) {
        std::error_code Code;
        const std::uintmax_t Taille = fs::file_size(CheminUtf8(Chemin), Code);
        // When file_size fails, the message is built without a size.
        Contenu.Erreur = MessageTropGrand(Code ? std::nullopt : std::optional<std::uintmax_t>(Taille));
    }
    return Contenu;
}

// The reader's message goes after a colon: its capital goes ("Ce fichier..." becomes "ce
// fichier...", but "UTF-8" stays), and its final full stop, which the sentence around it gives.
std::string ApresDeuxPoints(std::string Texte) {
    // Trailing dots and spaces go first, so "Ce fichier n'existe pas. " becomes "Ce fichier
    // n'existe pas".
    while (!Texte.empty() && (Texte.back() == '.' || Texte.back() == ' '))
        Texte.pop_back();
    const auto Majuscule = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto Minuscule = [](char c) { return c >= 'a' && c <= 'z'; };
    // Only ASCII letters are tested, so a message opening on an accented capital keeps it.
    if (Texte.size() > 1 && Majuscule(Texte[0]) && Minuscule(Texte[1]))
        Texte[0] = static_cast<char>(Texte[0] - 'A' + 'a');
    return Texte;
}

std::string MessageMisDeCote(const std::string& Chemin, const std::string& Erreur) {
    std::string Cause = ApresDeuxPoints(Erreur);
    // A reader message that is empty, or made only of dots and spaces, falls back to this generic
    // cause.
    if (Cause.empty())
        Cause = "le fichier n'est pas une partie de Dorvane";
    std::string Message = "La partie en cours n'a pas pu être reprise : " + Cause + ".";
    // MetDeCote gives the new name, or an empty string when the move failed; the message then
    // names the original path instead.
    const std::string Nouveau = MetDeCote(Chemin);
    if (!Nouveau.empty())
        Message += " Le fichier a été mis de côté sous le nom « " + Nouveau + " ».";
    else
        Message += " Le fichier « " + Chemin + " » n'a pas pu être mis de côté.";
    return Message;
}

} // namespace

std::string CheminPartieEnCours() {
    // Before InitialiseRepertoire, or after LibereRepertoire, stRepDonnees is empty and this is a
    // bare file name relative to the working folder.
    return stRepDonnees + NomPartieEnCours;
}

bool EcritPartieEnCours(const TPartieFichier& partie, std::string* Erreur, const TControleEtape& Controle,
                        TDurabilite Durabilite) {
    try {
        // A throw from EcritPartie while the text is built lands in the catch below; a throw while
        // writing is already handled inside EcritTextePartieEnCours.
        return EcritTextePartieEnCours(EcritPartie(partie), Erreur, Controle, Durabilite);
    } catch (const std::exception&) {
        if (Erreur)
            *Erreur = MessageNonEnregistre("La partie en cours n'a pas pu être enregistrée",
                                           CheminPartieEnCours(), RaisonInattendue);
        return false;
    }
}

bool EcritTextePartieEnCours(std::string_view Texte, std::string* Erreur, const TControleEtape& Controle,
                             TDurabilite Durabilite) {
    const std::string Chemin = CheminPartieEnCours();
    std::string Raison;
    try {
        // On failure RemplaceFichier fills Raison, and a throw sets RaisonInattendue instead; both
        // give the same message. With a null Erreur the caller only gets false.
        if (RemplaceFichier(Chemin, Texte, &Raison, Controle, Durabilite))
            return true;
    } catch (const std::exception&) {
        Raison = RaisonInattendue;
    }
    if (Erreur)
        *Erreur = MessageNonEnregistre("La partie en cours n'a pas pu être enregistrée", Chemin, Raison);
    return false;
}

void EffacePartieEnCours() {
    const std::string Chemin = CheminPartieEnCours();
    SupprimeProvisoires(Chemin);
    std::error_code Code;
    // The error code is ignored, so erasing a file that is not there is not an error.
    fs::remove(CheminUtf8(Chemin), Code);
}

TReprise LitPartieEnCours() {
    TReprise Reprise;
    try {
        const std::string Chemin = CheminPartieEnCours();
        SupprimeProvisoires(Chemin);
        const TContenuFichier Contenu = LitContenu(Chemin);
        // No file at all gives an empty Reprise with no message, the usual case for a first start.
        if (!Contenu.Present)
            return Reprise;
        if (!Contenu.Erreur.empty()) {
            Reprise.Message = MessageMisDeCote(Chemin, Contenu.Erreur);
            return Reprise;
        }
        TLecturePartie Lecture = LitPartie(Contenu.Texte);
        if (!Lecture.Partie) {
            Reprise.Message = MessageMisDeCote(Chemin, Lecture.Erreur);
            return Reprise;
        }
        // A finished game has nothing left to play: the next start opens a new one.
        if (Lecture.Partie->Coups.size() >= static_cast<std::size_t>(NbTours)) {
            // A finished game is erased rather than set aside, and no message is given.
            EffacePartieEnCours();
            return Reprise;
        }
        Reprise.Partie = std::move(Lecture.Partie);
    } catch (const std::exception&) {
        // Only memory can run out here; the file stays for the next start.
        Reprise = TReprise{};
    }
    return Reprise;
}
