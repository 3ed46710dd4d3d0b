// The random hand's look at the game: the waiting dice and the marked cells, in a fixed order
// so that a seed always plays the same game.
#include "tests/support/random_game.h"

int NbDesEnAttente(const TPartie& p) {
    int n = 0;
    for (int d = ndG01; d <= NbDes; ++d)
        n += p.Des[d]->Jr == p.JrCrt && p.Des[d]->Etat == edEnAttente;
    return n;
}

TNumDe DeEnAttente(const TPartie& p, int k) {
    for (int d = ndG01; d <= NbDes; ++d)
        if (p.Des[d]->Jr == p.JrCrt && p.Des[d]->Etat == edEnAttente && k-- == 0)
            return static_cast<TNumDe>(d);
    return ndIndefini;
}

TCase CaseMarquee(const TPartie& p, int k) {
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y)
            if (p.Jouable[x][y] && k-- == 0)
                return {x, y};
    return CasePasse;
}

TCase MeilleurePrise(const TPartie& p) {
    TCase c = CasePasse;
    int meilleur = 0;
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y)
            if (p.Jouable[x][y] && p.Scores[x][y] > 0 && p.Scores[x][y] >= meilleur) {
                meilleur = p.Scores[x][y];
                c = {x, y};
            }
    return c;
}
