/*
 * Reads the machine's steady clock, in seconds from its fixed epoch.
 */
#include "ai/search_clock.h"

#include <chrono>

double HorlogeMachine() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
