// A game file read from the disk: no more than one byte past the largest game, so that a stray
// huge file is never held in memory, and why it could not be read in the player's own words.
#pragma once

#include <string>

struct TFichierPartieLu {
    bool Lu = false;
    std::string Texte;  // when Lu: every byte of the file
    std::string Erreur; // when not: a French sentence, "Ce fichier n'existe pas."
};

// Reads the file at `Chemin` (UTF-8). A file too large is refused with the size the file system
// gives it. Throws nothing.
TFichierPartieLu LitFichierPartie(const std::string& Chemin);

// Why a file could not be opened or read, `CodeErreur` an errno value: a missing file, a folder
// and a file the player may not read in the program's own words, the system's words for the rest.
std::string RaisonIllisible(int CodeErreur);
