// The rules of the game, each written once as a small kernel over faces. The game object reads
// its faces from the grid of dice, the computer player's compact state from its arrays and bit
// sets; both call these kernels, so the two can never disagree on a rule.
#pragma once

#include "game/base.h"

#include <cstdint>

// ---------------------------------------------------------------------------
// Placement.

// A set of faces, bit f for face f; bit 0, an empty cell, is never set.
using TFaces = std::uint8_t;

constexpr TFaces BitFace(int f) {
    return static_cast<TFaces>(1u << f);
}

// The faces shown along a line; face(i) gives the face on its i-th cell, 0 when empty.
template <typename Face> constexpr TFaces FacesDeLigne(Face face) {
    unsigned s = 0;
    for (int i = 0; i < TailleGrille; ++i)
        s |= BitFace(face(i));
    return static_cast<TFaces>(s & ~unsigned{BitFace(0)});
}

constexpr bool FaceMontree(TFaces faces, int f) {
    return (faces & BitFace(f)) != 0;
}

// A die showing f may go on an empty cell whose row and column do not show f yet. The rule is
// written over sets of cells, one bit a cell, so that the game object asks about a single
// cell and the engine about the whole board at once: `rangeesAvecF` and `colonnesAvecF` hold
// the cells of the rows and columns that show f.
constexpr std::uint64_t CasesPermises(std::uint64_t vides, std::uint64_t rangeesAvecF,
                                      std::uint64_t colonnesAvecF) {
    return vides & ~rangeesAvecF & ~colonnesAvecF;
}

// ---------------------------------------------------------------------------
// Captures.

// Strictly between a and b, whichever is the larger.
constexpr bool Entre(int v, int a, int b) {
    return (a < v && v < b) || (b < v && v < a);
}

// The captures of a die showing f0 placed on (x, y), on the side of step (Dx, Dy): the dice of
// the unbroken run next to it, up to the farthest die of the run whose face encloses all of
// them with f0, are given to prend by increasing coordinate. The side is read whole before any
// of its dice is taken, so prend may empty the cells it is given.
template <int Dx, int Dy, typename Face, typename Prend>
constexpr void ParcourtCote(int x, int y, int f0, Face& face, Prend& prend) {
    const int bord = Dx < 0 ? x : Dx > 0 ? TailleGrille - 1 - x : Dy < 0 ? y : TailleGrille - 1 - y;
    int faces[TailleGrille]; // faces[n - 1]: the face n cells away
    int L = 0;
    while (L < bord) {
        const int v = face(x + (L + 1) * Dx, y + (L + 1) * Dy);
        if (v == 0)
            break;
        faces[L++] = v;
    }
    for (int F = L; F >= 2; --F) {
        const int fe = faces[F - 1];
        bool ok = true;
        for (int n = 1; n < F && ok; ++n)
            ok = Entre(faces[n - 1], fe, f0);
        if (!ok)
            continue;
        if constexpr (Dx + Dy < 0)
            for (int n = F - 1; n >= 1; --n)
                prend(x + n * Dx, y + n * Dy);
        else
            for (int n = 1; n < F; ++n)
                prend(x + n * Dx, y + n * Dy);
        return;
    }
}

// The captures of a die showing f0 placed on (x, y). face(x, y) gives the face on a cell, 0
// when empty; prend(x, y) receives each captured cell: left, right, up, then down, which is the
// order of the game object's list.
template <typename Face, typename Prend>
constexpr void ParcourtCaptures(int x, int y, int f0, Face face, Prend prend) {
    ParcourtCote<-1, 0>(x, y, f0, face, prend);
    ParcourtCote<1, 0>(x, y, f0, face, prend);
    ParcourtCote<0, -1>(x, y, f0, face, prend);
    ParcourtCote<0, 1>(x, y, f0, face, prend);
}

// A captured die is worth its face to the capturer when it is his own, twice its face when it
// is the opponent's.
constexpr int PoidsCapture(int face, bool sien) {
    return sien ? face : 2 * face;
}

// ---------------------------------------------------------------------------
// Suites and scores.

// A standing suite scores the faces of its line but the one whose die formed it, doubled when
// all six dice are its creator's. face(i) gives the face on the i-th cell of the line, and
// `origine` is the index of the forming die along it.
template <typename Face> constexpr int PointsDeSuite(Face face, int origine, bool propre) {
    int somme = 0;
    for (int i = 0; i < TailleGrille; ++i)
        if (i != origine)
            somme += face(i);
    return propre ? 2 * somme : somme;
}

// Each of the opponent's dice that found no cell brings one point.
constexpr int PointsPasses(int nombre) {
    return nombre;
}

// A player's total: captures, the opponent's passed dice, and his standing suites of both kinds.
constexpr int ScoreTotal(int captures, int passes, int suitesMixtes, int suitesPropres) {
    return captures + passes + suitesMixtes + suitesPropres;
}
