// What the learned Blitz evaluation looks at in a position: a few numbers that say how the
// coming turns are likely to go, seen by the player who has just moved, his opponent to roll.
//
// A Blitz position is worth the points already won plus what the dice to come will bring, and
// the board alone says much of the second: the best gain each side could take with each face,
// the faces that find no cell, the dice of each face lying open to capture, the lines close to
// a suite and whose suite it would be. Each of these is one feature; the evaluation weighs
// them by how many turns are left (blitz_evaluation.h).
#pragma once

#include "ai/etat.h"

#include <array>
#include <string_view>

enum TCaracteristique : int {
    // The best immediate gain with each face, averaged over the six faces: for the opponent,
    // who rolls next, and for the player, as if he rolled now.
    cbGainAdverse,
    cbGainPropre,
    // The same, only past 10 points: the large gains, which weigh more than their share.
    cbGrosGainAdverse,
    cbGrosGainPropre,
    // How many cells bring a gain, averaged over the faces: threats that cannot all be parried.
    cbMenacesAdverses,
    cbMenacesPropres,
    // The share of the faces that find no open cell (for whoever rolls them).
    cbFacesBloquees,
    // The empty cells, over 36.
    cbCasesVides,
    // The player's dice on the board showing each face, then the opponent's.
    cbDesPropres1,
    cbDesAdverses1 = cbDesPropres1 + NbFaces,
    // Lines one die from a suite: the points of their faces when all their dice are the
    // player's, when all are the opponent's, when mixed (over 10); first those whose last face
    // may go on their empty cell, then those it may not (yet). Then the lines two dice away.
    cbPresqueSuitePropre = cbDesAdverses1 + NbFaces,
    cbPresqueSuiteAdverse,
    cbPresqueSuiteMixte,
    cbBloqueeSuitePropre,
    cbBloqueeSuiteAdverse,
    cbBloqueeSuiteMixte,
    cbApprocheSuitePropre,
    cbApprocheSuiteAdverse,
    cbApprocheSuiteMixte,
    // Standing suites, player's and opponent's (over 10): counted in the score, but open to
    // being broken.
    cbSuitesPropres,
    cbSuitesAdverses,
    // 1 when the opponent has one more turn to play than the player.
    cbDernierTour,
    // Always 1: what the turns to come bring on average.
    cbConstante,
    NbCaracteristiques
};

using TCaracteristiques = std::array<double, NbCaracteristiques>;

// The features of a Blitz position whose player to move (e.Trait) is still to roll, seen by his
// opponent, the player who moved last. The game must not be over.
TCaracteristiques CaracteristiquesBlitz(const TEtatJeu& e);

// Their names, for the training program's report.
std::string_view NomCaracteristique(int k);
