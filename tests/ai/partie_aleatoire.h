// Positions for the engine's tests: games played by the shared driver with the random hand that
// prefers captures, stopped at the opening of a turn, its die rolled in Blitz.
#pragma once

#include "tests/support/random_game.h"

#include <memory>
#include <random>

// A smaller sample under the debug and sanitizer build, which is many times slower.
#ifdef NDEBUG
inline constexpr int Echelle = 10;
#else
inline constexpr int Echelle = 1;
#endif

using TJoueurAleatoire = TJoueurAuHasard<std::mt19937_64>;

// A new game played at random up to the opening of turn `tour` (1..36).
inline std::unique_ptr<TPartie> PartieAuTour(TModeJeu mode, int tour, std::mt19937_64& g) {
    auto p = std::make_unique<TPartie>(mode);
    TJoueurAleatoire joueur{g, true};
    JouePartie(*p, mode, FacesDe(g), joueur, tour);
    return p;
}
