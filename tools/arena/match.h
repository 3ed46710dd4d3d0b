// One game of the arena: two seated players through the real game object, driven by the shared
// driver as the turn controller drives it, the players only choosing moves.
#pragma once

#include "tools/arena/players.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The time a player took over his moves, in milliseconds.
struct TTemps {
    double Total = 0;
    double Max = 0;
    int Coups = 0;
    void Ajoute(double ms) {
        Total += ms;
        Max = std::max(Max, ms);
        ++Coups;
    }
    void Ajoute(const TTemps& t) {
        Total += t.Total;
        Max = std::max(Max, t.Max);
        Coups += t.Coups;
    }
    double Moyenne() const { return Coups ? Total / Coups : 0; }
};

// Who forfeited a game.
enum class TForfait { Aucun, A, B };

struct TPartieJouee {
    int ScoreA = 0; // at the end, or when a player forfeited
    int ScoreB = 0;
    bool AAGauche = true;
    TTemps TempsA;
    TTemps TempsB;
    TForfait Forfait = TForfait::Aucun;
    std::string Faute;            // why the game was forfeited
    std::string Erreur;           // a built-in player's illegal move or a broken rule: a fault of the program
    std::vector<TCoupJoue> Coups; // the moves played, in order, for --record
};

// The game of seed `graine` between a and b, a on the left when `aAGauche`; the faces of the
// Blitz rolls come from the seed, and each player's choice at turn t from GraineDuTour.
TPartieJouee JoueUne(TModeJeu mode, std::uint64_t graine, TJoueurArene& a, TJoueurArene& b, bool aAGauche);
