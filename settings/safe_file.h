// A file replaced whole or not at all: the new text goes to a file beside the old one, is
// flushed and pushed to the disk, then renamed over it, so a stop at any step leaves either the
// old file or the new one, complete. The settings file, the game kept across a close and the
// results against the computer are all written this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The steps of a save, in their order: the new file is created beside the old one, written,
// flushed, pushed to the disk, closed, then renamed over the old one.
enum TEtapeEnregistrement : std::uint8_t {
    eeCreation,
    eeEcriture,
    eeVidage,
    eeSynchronisation,
    eeFermeture,
    eeRenommage
};

// Asked before each step of a save; false makes that step fail as the system would (EIO).
// Lets a test stop or fail a save at any step; the program itself never gives one.
using TControleEtape = std::function<bool(TEtapeEnregistrement)>;

// How far a replacement goes before it returns. To the disk: the new file survives a power cut.
// To the system: it survives the program being stopped or killed, since the rename is atomic, at
// a small fraction of the cost (no wait for the disk), for a file rewritten after every move.
enum TDurabilite : std::uint8_t { drDisque, drSysteme };

// Replaces the file `NomFichier` (a link is followed: its target is replaced) with `Texte`. On
// failure the old file is left as it was, false is returned and `Raison` (when given) receives
// the French cause, for the caller's own message. Throws nothing.
bool RemplaceFichier(const std::string& NomFichier, std::string_view Texte, std::string* Raison = nullptr,
                     const TControleEtape& Controle = nullptr, TDurabilite Durabilite = drDisque);

// Removes the new files that replacements of NomFichier stopped before their rename left beside
// it: regular files named as the file followed by ".tmp" and a number, nothing else. Throws
// nothing.
void SupprimeProvisoires(const std::string& NomFichier);

// Moves an unreadable file aside, never deleting it: renamed in its folder as the file followed
// by ".illisible", or ".illisible-2", -3... when that name is taken. Returns the new path, or
// "" when it could not be moved. Throws nothing.
std::string MetDeCote(const std::string& NomFichier);

// Why a file operation failed, in French whatever the system's language: the user reads it in
// the message of a failed save. `CodeErreur` is an errno value.
std::string RaisonEnFrancais(int CodeErreur);

// "<quoi> n'a pas pu être enregistré… dans le fichier « <chemin> » : <raison>.", the message of a
// failed save; `quoi` holds the start of the sentence up to "enregistré…".
std::string MessageNonEnregistre(const std::string& Quoi, const std::string& Chemin,
                                 const std::string& Raison);

// The reason given when something other than the system refused the save.
inline constexpr const char* RaisonInattendue = "une erreur inattendue s'est produite";

// A data file's whole text, up to `TailleMax` bytes, or why it could not be read; not Present
// when there is no file. A file past the limit is not held in memory: TropGrand is set, with
// no text and no reason, for the caller to say it in its own words.
struct TContenuFichier {
    bool Present = false;
    bool TropGrand = false;
    std::string Texte;
    std::string Erreur;
};
TContenuFichier LitFichierBorne(const std::string& Chemin, std::size_t TailleMax);
