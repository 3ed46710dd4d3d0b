// Self-play for fitting the Blitz evaluation: whole games played on the engine's own state, the
// positions they went through, and where each game ended for the player who had just moved.
#pragma once

#include "ai/blitz_evaluation.h"
#include "ai/etat.h"

#include <cstdint>
#include <functional>
#include <vector>

// A new Blitz game, its first die not rolled yet.
TEtatJeu DebutBlitz();

// A player of the training games: the cell (-1 to pass) for the die of e, which shows e.FaceDe.
using TChoixCase = std::function<int(const TEtatJeu& e, std::uint64_t graine)>;

// Where a move left the game, and how the game ended for the player who made it.
struct TPositionVue {
    TEntreesBlitz Entrees; // the evaluation's features after the move
    TMotifs Motifs;        // and its patterns
    TLignes Lignes;        // and its lines
    TMoment Moment;
    int MargeAvant = 0;  // the mover's margin right after the move
    int MargeFinale = 0; // his margin at the end of the game
};

// Plays one game between `gauche` and `droite` on the faces drawn from `graine`, and returns the
// final margin of the left player. `vues`, when given, receives every position after a move
// that does not end the game.
int JoueBlitz(const TChoixCase& gauche, const TChoixCase& droite, std::uint64_t graine,
              std::vector<TPositionVue>* vues = nullptr);

// The one-move-deep player of the learned value, with these weights (kept by reference: the
// training changes them as it goes); with probability
// `exploration` it takes a cell at random instead, so that self-play sees more than its own line.
TChoixCase JoueurUnCoup(const TPoidsBlitz& poids, double exploration);
// The greedy player: the cell of most immediate points.
TChoixCase JoueurGlouton();
