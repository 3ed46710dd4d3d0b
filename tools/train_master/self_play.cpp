/*
 * Plays one Master game by self-play and keeps its samples. Each turn draws one value from the
 * seeded stream, and the move is either uniform over the legal ones or chosen by the Master search
 * on the given weights. Positions with more than one turn left are stored with their mover and
 * banked margin. Once the game ends, their targets are set from the final margin.
 */
#include "tools/train_master/self_play.h"

#include "ai/melange.h"
#include "ai/moves.h"
#include "ai/recherche.h"
#include "ai/search_common.h"

#include <atomic>
#include <cstdlib>
#include <memory>

namespace {

TEtatJeu DebutMaster() {
    auto p = std::make_unique<TPartie>(mjMaster);
    p->Nouvelle(mjMaster);
    TEtatJeu e = EtatDePartie(*p);
    if (e.Tour != 1 || e.Trait == jIndefini)
        std::abort(); // the game no longer opens with its first turn
    return e;
}

struct TCoupTire {
    int Face = 0;
    int Case = -1;
};

// Both passes of PourChaqueCoup must list the moves in the same order, since the second keeps the
// k-th one, with k drawn uniformly below their count n.
TCoupTire CoupAuHasard(const TEtatJeu& e, std::uint64_t graine) {
    int n = 0;
    PourChaqueCoup(e, [&](int, int) { ++n; });
    auto k = static_cast<int>(Melange(graine) % static_cast<std::uint64_t>(n));
    TCoupTire t;
    PourChaqueCoup(e, [&](int f, int c) {
        if (k-- == 0)
            t = {f, c};
    });
    return t;
}

} // namespace

int JoueMaster(const TPoidsMaster& poids, const TReglagesPartie& reglages, std::uint64_t graine,
               std::vector<TPositionMaster>& vues) {
    static const std::atomic<bool> jamais{false};
    TEtatJeu e = DebutMaster();
    std::uint64_t alea = graine;
    const std::size_t premiere = vues.size();
    std::vector<TIdJoueur> auteurs;
    std::vector<int> banques;
    while (!e.Finie()) {
        if (recherche::ToursRestants(e) > 1) {
            vues.push_back({e, EntreesMaster(e), 0});
            auteurs.push_back(e.Trait);
            banques.push_back(recherche::MargeBanquee(e));
        }
        const std::uint64_t tirage = MelangeSuivant(alea);
        TCoupTire coup;
        // Moves are random for the first 2 × Aleatoires turns (3 gives turns 1 to 6), then with
        // probability Exploration. Using tirage ^ 7 keeps this draw apart from the seed the move
        // itself uses.
        const bool hasard = e.Tour <= 2 * reglages.Aleatoires ||
                            static_cast<double>(Melange(tirage ^ 7) >> 11) * 0x1.0p-53 < reglages.Exploration;
        if (hasard) {
            coup = CoupAuHasard(e, tirage);
        } else {
            TReglages r;
            r.Positions = reglages.Positions;
            r.Graine = tirage;
            r.PoidsMaster = &poids;
            const TResultatRecherche res = ChercheMaster(e, r, jamais);
            coup = {res.Face, res.Case};
        }
        Joue(e, ndIndefini, coup.Face, coup.Case);
    }
    const int finale = PointsAcquis(e, jGauche) - PointsAcquis(e, jDroite) + MargeSuites(e, jGauche);
    for (std::size_t i = premiere; i < vues.size(); ++i) {
        const int marge = auteurs[i - premiere] == jGauche ? finale : -finale;
        // The target is what the mover's margin still gained after the position. For example, a
        // left player who had banked 5 and finishes 12 ahead gets 7.
        vues[i].Cible = marge - banques[i - premiere];
    }
    return finale;
}
