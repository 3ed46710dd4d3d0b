// The steps of a turn: the die taken or stopped, then placed with its captures and suite, or
// passed. The turn controller, the computer's tools and the tests all move a game through
// these, so that a turn is taken one way only; each step calls TPartie's own operations.
#pragma once

#include "game/base.h"

#include <memory>

// What a placement did, for the player to be told.
struct TResultatPose {
    std::unique_ptr<TListeDes> Prises; // the captured dice in the order taken, nullptr for none
    bool Capture = false;              // at least one die was captured
    bool Suite = false;                // the die filled its row or its column
};

// Mode Master: the player to move takes NumDe, one of his waiting dice, as the die of the turn,
// which is then to be placed. False, with nothing changed, for any other die or outside the
// choice of a Master turn.
bool PrendDe(TPartie& p, TNumDe NumDe);

// Mode Blitz: the rolling die stops on its face and its cells are marked; when one is open the
// turn moves on to the placement. Returns the number of open cells.
int StoppeDe(TPartie& p);

// The die of the turn goes on (x, y), a cell open to it: it captures what it encloses, may fill
// its row or column, and the result of the turn is on view.
TResultatPose PlaceDe(TPartie& p, TCoordonnee x, TCoordonnee y);

// The die of the turn has no open cell: it is not played, its point goes to the opponent, and
// the result of the turn is on view.
void PasseTour(TPartie& p);

// The dice that placing the die of the turn on (x, y) would capture, the game left as it is:
// what the preview of the marked cells counts. nullptr when it would capture none.
std::unique_ptr<TListeDes> PrisesPrevues(TPartie& p, TCoordonnee x, TCoordonnee y);
