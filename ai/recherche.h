// The three searches behind the levels: alpha-beta over dice and cells for mode Master
// (master_search.cpp), expectimax over the faces still to be rolled for mode Blitz, exact to
// the end of the game (blitz_expectimax.cpp) or a few turns deep on the learned value of
// positions (blitz_evaluated_search.cpp). Values are margins: the final total of the player to move minus his
// opponent's.
//
// Each search also gives the value of every move at the root, for the review of a game: the
// Valeurs* entry points run the same iterations as the Cherche* ones and keep what the last
// completed iteration found for each move.
#pragma once

#include "ai/blitz_evaluation.h"
#include "ai/etat.h"
#include "ai/master_evaluation.h"
#include "ai/search_clock.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

// Blitz: the turns left from which Expert solves the game exactly, and the review after him.
inline constexpr int ToursExactsBlitz = 4;

struct TReglages {
    int Profondeur = 64;           // at most this many turns ahead
    long long Positions = 1 << 30; // stop deepening past this many positions
    // A safety stop past this time by Horloge (empty: the machine's), for a search that would run
    // far past its usual time; none by default, so that a search depends on its counts alone.
    double Secondes = std::numeric_limits<double>::infinity();
    THorloge Horloge{};
    double Bruit = 0;                       // Blitz: up to this many points of random error per root cell
    std::uint64_t Graine = 0;               // breaks ties between moves of equal immediate gain
    int Largeur = 0;                        // Blitz, learned value: replies searched deeper (0: all)
    const TPoidsBlitz* Poids = &PoidsBlitz; // Blitz: the weights of the learned value
    // Master: the learned value of the positions where the search stops; none: the best gain of
    // one more move, as if the game ended there.
    const TPoidsMaster* PoidsMaster = nullptr;
    // Master, the values of every move (ValeursMaster): from the deepest iteration whose horizon
    // falls on an even turn, or that reaches the end. A position and the one a move leaves are
    // then valued on horizons where the same player is to move, so that what the value at the
    // horizon gives or denies the side to move weighs the same in both.
    bool HorizonPair = false;
};

struct TResultatRecherche {
    int Face = 0;
    int Case = -1; // -1: the die is passed
    int Profondeur = 0;
    long long Positions = 0;
    bool Exacte = false;
};

// Needs a turn open in `e`; in Master a die already chosen (e.De) restricts the search to it.
TResultatRecherche ChercheMaster(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule);
// Needs the face of the current die (e.FaceDe).
TResultatRecherche ChercheBlitz(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule);
// Blitz by the learned value of positions: expectimax over the faces to come, r.Profondeur turns
// deep counting the player's own, the learned value at the leaves.
TResultatRecherche ChercheBlitzEvaluee(const TEtatJeu& e, const TReglages& r,
                                       const std::atomic<bool>& annule);

// One move at the root and what it is worth: the expected final margin of the player to move
// (his total minus his opponent's, counting what both have already banked) once he has made it.
struct TValeurCoup {
    int Face = 0;
    int Case = -1; // -1: the die is passed
    double Valeur = 0;
};

struct TValeursRacine {
    std::vector<TValeurCoup> Coups; // every move of the player to move; none when no turn is open
    int Profondeur = 0;             // of the iteration the values come from, in turns
    long long Positions = 0;
    bool Exacte = false; // searched to the end of the game
};

// Master: every move searched with a full window, so that each value is exact at the depth
// reached, not only the best one's; the iterations deepen while r.Positions allow. Needs no die
// chosen (e.De unset): the player's waiting dice give the faces.
TValeursRacine ValeursMaster(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule);
// Blitz, the face of the current die known (e.FaceDe): the cells as ChercheBlitz values them, or
// the pass when there is none.
TValeursRacine ValeursBlitz(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule);
// Blitz, as ChercheBlitzEvaluee values the cells; r.Bruit is left out of the values.
TValeursRacine ValeursBlitzEvaluee(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule);
