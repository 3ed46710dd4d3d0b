// Counters and scores, recomputed from the dice and the suite records at every call.
#include "game/base.h"
#include "game/rules.h"

namespace {

// The two counters taken from the suite records rather than from the dice: cSP counts records
// whose Propre is set, cSM the others.
bool Suite(TCompteur c) {
    return c == cSM || c == cSP;
}

} // namespace

int TPartie::Compte(TIdJoueur j, TCompteur c) const {
    if (j == jIndefini)
        return 0;
    int n = 0;
    // Suites count only while ExisteTjrs still finds them on the grid.
    if (Suite(c)) {
        for (const auto& ligne : Suites)
            for (const auto& s : ligne)
                if (s->ExisteTjrs(Gr) && s->Jr == j && s->Propre == (c == cSP))
                    ++n;
        return n;
    }
    // Each dice counter scans every die from ndG01 to NbDes and adds the bool of its test as 0 or
    // 1; any other counter adds nothing and gives 0.
    for (int k = ndG01; k <= NbDes; ++k) {
        const TDe& d = *Des[k];
        switch (c) {
        case cDRAJ:
            n += d.Jr == j && d.Etat == edEnAttente;
            break;
        case cDC:
            n += d.Vq == j && d.Etat == edCapture;
            break;
        // Counts, for j, the dice of j's opponent that went unplayed.
        case cDNJ:
            n += d.Jr == Adversaire[j] && d.Etat == edNonJoue;
            break;
        default:
            break;
        }
    }
    return n;
}

int TPartie::Score(TIdJoueur j, TCompteur c) const {
    if (j == jIndefini)
        return 0;
    switch (c) {
    case cDC: {
        int s = 0;
        for (int k = ndG01; k <= NbDes; ++k) {
            const TDe& d = *Des[k];
            // Each captured die is weighed by PoidsCapture, whose flag tells whether the die was
            // j's own.
            if (d.Vq == j && d.Etat == edCapture)
                s += PoidsCapture(d.FFace, d.Jr == j);
        }
        return s;
    }
    case cDNJ:
        return PointsPasses(Compte(j, cDNJ));
    case cSM:
    case cSP: {
        // A broken suite scores 0 by itself, so no existence test is needed here.
        int s = 0;
        for (const auto& ligne : Suites)
            for (const auto& suite : ligne)
                if (suite->Jr == j && suite->Propre == (c == cSP))
                    s += suite->Score(Gr, Des);
        return s;
    }
    default:
        return 0;
    }
}

// A total for jIndefini is ScoreTotal of four zeros, since every partial score returns 0 for it.
int TPartie::Score(TIdJoueur j) const {
    return ScoreTotal(Score(j, cDC), Score(j, cDNJ), Score(j, cSM), Score(j, cSP));
}
