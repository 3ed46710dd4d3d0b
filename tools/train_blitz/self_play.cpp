/*
 * Plays whole Blitz games between two move choosers and turns them into training samples.
 * JoueBlitz rolls each face from one seeded stream and asks the player to move for a cell. It
 * records each position that a move leaves unfinished, with its mover, and at the end stamps each
 * one with the final margin seen from that mover.
 */
#include "tools/train_blitz/self_play.h"

#include "ai/automate.h"
#include "ai/melange.h"
#include "ai/recherche.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <memory>

TEtatJeu DebutBlitz() {
    auto p = std::make_unique<TPartie>(mjBlitz);
    p->Nouvelle(mjBlitz);
    TEtatJeu e = EtatDePartie(*p);
    if (e.Tour != 1 || e.De == ndIndefini)
        std::abort(); // the game no longer opens with its first die drawn
    // Cleared so that JoueBlitz rolls every face itself, the first one included, from its own
    // seed.
    e.FaceDe = 0;
    return e;
}

int JoueBlitz(const TChoixCase& gauche, const TChoixCase& droite, std::uint64_t graine,
              std::vector<TPositionVue>* vues) {
    TEtatJeu e = DebutBlitz();
    std::uint64_t alea = graine;
    const std::size_t premiere = vues ? vues->size() : 0;
    std::vector<TIdJoueur> auteurs;
    while (!e.Finie()) {
        // Each turn takes two draws from alea: first the face in 1..NbFaces, then the player's
        // seed. So one graine fixes the whole game, whatever the players.
        e.FaceDe = static_cast<std::uint8_t>(MelangeSuivant(alea) % NbFaces + 1);
        const TIdJoueur j = e.Trait;
        const int c = (j == jGauche ? gauche : droite)(e, MelangeSuivant(alea));
        Joue(e, ndIndefini, e.FaceDe, c);
        if (vues && !e.Finie()) {
            vues->push_back(
                {EntreesBlitz(e), MotifsBlitz(e), LignesBlitz(e), MomentBlitz(e), MargeAcquise(e), 0});
            auteurs.push_back(j);
        }
    }
    // Seen from the left player: his opponent is the one to move at the end.
    const int finale = PointsAcquis(e, jGauche) - PointsAcquis(e, jDroite) + MargeSuites(e, jGauche);
    // premiere lets vues already hold earlier games, and only this game's entries get a margin,
    // negated where the right player moved.
    if (vues)
        for (std::size_t i = premiere; i < vues->size(); ++i)
            (*vues)[i].MargeFinale = auteurs[i - premiere] == jGauche ? finale : -finale;
    return finale;
}

TChoixCase JoueurUnCoup(const TPoidsBlitz& poids, double exploration) {
    return [&poids, exploration](const TEtatJeu& e, std::uint64_t graine) {
        const std::uint64_t m = CasesJouables(e, e.FaceDe);
        if (!m)
            return -1;
        // The top 53 bits scaled by 2^-53 give a uniform number in [0, 1).
        if (exploration > 0 && static_cast<double>(Melange(graine) >> 11) * 0x1.0p-53 < exploration) {
            std::uint64_t b = m;
            // Clearing the lowest set bit k times leaves the k-th playable cell lowest. For
            // example, m = 0b10110 with k = 1 gives b = 0b10100, which is cell 2.
            for (auto k = Melange(graine ^ 1) % static_cast<std::uint64_t>(std::popcount(m)); k > 0; --k)
                b &= b - 1;
            return std::countr_zero(b);
        }
        static const std::atomic<bool> jamais{false};
        TReglages r;
        r.Profondeur = 1;
        r.Graine = graine;
        r.Poids = &poids;
        return ChercheBlitzEvaluee(e, r, jamais).Case;
    };
}

TChoixCase JoueurGlouton() {
    return [](const TEtatJeu& e, std::uint64_t graine) {
        const TCoupAutomate k = CoupGlouton(e, graine);
        return k.Passe ? -1 : IndexCase(k.x, k.y);
    };
}
