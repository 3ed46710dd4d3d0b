// The placement rule on the grid of dice, and the marking of the current die's cells.
#include "game/base.h"
#include "game/rules.h"

#include <cassert>

namespace {

// The placement rule for a die showing f on a cell whose row and column show the given faces.
bool Permise(bool vide, TFaces rangee, TFaces colonne, int f) {
    return CasesPermises(vide, FaceMontree(rangee, f), FaceMontree(colonne, f)) != 0;
}

} // namespace

bool TPartie::EstJouable(TNumDe d, TCoordonnee x, TCoordonnee y) const {
    assert(d != ndIndefini && DansGrille(x, y));
    return Permise(Gr[x][y] == ndIndefini, FacesDeLigne([&](int i) { return FaceCase(i, y); }),
                   FacesDeLigne([&](int i) { return FaceCase(x, i); }), Des[d]->FFace);
}

// Only sets marks: the grids are expected clear, as a placement or a new game leaves them. The
// faces of every line are read once for the 36 cells.
int TPartie::MarqueCasesJouables() {
    assert(DeCrt != ndIndefini);
    const int f = Des[DeCrt]->FFace;
    std::array<TFaces, TailleGrille> rangees{};
    std::array<TFaces, TailleGrille> colonnes{};
    for (int i = 0; i < TailleGrille; ++i) {
        rangees[static_cast<std::size_t>(i)] = FacesDeLigne([&](int k) { return FaceCase(k, i); });
        colonnes[static_cast<std::size_t>(i)] = FacesDeLigne([&](int k) { return FaceCase(i, k); });
    }
    int Count = 0;
    for (TCoordonnee x = 0; x < TailleGrille; ++x)
        for (TCoordonnee y = 0; y < TailleGrille; ++y) {
            if (!Permise(Gr[x][y] == ndIndefini, rangees[y], colonnes[x], f))
                continue;
            Jouable[x][y] = true;
            ++Count;
            std::unique_ptr<TListeDes> liste;
            if (CaptureDes(DeCrt, x, y, liste, false))
                Scores[x][y] = liste->Score(Des, JrCrt, JrCrt);
        }
    return Count;
}
