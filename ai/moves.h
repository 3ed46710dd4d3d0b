// The one move generator of the computer player: which faces the player to move may play, and
// for each its playable cells, or its pass when it has none.
#pragma once

#include "ai/etat.h"

#include <bit>
#include <cstdint>

// Whether the face of the turn is already fixed: in Blitz by the roll, in Master once a die has
// been picked.
inline bool DeEnMain(const TEtatJeu& e) {
    return e.Mode == mjBlitz || e.De != ndIndefini;
}

// The faces open to the player to move: that of the die in hand, or else those of his waiting
// dice (in Master, where faces are printed).
inline bool FaceAJouer(const TEtatJeu& e, int f) {
    return DeEnMain(e) ? f == e.FaceDe : Restants(e, e.Trait, f) > 0;
}

// Calls coup(f, c) for every move of the player to move: faces in increasing order, each with
// its playable cells by increasing number, or c = -1 once when it has none (the die is passed).
template <typename Coup> inline void PourChaqueCoup(const TEtatJeu& e, Coup coup) {
    for (int f = 1; f <= NbFaces; ++f) {
        if (!FaceAJouer(e, f))
            continue;
        const std::uint64_t m = CasesJouables(e, f);
        if (!m)
            coup(f, -1);
        for (std::uint64_t b = m; b; b &= b - 1)
            coup(f, std::countr_zero(b));
    }
}
