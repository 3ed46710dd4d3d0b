// The review of a game: for each move, what the position was worth to the player to move, what
// his move was worth, which move was best and what it was worth, and in Blitz what the roll gave
// him before any choice. Values are expected final margins (the player's total minus his
// opponent's) from Expert's own searches, each within a fixed count of positions, so that a
// review gives the same numbers on any machine.
#pragma once

#include "ai/automate.h"
#include "game/record.h"

#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Points lost by a choice past which it is called an error, and an inaccuracy.
inline constexpr double SeuilErreur = 4.0;
inline constexpr double SeuilImprecision = 1.5;

// Values as the review shows them: to one decimal. A loss is judged, and a move is better than
// the one played, on the value shown, so that what a player reads and what he is told agree: a
// loss shown "1,5" is an inaccuracy, and a move shown as gaining "0" is no better move.
inline double ArrondiAnalyse(double v) {
    return std::round(v * 10) / 10;
}

// The review's labels of a loss, on the value shown: one rule for the list of a finished game and
// for the warning before a move.
inline bool PerteErreur(double perte) {
    return ArrondiAnalyse(perte) >= SeuilErreur;
}
inline bool PerteImprecision(double perte) {
    return ArrondiAnalyse(perte) >= SeuilImprecision && !PerteErreur(perte);
}

// One move of an open turn weighed against the best of that turn, as the review weighs it.
struct TJugementCoup {
    bool Juge = false;          // false when the move is not one of the turn's, or the search was cancelled
    double ValeurJouee = 0;     // the move, for the player to move
    double ValeurMeilleure = 0; // the best move, for him
    TCoupAutomate Meilleur;     // which move that is (Master: its die too); the move itself when as good

    double Perte() const { return ValeurMeilleure - ValeurJouee; }
    bool Erreur() const { return PerteErreur(Perte()); }
};

struct TAnalyseCoup {
    TIdJoueur Joueur = jIndefini; // who played it
    TCoupJoue Coup;               // the move as played
    double ValeurAvant = 0;       // the position before it (Blitz: before the roll), for Joueur
    double ValeurJouee = 0;       // the move played, for Joueur
    double ValeurMeilleure = 0;   // the best move, for Joueur
    TCoupAutomate Meilleur;       // which move that is (Master: its die too)
    double Chance = 0;            // Blitz: the value once the face is known minus the mean over the faces
    double MargeGauche = 0;       // the curve after this move, from the left player's side; after the
                                  // last move, the game's real margin

    double Perte() const { return ValeurMeilleure - ValeurJouee; }
    bool Erreur() const { return PerteErreur(Perte()); }
    bool Imprecision() const { return PerteImprecision(Perte()); }
};

struct TBilanAnalyse {
    double Perte = 0;     // points lost by his choices
    int Erreurs = 0;      // moves shown losing SeuilErreur points or more
    int Imprecisions = 0; // moves shown losing SeuilImprecision points or more, but less
    double Chance = 0;    // Blitz: what the dice gave him, summed over his moves
};

struct TAnalyse {
    TModeJeu Mode = mjBlitz;
    double MargeDepart = 0; // the curve before the first move, from the left player's side
    std::vector<TAnalyseCoup> Coups;
    std::array<TBilanAnalyse, 3> Bilans{}; // by TIdJoueur; [jIndefini] is unused
};

struct TResultatAnalyse {
    std::optional<TAnalyse> Analyse; // none when refused or cancelled
    std::string Erreur;              // French: why the record cannot be reviewed; empty when cancelled
};

// Why the record of a game of `mode` cannot be reviewed, "" when it can: a record that does not
// replay through the turn's steps, or an unfinished game, whose message says how many moves it
// lacks. Played again without any search, at once: the window asks before it opens the review.
std::string RefusAnalyse(TModeJeu mode, const std::vector<TCoupJoue>& coups);

// Reviews the 36 moves of a finished game of `mode`. A record that does not replay through the
// turn's steps, or an unfinished game, is refused with a message. The moves are valued on two
// threads, with the numbers of one. `progres(done, total)` is called from the calling thread after
// each move (for a progress bar); `annule` stops the review soon, with no analysis. Throws nothing.
TResultatAnalyse AnalysePartie(TModeJeu mode, const std::vector<TCoupJoue>& coups,
                               const std::atomic<bool>& annule,
                               const std::function<void(int fait, int total)>& progres = nullptr);
