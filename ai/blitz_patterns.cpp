/*
 * Reads each row and column as six cell codes, seen by the player who has just moved, and numbers
 * every window of three neighbouring cells, filling the array line by line, RunsParLigne per line.
 */
#include "ai/blitz_patterns.h"

#include <algorithm>

namespace {

int Code(const TEtatJeu& e, int c, TIdJoueur moi) {
    const int f = e.Face[static_cast<std::size_t>(c)];
    if (f == 0)
        return 0;
    // Codes run from 0 to 2 * NbFaces, below EtatsCase.
    return (e.Occupe[moi] >> c) & 1 ? f : NbFaces + f;
}

} // namespace

TMotifs MotifsBlitz(const TEtatJeu& e) {
    const TIdJoueur moi = Adversaire[e.Trait];
    TMotifs m{};
    std::size_t k = 0;
    for (int l = 0; l < NbLignes; ++l) {
        int code[TailleGrille];
        for (int i = 0; i < TailleGrille; ++i)
            code[i] = Code(e, CaseDeLigne(l, i), moi);
        for (int s = 0; s < RunsParLigne; ++s) {
            const int a = code[s];
            const int b = code[s + 1];
            const int c = code[s + 2];
            // Both readings are base-EtatsCase numbers. Inner runs keep the smaller, so codes
            // (1,0,7) and (7,0,1) share EtatsCase² + 7, offset by MotifsParGenre.
            const int avant = (a * EtatsCase + b) * EtatsCase + c;
            const int arriere = (c * EtatsCase + b) * EtatsCase + a;
            int motif = 0;
            if (s == 0)
                motif = avant; // the edge first
            else if (s == RunsParLigne - 1)
                motif = arriere;
            else
                motif = MotifsParGenre + std::min(avant, arriere);
            m[k++] = static_cast<std::uint16_t>(motif);
        }
    }
    return m;
}
