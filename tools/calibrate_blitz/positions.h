// The positions whose learned value is measured: every position that Expert, playing both sides
// of a Blitz game, left after one of his moves, with what the value predicted there for the
// mover and the margin the mover really finished with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TPositionMesuree {
    int Partie = 0;    // the game it comes from, from 0: positions of one game are not independent
    int Tour = 0;      // the turn of the move just made, 1 to 35
    double Valeur = 0; // ValeurBlitz of the position after the move, for the mover
    double Reelle = 0; // the mover's final margin in that game
};

// Plays `parties` games of Expert against himself, the faces and Expert's tie-breaks of game g
// drawn from the sequence that starts at Melange(graine + g). The position after the last move
// is left out: its value is the final margin itself. `progres` is called after each game.
std::vector<TPositionMesuree> JoueParties(int parties, std::uint64_t graine,
                                          void (*progres)(int partie, int total) = nullptr);

// The positions as CSV, one a line, so that a long run of games is played once and measured
// again later. False with the reason in `faute` when the file cannot be written or read.
bool EcritPositions(const std::filesystem::path& fichier, const std::vector<TPositionMesuree>& p,
                    std::string& faute);
bool LitPositions(const std::filesystem::path& fichier, std::vector<TPositionMesuree>& p, std::string& faute);
