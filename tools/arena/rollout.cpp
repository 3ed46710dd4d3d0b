// The play-outs of the analysis player.
//
// Both sides of a played-out game take the cell of greatest immediate change of margin
// (GainImmediat: captures, suites formed and suites broken by the captures), the policy of the
// engine's Amateur without his noise. It costs what the greedy player's count costs, the
// broken suites being looked at only when a placement captures, and it does not throw away a
// standing suite for a small capture as the greedy count would; Débutant draws from a
// softmax, slower and much weaker.
//
// Common random numbers: the face of every turn of played-out game i is a function of i and of
// the turn alone, and so are the tie-breaks between equal cells, so every candidate cell is
// played out on the same luck and their difference carries little of the dice's noise. The
// cells are compared game by game for that reason: a cell is dropped once it is clearly behind
// the leader on the paired differences, and the games go to the cells still close.
#include "tools/arena/rollout.h"

#include "ai/melange.h"
#include "ai/recherche.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>

namespace {

const std::atomic<bool> Jamais{false};

bool TourBlitzOuvert(const TEtatJeu& e) {
    return e.Mode == mjBlitz && !e.Finie() && e.Trait != jIndefini && e.De != ndIndefini && e.FaceDe >= 1 &&
           e.FaceDe <= NbFaces;
}

int ToursRestants(const TEtatJeu& e) {
    return e.Finie() ? 0 : NbTours - e.Tour + 1;
}

// The seed of played-out game i, the same for every candidate cell.
std::uint64_t GraineDuJeu(std::uint64_t graine, int i) {
    return Melange(Melange(graine ^ 0x5EEDull) + static_cast<std::uint64_t>(i));
}

// The face rolled at turn t of the played-out game of seed g.
int FaceDuTour(std::uint64_t g, int t) {
    return static_cast<int>(Melange(g ^ (static_cast<std::uint64_t>(t) << 56)) % NbFaces) + 1;
}

// The rank of cell c among equal gains at a turn whose hash is h.
std::uint64_t Rang(std::uint64_t h, int c) {
    return Melange(h + static_cast<std::uint64_t>(c));
}

// The cell of greatest immediate gain for the die showing f, -1 when it has none; the rank of
// a tied cell is drawn only when a tie shows, ties being rare once the board fills.
int CelluleGloutonne(const TEtatJeu& e, int f, std::uint64_t h) {
    int choisie = -1;
    int meilleur = std::numeric_limits<int>::min();
    std::uint64_t rangChoisie = 0;
    bool rangConnu = false;
    for (std::uint64_t b = CasesJouables(e, f); b; b &= b - 1) {
        const int c = std::countr_zero(b);
        const int g = GainImmediat(e, f, c, e.Trait);
        if (g > meilleur) {
            meilleur = g;
            choisie = c;
            rangConnu = false;
        } else if (g == meilleur) {
            if (!rangConnu) {
                rangChoisie = Rang(h, choisie);
                rangConnu = true;
            }
            if (const std::uint64_t r = Rang(h, c); r > rangChoisie) {
                choisie = c;
                rangChoisie = r;
            }
        }
    }
    return choisie;
}

// The final margin of j in e played out to the end on the faces and tie-breaks of seed g.
int JoueJusquAuBout(TEtatJeu e, std::uint64_t g, TIdJoueur j) {
    while (!e.Finie()) {
        const int f = FaceDuTour(g, e.Tour);
        const std::uint64_t h = Melange(g ^ (static_cast<std::uint64_t>(e.Tour) << 48) ^ 0x7E1Eull);
        Joue(e, ndIndefini, f, CelluleGloutonne(e, f, h));
    }
    return Score(e, j) - Score(e, Adversaire[j]);
}

struct TCandidat {
    int Case;
    TEtatJeu Fils;
    std::uint64_t Tri; // breaks ties between equal means, fixed for the seed
    std::vector<int> Marges;
    double Somme = 0;
    bool EnLice = true;
    double Moyenne() const { return Marges.empty() ? 0 : Somme / static_cast<double>(Marges.size()); }
};

bool Devant(const TCandidat& a, const TCandidat& b) {
    if (a.EnLice != b.EnLice)
        return a.EnLice;
    if (a.Moyenne() != b.Moyenne())
        return a.Moyenne() > b.Moyenne();
    return a.Tri > b.Tri;
}

// Whether `k` is clearly behind `chef` on the games they both played, game by game.
bool LoinDerriere(const TCandidat& k, const TCandidat& chef, double ecart) {
    const std::size_t n = k.Marges.size();
    double s = 0;
    double s2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = k.Marges[i] - chef.Marges[i];
        s += d;
        s2 += d * d;
    }
    const auto nn = static_cast<double>(n);
    const double moyenne = s / nn;
    const double variance = n > 1 ? std::max(0.0, (s2 - s * moyenne) / (nn - 1)) : 0;
    return moyenne + ecart * std::sqrt(variance / nn) < 0;
}

} // namespace

