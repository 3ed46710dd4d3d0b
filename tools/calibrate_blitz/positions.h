// The positions whose values are measured: every position that Expert, playing both sides of a
// game, left after one of his moves, with what a value predicted there for the mover and the
// margin the mover really finished with. The value is the learned value of Blitz positions, or
// one of those the review of the game (ai/analysis.h) shows.
#pragma once

#include "ai/etat.h"
#include "game/record.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct TPositionMesuree {
    int Partie = 0;    // the game it comes from, from 0: positions of one game are not independent
    int Tour = 0;      // the turn of the move just made, 1 to 35
    double Valeur = 0; // the value measured of the position after the move, for the mover
    double Reelle = 0; // the mover's final margin in that game
};

// One game of Expert against himself, the faces and every choice drawn from the sequence that
// starts at Melange(graine). Its first `aleatoires` moves are drawn uniformly among the legal
// ones: Master has no dice to roll, and without them its games would all be alike.
struct TPartieExpert {
    std::vector<TCoupJoue> Coups; // the record, as the review replays it
    std::vector<TEtatJeu> Apres;  // the position each move left
    int MargeGauche = 0;          // final, the left player's total minus the right one's
};
TPartieExpert JoueExpert(TModeJeu mode, std::uint64_t graine, int aleatoires = 0);

// Plays `parties` Blitz games of Expert against himself, game g from seed graine + g, and takes
// the learned value (ValeurBlitz) of each position. The position after the last move is left
// out: its value is the final margin itself. `progres` is called after each game.
std::vector<TPositionMesuree> JoueParties(int parties, std::uint64_t graine,
                                          void (*progres)(int partie, int total) = nullptr);

// The values the review of a game shows, for the position after each move but the last.
struct TValeursRevue {
    std::vector<TPositionMesuree> Courbe; // the curve after the move (MargeGauche), from the mover's side
    std::vector<TPositionMesuree> Jouees; // the value of the move played (ValeurJouee)
    // How far the value of the move played stands from the value of the position it left, as the
    // next row of the review searches it again (the first less the second, from the mover's side):
    // one per move but the last, by turn.
    std::vector<std::pair<int, double>> Coutures;
    // Per game, how far the start value, the losses and (Blitz) the luck of both sides land from
    // the final margin: what a player reading the review's summary cannot add up.
    std::vector<double> Residus;
    int Parties = 0;
    int Distinctes = 0;       // games whose record no earlier game of the run had
    double SecondesJeu = 0;   // spent playing the games, all of them
    double SecondesRevue = 0; // spent reviewing them
};

// Plays `parties` games of `mode` as JoueExpert does, game g from seed graine + g, and reviews
// each with AnalysePartie. `progres` is called after each game.
TValeursRevue RevoitParties(TModeJeu mode, int parties, std::uint64_t graine, int aleatoires,
                            void (*progres)(int partie, int total) = nullptr);

// The positions as CSV, one a line, so that a long run of games is played once and measured
// again later. False with the reason in `faute` when the file cannot be written or read.
bool EcritPositions(const std::filesystem::path& fichier, const std::vector<TPositionMesuree>& p,
                    std::string& faute);
bool LitPositions(const std::filesystem::path& fichier, std::vector<TPositionMesuree>& p, std::string& faute);
