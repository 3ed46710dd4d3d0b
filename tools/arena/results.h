// The tally of a run, from the first player's (A's) point of view, and its printing.
//
// A forfeited game is lost by the side at fault whatever the scores standing when it stopped;
// its margin is the standing one, but never better than -1 for the side at fault.
#pragma once

#include "tools/arena/match.h"

#include <array>
#include <string_view>

// A's result in one game: 1, 1/2 or 0.
double ResultatA(const TPartieJouee& j);
// A's score minus B's in one game.
double MargeA(const TPartieJouee& j);

struct TBilan {
    long Parties = 0;
    int Gains = 0;
    int Nuls = 0;
    int Pertes = 0;
    std::array<int, 2> GainsSiege{};   // A's wins on the left, on the right
    std::array<int, 2> PartiesSiege{}; // A's games on the left, on the right
    int ForfaitsA = 0;
    int ForfaitsB = 0;
    double Marge = 0;
    double Somme = 0;
    double Somme2 = 0;
    TTemps TempsA;
    TTemps TempsB;

    void Ajoute(const TPartieJouee& j);
};

struct TEnTete {
    std::string_view A;
    std::string_view B;
    TModeJeu Mode;
    unsigned long long Graine;
    double Duree;  // seconds
    bool Forfaits; // whether a player could forfeit: an outside player took part
};

// The summary lines, then any line the caller adds, then the machine-readable line (last).
void ImprimeBilan(const TBilan& b, const TEnTete& t);
void ImprimeResultat(const TBilan& b);
