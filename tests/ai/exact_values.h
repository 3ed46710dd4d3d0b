// The exact values the searches are checked against, by plain exhaustive search to the end of
// the game: small positions only.
#pragma once

#include "ai/etat.h"
#include "ai/moves.h"

#include <algorithm>
#include <cstdint>

// Final margin for the player to move, with best play on both sides (mode Master).
inline int MargeExacte(const TEtatJeu& e) {
    if (e.Finie())
        return Score(e, e.Trait) - Score(e, Adversaire[e.Trait]);
    int meilleur = -1000;
    PourChaqueCoup(e, [&](int f, int c) {
        TEtatJeu fils = e;
        Joue(fils, ndIndefini, f, c);
        meilleur = std::max(meilleur, -MargeExacte(fils));
    });
    return meilleur;
}

inline double EsperanceExacte(const TEtatJeu& e);

// Expected final margin for the player to move, his die still to be rolled (mode Blitz).
inline double EsperanceAvant(const TEtatJeu& e) {
    if (e.Finie())
        return Score(e, e.Trait) - Score(e, Adversaire[e.Trait]);
    double s = 0;
    for (int f = 1; f <= NbFaces; ++f) {
        TEtatJeu x = e;
        x.FaceDe = static_cast<std::uint8_t>(f);
        s += EsperanceExacte(x);
    }
    return s / NbFaces;
}

// Expected final margin for the player to move whose die shows e.FaceDe (mode Blitz).
inline double EsperanceExacte(const TEtatJeu& e) {
    const std::uint64_t m = CasesJouables(e, e.FaceDe);
    double meilleur = -1000;
    for (int c = 0; c < NbCases; ++c) {
        if (m ? !((m >> c) & 1) : c > 0)
            continue;
        TEtatJeu fils = e;
        Joue(fils, e.De, e.FaceDe, m ? c : -1);
        meilleur = std::max(meilleur, -EsperanceAvant(fils));
    }
    return meilleur;
}
