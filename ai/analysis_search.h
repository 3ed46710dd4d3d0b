// The searches behind the review of a game (analysis.h): which search values the moves of a
// position, and how far it looks. Every budget is a depth or a count of positions, never a time,
// so that a review gives the same numbers on any machine.
#pragma once

#include "ai/analysis.h"
#include "ai/recherche.h"

#include <atomic>
#include <functional>
#include <vector>

// In Master every move gets a full window, which takes about five times Expert's positions to
// reach about his depth; in Blitz each turn takes six searches, one a face, so that the
// learned-value search stops two turns deep where Expert tries a third. Either keeps a whole game
// to a second or two on one core. The last turns of Blitz are solved exactly, as Expert does.
// The moves of a game are valued apart from each other, on as many threads as Fils: the numbers
// are the same whatever their count.
struct TBudgetAnalyse {
    long long PositionsMaster = 2'000'000; // per move
    int ProfondeurBlitz = 2;               // in turns, the player's own counted
    int Fils = 2;                          // threads sharing the moves of a game
};
inline constexpr TBudgetAnalyse BudgetAnalyse{};

// The settings of the review's search in e, a turn open (its face known in Blitz).
TReglages ReglagesAnalyse(const TEtatJeu& e, const TBudgetAnalyse& b = BudgetAnalyse);

// Every move's value for the player to move in e by the review's search: Master before a die is
// picked, Blitz for the face e.FaceDe.
TValeursRacine ValeursAnalyse(const TEtatJeu& e, const std::atomic<bool>& annule,
                              const TBudgetAnalyse& b = BudgetAnalyse);

// The move the review calls best in e, a turn open, by the same search within the same budget:
// what the review values at a loss of 0 once it is played. In Master before a die is picked, the
// die (the lowest numbered of its face) and its cell; with a die in hand, the best cell of that
// face, valued in the position as the turn opened; in Blitz, the best cell of the stopped face.
// Ties go to the first in the search's order, so that a position always gives the same move.
// Empty when no turn is open, or once `annule` is set.
TCoupAutomate MeilleurCoupAnalyse(const TEtatJeu& e, const std::atomic<bool>& annule,
                                  const TBudgetAnalyse& b = BudgetAnalyse);

// The values by which every move of the turn open in e is judged, the review's own: its search of
// the position as the turn opened (in Master a die already picked is put back), in Blitz for the
// face `face`. One search serves every move of the turn: in Master every die and cell.
TValeursRacine ValeursDuTour(const TEtatJeu& e, int face, const std::atomic<bool>& annule,
                             const TBudgetAnalyse& b = BudgetAnalyse);
// Move c of the turn open in e weighed among `valeurs`, the turn's values from ValeursDuTour, by
// the rule the review labels a move with: Master values shown as forecasts, and the move wins a
// tie as the values are shown. Not judged when c is not among them.
TJugementCoup JugeCoup(const TEtatJeu& e, const TValeursRacine& valeurs, const TCoupJoue& c);
// The same with its search: the review's verdict on move c before it is played. c names the die
// (Master: any waiting die of the player to move; Blitz: the die of the turn), the face it shows
// and its cell. A function of the position alone.
TJugementCoup JugeCoup(const TEtatJeu& e, const TCoupJoue& c, const std::atomic<bool>& annule,
                       const TBudgetAnalyse& b = BudgetAnalyse);

// AnalysePartie within budget `b`: tests look as far as they need, in less time.
TResultatAnalyse AnalysePartieAvec(const TBudgetAnalyse& b, TModeJeu mode,
                                   const std::vector<TCoupJoue>& coups, const std::atomic<bool>& annule,
                                   const std::function<void(int fait, int total)>& progres = nullptr);
