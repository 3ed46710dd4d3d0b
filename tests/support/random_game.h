// Whole games played through the steps of a turn, as the turn controller takes them, by any
// player: a random hand, the engine, the arena's levels. The caller brings the faces of the
// Blitz rolls and the player; the driver does the rest, up to the end of the game or to the
// opening of a given turn. One driver for the property tests, the engine's tests, the
// benchmarks and the arena; its templates inline into the benchmark's loop.
#pragma once

#include "game/base.h"
#include "game/record.h"
#include "game/turn.h"

#include <cstdint>
#include <utility>
#include <vector>

// A cell chosen by a player, x the column.
struct TCase {
    int x;
    int y;
    bool operator==(const TCase&) const = default;
};

// The answer of a player whose die has no open cell.
inline constexpr TCase CasePasse{-1, -1};

// A turn as it was played: its die, its cell (CasePasse when passed) and what the placement did.
struct TTourJoue {
    TNumDe De = ndIndefini;
    TCase Case = CasePasse;
    TResultatPose Pose;
};

// A player is any type with
//   TNumDe ChoisitDe(const TPartie&)                   mode Master: one of his waiting dice
//   TCase ChoisitCase(const TPartie&, int marquees)    the die's cells are marked, `marquees` of
//                                                      them: one of them, or CasePasse when none
// and, when it wants to follow the game,
//   bool OuvreTour(const TPartie&)                     the turn is open, its Blitz die rolled
//   bool FinTour(const TPartie&, const TTourJoue&)     the result of the turn is on view
// where false stops the game.

// The open turn of p played by `joueur`. False when the player stopped the game or asked for a
// die or a cell that the game refuses; the turn is then left where the refusal found it.
template <typename Joueur> bool JoueTour(TPartie& p, Joueur& joueur) {
    const TPartie& vue = p;
    if constexpr (requires { joueur.OuvreTour(vue); })
        if (!joueur.OuvreTour(vue))
            return false;
    int marquees = 0;
    if (p.FMode == mjMaster) {
        if (!PrendDe(p, joueur.ChoisitDe(vue)))
            return false;
        marquees = p.MarqueCasesJouables();
    } else {
        marquees = StoppeDe(p);
    }
    const TCase c = joueur.ChoisitCase(vue, marquees);
    TTourJoue tour;
    tour.De = p.DeCrt;
    if (marquees == 0) {
        if (c != CasePasse)
            return false;
        PasseTour(p);
    } else {
        if (!DansGrille(c.x, c.y) || !p.Jouable[c.x][c.y])
            return false;
        tour.Case = c;
        tour.Pose = PlaceDe(p, static_cast<TCoordonnee>(c.x), static_cast<TCoordonnee>(c.y));
    }
    if constexpr (requires { joueur.FinTour(vue, tour); })
        return joueur.FinTour(vue, tour);
    return true;
}

// The die of the open Blitz turn shows the next face of `faces`, a callable giving 1 to 6, as
// the die timer's ticks leave it; a Master turn has no roll.
template <typename Faces> void LanceDe(TPartie& p, Faces& faces) {
    if (p.FMode == mjBlitz)
        p.Des[p.DeCrt]->Change(static_cast<std::uint8_t>(faces()));
}

// Goes on from the open turn of p, its die rolled, to the end of the game or to the opening of
// turn `arret`. False when the player stopped the game or was refused.
template <typename Faces, typename Joueur>
bool Poursuit(TPartie& p, Faces& faces, Joueur& joueur, int arret = NbTours + 1) {
    while (p.TrCrt < arret) {
        if (!JoueTour(p, joueur))
            return false;
        if (!p.JoueurSuivant())
            return true;
        LanceDe(p, faces);
    }
    return true;
}

// A new game of `mode` in p, played to its end or up to the opening of turn `arret`: its die
// rolled in Blitz, nothing chosen yet in Master.
template <typename Faces, typename Joueur>
bool JouePartie(TPartie& p, TModeJeu mode, Faces&& faces, Joueur&& joueur, int arret = NbTours + 1) {
    p.Nouvelle(mode);
    LanceDe(p, faces);
    return Poursuit(p, faces, joueur, arret);
}

// The faces of the Blitz rolls drawn from generator g.
template <typename Generateur> auto FacesDe(Generateur& g) {
    return [&g] { return static_cast<int>(g() % NbFaces + 1); };
}

// --- The random hand -----------------------------------------------------------------------

int NbDesEnAttente(const TPartie& p);
// The k-th (from 0) waiting die of the player to move, in number order.
TNumDe DeEnAttente(const TPartie& p, int k);
// The k-th (from 0) marked cell, column after column.
TCase CaseMarquee(const TPartie& p, int k);
// The last marked cell, column after column, of the largest capture preview; CasePasse when no
// marked cell captures.
TCase MeilleurePrise(const TPartie& p);

// A player drawing from generator `Alea`: a waiting die, then a marked cell, each uniformly.
// `PrefereLesPrises` takes the largest capture instead one time in two, so that captures and
// broken suites come up often.
template <typename Generateur> struct TJoueurAuHasard {
    Generateur& Alea;
    bool PrefereLesPrises = false;

    int Tire(int n) { return static_cast<int>(Alea() % static_cast<std::uint64_t>(n)); }

    TNumDe ChoisitDe(const TPartie& p) {
        const int n = NbDesEnAttente(p);
        return n > 0 ? DeEnAttente(p, Tire(n)) : ndIndefini;
    }

    TCase ChoisitCase(const TPartie& p, int marquees) {
        if (marquees == 0)
            return CasePasse;
        TCase c = CaseMarquee(p, Tire(marquees));
        if (PrefereLesPrises)
            if (const TCase m = MeilleurePrise(p); m != CasePasse && Alea() % 2 == 0)
                c = m;
        return c;
    }
};

// A random hand that notes each move as the record takes it, just before it is played.
template <typename Generateur> struct TJoueurNote {
    TJoueurAuHasard<Generateur> Hasard;
    std::vector<TCoupJoue>& Coups;

    TNumDe ChoisitDe(const TPartie& p) { return Hasard.ChoisitDe(p); }
    TCase ChoisitCase(const TPartie& p, int marquees) {
        const TCase c = Hasard.ChoisitCase(p, marquees);
        Coups.push_back(CoupDuTour(p, c.x, c.y, true));
        return c;
    }
};

// --- A player who decides his whole move when the turn opens, as the engine does ------------

// `Choix(p)` gives the move of the open turn: a value with fields De, x, y and Passe.
template <typename Choix> struct TJoueurCoup {
    Choix Choisit;
    decltype(Choisit(std::declval<const TPartie&>())) Coup{};

    bool OuvreTour(const TPartie& p) {
        Coup = Choisit(p);
        return true;
    }
    TNumDe ChoisitDe(const TPartie&) const { return Coup.De; }
    TCase ChoisitCase(const TPartie&, int) const { return Coup.Passe ? CasePasse : TCase{Coup.x, Coup.y}; }
};
// Spelled out for compilers without aggregate deduction (clang before 17, as clang-tidy uses).
template <typename Choix> TJoueurCoup(Choix) -> TJoueurCoup<Choix>;
