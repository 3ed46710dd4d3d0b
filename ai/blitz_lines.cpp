#include "ai/blitz_lines.h"

#include <bit>

namespace {

// Arrangements of k different faces out of the six, in order: 6! / (6 - k)!.
constexpr std::array<std::uint32_t, TailleGrille + 1> Arrangements = [] {
    std::array<std::uint32_t, TailleGrille + 1> a{};
    a[0] = 1;
    for (int k = 1; k <= TailleGrille; ++k)
        a[static_cast<std::size_t>(k)] =
            a[static_cast<std::size_t>(k - 1)] * static_cast<std::uint32_t>(NbFaces - k + 1);
    return a;
}();

// Where the numbers of each set of occupied cells begin: the sets before it take, each, the
// choices of owner for their dice times the orders of their faces.
constexpr std::array<std::uint32_t, 65> Debuts = [] {
    std::array<std::uint32_t, 65> d{};
    for (unsigned m = 0; m < 64; ++m) {
        const int k = std::popcount(m);
        d[m + 1] = d[m] + (std::uint32_t{1} << k) * Arrangements[static_cast<std::size_t>(k)];
    }
    return d;
}();
static_assert(Debuts[64] == NbEtatsLigne);

} // namespace

std::uint32_t NumeroLigne(const std::array<int, TailleGrille>& cellules) {
    unsigned occupees = 0;
    std::uint32_t adverses = 0;
    std::uint32_t rang = 0; // of the faces' order, in the factorial number system
    unsigned libres = (1U << NbFaces) - 1;
    int k = 0;
    for (int i = 0; i < TailleGrille; ++i) {
        const int v = cellules[static_cast<std::size_t>(i)];
        if (v == 0)
            continue;
        occupees |= 1U << i;
        const bool adverse = v > NbFaces;
        const int f = adverse ? v - NbFaces : v;
        adverses = adverses << 1 | (adverse ? 1U : 0U);
        rang = rang * static_cast<std::uint32_t>(NbFaces - k) +
               static_cast<std::uint32_t>(std::popcount(libres & ((1U << (f - 1)) - 1)));
        libres &= ~(1U << (f - 1));
        ++k;
    }
    return Debuts[occupees] + adverses * Arrangements[static_cast<std::size_t>(k)] + rang;
}

TLignes LignesBlitz(const TEtatJeu& e) {
    const std::uint64_t siens = e.Occupe[Adversaire[e.Trait]];
    TLignes n{};
    for (int l = 0; l < NbLignes; ++l) {
        std::array<int, TailleGrille> cellules{};
        for (int i = 0; i < TailleGrille; ++i) {
            const int c = CaseDeLigne(l, i);
            const int f = e.Face[static_cast<std::size_t>(c)];
            cellules[static_cast<std::size_t>(i)] = f == 0 || (siens >> c & 1) ? f : NbFaces + f;
        }
        n[static_cast<std::size_t>(l)] = NumeroLigne(cellules);
    }
    return n;
}
