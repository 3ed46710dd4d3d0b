// The reference's Blitz search far from the end: each cell of the stopped die is valued by games
// played out to the end from it. A copy, kept apart from the engine's searches so that the
// yardstick stays as it is whatever they become.
//
// Expectimax grows by a factor of six faces times the open cells each turn, so far from the
// end it sees no more than a reply ahead; yet what a cell is worth in Blitz shows only over
// many turns, in the suites it prepares and the captures it leaves open. Played-out games
// reach the end at once: both sides take the cell of greatest immediate gain, a fast and fair
// stand-in for real play. All the cells are played out on the same sampled faces, so that they
// are compared on the same luck, and the weaker half is dropped after each round so that the
// games go to the cells still in contention.
#include "tools/arena/reference.h"

#include "ai/melange.h"
#include "ai/search_common.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>
#include <vector>

namespace {

using namespace recherche;
using Horloge = std::chrono::steady_clock;

// The face of turn t in played-out game i: the same for every root cell, so that the cells
// are compared on the same luck.
int FaceTiree(std::uint64_t graine, int t) {
    return static_cast<int>(Melange(graine ^ (static_cast<std::uint64_t>(t) << 56)) % NbFaces) + 1;
}

// Plays e out to the end, each side taking its cell of greatest immediate gain, ties broken
// at random. Returns the final margin of j.
int JoueJusquAuBout(TEtatJeu e, std::uint64_t graine, TIdJoueur j) {
    std::uint64_t alea = Melange(graine ^ 0xA5A5A5A5ull);
    while (!e.Finie()) {
        const int f = FaceTiree(graine, e.Tour);
        const std::uint64_t m = CasesJouables(e, f);
        int choisie = -1;
        long long meilleur = std::numeric_limits<long long>::min();
        alea = Melange(alea);
        for (std::uint64_t b = m; b; b &= b - 1) {
            const int c = std::countr_zero(b);
            const long long v = static_cast<long long>(GainImmediat(e, f, c, e.Trait)) * 65536 +
                                static_cast<long long>((alea >> (c % 48)) & 0xFFFF);
            if (v > meilleur) {
                meilleur = v;
                choisie = c;
            }
        }
        Joue(e, ndIndefini, f, choisie);
    }
    return PointsAcquis(e, j) - PointsAcquis(e, Adversaire[j]) + MargeSuites(e, j);
}

} // namespace

TResultatRecherche SimuleReference(const TEtatJeu& e, const TReglagesReference& r,
                                   const std::atomic<bool>& annule) {
    TResultatRecherche res;
    const std::uint64_t m = CasesDuTourBlitz(e, res);
    if (!m)
        return res;
    const int f = e.FaceDe;
    const TIdJoueur j = e.Trait;
    struct TCandidat {
        int Case;
        TEtatJeu Fils;
        double Somme = 0;
        int Jeux = 0;
        std::uint16_t Tri = 0;
        double Moyenne() const { return Jeux ? Somme / Jeux : -Infini; }
    };
    std::vector<TCandidat> c;
    for (std::uint64_t b = m; b; b &= b - 1) {
        const int k = std::countr_zero(b);
        TCandidat x{k, e};
        Joue(x.Fils, ndIndefini, f, k);
        x.Tri = static_cast<std::uint16_t>(Melange((r.Graine | 1) ^ static_cast<std::uint64_t>(k)));
        c.push_back(x);
    }
    res.Case = c.front().Case;
    if (c.size() == 1)
        return res;
    const auto t0 = Horloge::now();
    int rondes = 1;
    while ((std::size_t{1} << rondes) < c.size())
        ++rondes;
    const int parRonde = std::max(1, r.Simulations / rondes);
    int jeu = 0; // index of the next played-out game, shared by all the cells
    bool arret = false;
    while (!arret) {
        const int n = std::max(1, parRonde / static_cast<int>(c.size()));
        for (int i = 0; i < n && !arret; ++i, ++jeu) {
            const std::uint64_t g = Melange(r.Graine * 0x100000001B3ull + static_cast<std::uint64_t>(jeu));
            for (TCandidat& x : c) {
                x.Somme += JoueJusquAuBout(x.Fils, g, j);
                ++x.Jeux;
            }
            res.Positions += static_cast<long long>(c.size()) * ToursRestants(e);
            arret = annule.load(std::memory_order_relaxed) ||
                    std::chrono::duration<double>(Horloge::now() - t0).count() > r.Secondes;
        }
        std::stable_sort(c.begin(), c.end(), [](const TCandidat& a, const TCandidat& b) {
            return a.Moyenne() != b.Moyenne() ? a.Moyenne() > b.Moyenne() : a.Tri > b.Tri;
        });
        if (c.size() == 1)
            break;
        c.resize((c.size() + 1) / 2);
    }
    res.Case = c.front().Case;
    res.Profondeur = ToursRestants(e);
    return res;
}