std::vector<TValeurRollout> ValeursRollout(const TEtatJeu& e, std::uint64_t graine,
                                           const TReglagesRollout& r) {
    if (!TourBlitzOuvert(e))
        return {};
    const int f = e.FaceDe;
    const TIdJoueur j = e.Trait;
    const std::uint64_t m = CasesJouables(e, f);
    if (!m)
        return {{-1, 0, 0}};
    std::vector<TCandidat> c;
    for (std::uint64_t b = m; b; b &= b - 1) {
        const int k = std::countr_zero(b);
        TCandidat x{k, e, Melange((graine | 1) ^ static_cast<std::uint64_t>(k)), {}};
        Joue(x.Fils, ndIndefini, f, k);
        x.Marges.reserve(static_cast<std::size_t>(std::max(0, r.Maximum)));
        c.push_back(std::move(x));
    }
    std::size_t enLice = c.size();
    int jeux = 0;
    long long total = 0;
    while (enLice > 1 && jeux < r.Maximum && (jeux == 0 || total < r.Total)) {
        const int lot = std::min(std::max(1, r.Lot), r.Maximum - jeux);
        for (int i = 0; i < lot; ++i, ++jeux) {
            const std::uint64_t g = GraineDuJeu(graine, jeux);
            for (TCandidat& x : c)
                if (x.EnLice) {
                    const int v = JoueJusquAuBout(x.Fils, g, j);
                    x.Marges.push_back(v);
                    x.Somme += v;
                }
            total += static_cast<long long>(enLice);
        }
        const TCandidat& chef = *std::min_element(c.begin(), c.end(), Devant);
        for (TCandidat& x : c)
            if (x.EnLice && &x != &chef && LoinDerriere(x, chef, r.Ecart)) {
                x.EnLice = false;
                --enLice;
            }
    }
    std::sort(c.begin(), c.end(), Devant);
    std::vector<TValeurRollout> v;
    v.reserve(c.size());
    for (const TCandidat& x : c)
        v.push_back({x.Case, x.Moyenne(), static_cast<int>(x.Marges.size())});
    return v;
}

TCoupAutomate CoupRollout(const TEtatJeu& e, std::uint64_t graine, const TReglagesRollout& r) {
    if (e.Mode == mjMaster)
        return ChoisitCoup(e, nvExpert, graine, Jamais);
    if (!TourBlitzOuvert(e))
        return {};
    int c = -1;
    if (ToursRestants(e) <= ToursExactsBlitz) {
        // Searched whole, however long it takes, so that the move depends on the seed alone.
        TReglages exact;
        exact.Graine = graine;
        exact.Profondeur = NbTours;
        exact.Secondes = std::numeric_limits<double>::infinity();
        c = ChercheBlitz(e, exact, Jamais).Case;
    } else {
        c = ValeursRollout(e, graine, r).front().Case;
    }
    return CoupAutomate(e, e.FaceDe, c);
}
