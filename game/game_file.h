// A game as plain text, for people and other programs alike: a versioned first line, a header
// of a few words a line, then one move a line in the arena protocol's notation ("DIE FACE X Y"
// or "DIE FACE pass"). The reader checks every move by playing it through the turn's steps on
// a game of its own, so a file it accepts replays without a rules error. tools/arena/
// GAME_FILE.md describes the format.
#pragma once

#include "game/base.h"
#include "game/record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int VersionFichierPartie = 1;
// A game is at most 36 moves and a short header; anything far larger is not a game file.
inline constexpr std::size_t TailleMaxFichierPartie = std::size_t{64} * 1024;

// The message that refuses a file of `taille` bytes as too large. A caller that reads no more
// than TailleMaxFichierPartie + 1 bytes gives the size the file system reports, or none when it
// reports none (a pipe, a device), so that the player reads the file's real size.
std::string MessageTropGrand(std::optional<std::uintmax_t> taille);
// `n` with its thousands grouped as French writes them ("65 536", narrow no-break spaces).
std::string NombreEnFrancais(std::uintmax_t n);

// Where the turn on view stands once the recorded moves are played: the result of the last
// move shown (the default; the verdict once all 36 turns are played), or the next turn opened
// with its die rolling (Blitz) or still to pick (Master), its die stopped on a face (Blitz), or
// its die picked (Master). Only the game kept across a close needs the last three.
enum TMomentFichier : std::uint8_t { mfResultat, mfDeLance, mfDeArrete, mfDePris };

struct TJoueurFichier {
    std::uint8_t Couleur = 0; // the colour's number in the window's colour table
    bool Automate = false;    // played by the computer

    // Without it the comparison of TPartieFichier below would be deleted.
    bool operator==(const TJoueurFichier&) const = default;
};

struct TPartieFichier {
    TModeJeu Mode = mjBlitz;
    std::array<TJoueurFichier, 3> Joueurs{}; // by TIdJoueur; [jIndefini] is unused
    int Niveau = 2;                          // the computer's level, 0 (Débutant) to 3 (Expert)
    std::string Date;                        // as written, "YYYY-MM-DD HH:MM"; may be empty
    bool CoupsRepris = false;                // moves were taken back during the game
    bool Averti = false;                     // a person was warned before an error during the game
    // The moves in effect, in the order played. Personne follows the side's type above.
    std::vector<TCoupJoue> Coups;
    TMomentFichier Moment = mfResultat;
    std::uint8_t FaceArretee = 0; // mfDeArrete: the face the die of the turn stopped on
    TNumDe DePris = ndIndefini;   // mfDePris: the die picked

    bool operator==(const TPartieFichier&) const = default;
};

// The text of the file. A "result" line gives the final scores when the moves end the game.
// The game must be one that LitPartie accepts.
std::string EcritPartie(const TPartieFichier& partie);

struct TLecturePartie {
    std::optional<TPartieFichier> Partie; // the game read, none on any fault
    std::string Erreur;                   // a French message naming the line and the fault
    int Ligne = 0;                        // that line, from 1; 0 for the file as a whole
};

// Reads and checks a whole file: its size, UTF-8, the version, the header, every move played in
// turn on a game of its own (a die out of turn, a face the die cannot show, an occupied or
// forbidden cell, a pass while a cell is open, a move after the 36th), the result line against
// the scores reached and the moment against the turn. Throws nothing.
TLecturePartie LitPartie(std::string_view texte);

// The game of the file played on `p` through the turn's steps up to its moment: every move,
// then the next turn opened, its die stopped or picked, as the moment says. `partie` must be
// one that LitPartie accepted.
void JouePartie(TPartie& p, const TPartieFichier& partie);
