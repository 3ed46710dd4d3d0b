// The clock a search reads for its safety stop. The computer's levels play by counts of positions
// and depths, so that a move depends on the position and the seed alone; a clock only cuts short a
// search that runs far past its usual time, on a machine far slower or busier than any expected.
// Tests put in a clock they drive.
#pragma once

#include <functional>

// Seconds from any fixed origin, read on the search's own thread.
using THorloge = std::function<double()>;

// The machine's steady clock.
double HorlogeMachine();
