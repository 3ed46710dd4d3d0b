// SplitMix64, the one mixer of the computer player: the position keys, the tie-breaks between
// equal moves, the noise of the weaker levels and the faces of played-out games all come from
// it. Constexpr, so that the table of position keys is built by the compiler.
#pragma once

#include <cstdint>

// The step of the sequence: the golden ratio in 64 bits.
inline constexpr std::uint64_t PasMelange = 0x9E3779B97F4A7C15ull;

// The value of the sequence that follows `x`: a pure function, good as a hash of `x`.
constexpr std::uint64_t Melange(std::uint64_t x) {
    x += PasMelange;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The next value of the generator whose state is `etat`, which moves on by one step.
constexpr std::uint64_t MelangeSuivant(std::uint64_t& etat) {
    const std::uint64_t v = Melange(etat);
    etat += PasMelange;
    return v;
}
