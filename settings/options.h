// The user's choices kept from one run to the next, and their place in the settings file.
#pragma once

#include "settings/colours.h"

#include <array>
#include <string>

inline constexpr const char* NomFichierOptions = "Ferrandel.ini";

// The strength of the computer opponent, weakest first.
inline constexpr int NbNiveauxAutomate = 4;
inline constexpr int NiveauAutomateDefaut = 2;

// The colours that have a die body and a ring, so that a player's dice can be drawn.
constexpr bool EstCouleurDeJoueur(int Couleur) {
    return Couleur >= cNoir && Couleur <= cPourpre;
}

// Two players of one colour could not tell their dice apart: the right player then takes the
// colour the players dialog offers after it, round from Pourpre to Bleu. By TIdJoueur.
constexpr void SepareCouleurs(std::array<TCouleur, 3>& Couleur) {
    if (Couleur[jDroite] == Couleur[jGauche])
        Couleur[jDroite] = Couleur[jGauche] >= cBleu && Couleur[jGauche] < cPourpre
                               ? static_cast<TCouleur>(Couleur[jGauche] + 1)
                               : cBleu;
}

// A client area's side beyond which a size read from the file is not believed.
inline constexpr int CoteFenetreMax = 16384;

struct TOptions {
    std::array<TCouleur, 3> Couleur = CouleurDefaut;   // by TIdJoueur; the jIndefini entry is unused
    std::array<bool, 3> Automate{false, false, false}; // by TIdJoueur: played by the computer
    bool Master = false;                               // the mode of the next game
    bool Poses = true;                                 // show the playable cells
    bool Scores = true;                                // show the capture scores on them
    bool DernierDe = true;                             // mark the cell of the last die placed
    int NiveauAutomate = NiveauAutomateDefaut;         // 0 to NbNiveauxAutomate - 1
    // The tutor: a person about to make an error is asked first. In the file once it was turned
    // on, so that a file of someone who never did holds what it held before.
    bool Avertir = false;
    // The main window's client area as it was left, 0 by 0 for the size it was designed at (the
    // file then holds no key of the window unless it had them); the window takes it again only
    // if it fits the screen.
    int LargeurFenetre = 0;
    int HauteurFenetre = 0;
    bool PleinEcran = false;

    bool operator==(const TOptions&) const = default;
};

// stRepDonnees + "Ferrandel.ini".
std::string CheminFichierOptions();

// The options of the file, each missing or unusable value replaced by its default: a colour
// without die body or ring gives that player's default colour, a level out of range the
// default level; two players of one colour are told apart by SepareCouleurs. A missing or
// unreadable file gives the defaults. The new files that saves stopped before their end left
// beside it are removed first: they are never the settings, and once they pile up no name is
// left for the next save's. Read at start, when no copy of the program that shares the folder
// is likely to be in the middle of its own save. Throws nothing.
TOptions LitFichierOptions(const std::string& Chemin);

// Writes every option into the file, keeping everything else the file holds. On failure the
// file is left as it was, false is returned and Erreur (when given) receives a French message
// naming the file. Throws nothing.
bool EcritFichierOptions(const std::string& Chemin, const TOptions& Options, std::string* Erreur = nullptr);
