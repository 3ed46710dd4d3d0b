/*
 * Draws die faces from 1 to 6 and fresh 64-bit seeds from one shared Mersenne generator, seeded
 * with 0 until InitialiseGenerateur reseeds it.
 */
#include "ui/random_face.h"

#include <random>

namespace {

std::mt19937_64& Generateur() {
    static std::mt19937_64 generateur{0};
    return generateur;
}

} // namespace

void InitialiseGenerateur(std::uint64_t graine) {
    Generateur().seed(graine);
}

int TireFace() {
    return std::uniform_int_distribution<int>(0, 5)(Generateur()) + 1;
}

std::uint64_t TireGraine() {
    return Generateur()();
}
