// Mode Blitz: short play-outs by the player of the learned value.
//
// The learned value judges a position over all the turns to come at once, and errs where the
// next few turns hold something it does not see; playing those turns out on sampled faces,
// each side taking the cell the learned value ranks best, then asking the value, corrects it
// there. All root cells are played out on the same faces, so that they are compared on the same
// luck, and the weaker half is dropped after each round. The work is a number of play-outs, not
// a time, so the same position and seed give the same cell.
#include "ai/melange.h"
#include "ai/recherche.h"
#include "ai/search_common.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

using namespace recherche;

// The cell of the player to move, his die showing f, that the learned value ranks best; -1 to
// pass.
int CaseUnCoup(const TEtatJeu& e, int f, const TPoidsBlitz& poids) {
    int choisie = -1;
    double meilleur = -Infini;
    for (std::uint64_t b = CasesJouables(e, f); b; b &= b - 1) {
        TEtatJeu fils = e;
        const int c = std::countr_zero(b);
        Joue(fils, ndIndefini, f, c);
        if (const double v = ValeurBlitz(fils, poids); v > meilleur) {
            meilleur = v;
            choisie = c;
        }
    }
    return choisie;
}

// Plays `tours` turns on from `apres` on the faces of `graine`, then gives the learned value
// for the player who made the move into `apres`.
double JoueUnPeu(TEtatJeu e, int tours, std::uint64_t graine, const TPoidsBlitz& poids) {
    const TIdJoueur moi = Adversaire[e.Trait];
    for (int t = 0; t < tours && !e.Finie(); ++t) {
        const int f =
            static_cast<int>(Melange(graine ^ (static_cast<std::uint64_t>(e.Tour) << 56)) % NbFaces) + 1;
        Joue(e, ndIndefini, f, CaseUnCoup(e, f, poids));
    }
    const double v = ValeurBlitz(e, poids);
    return Adversaire[e.Trait] == moi ? v : -v;
}

} // namespace

TResultatRecherche SimuleBlitzEvaluee(const TEtatJeu& e, const TReglages& r,
                                      const std::atomic<bool>& annule) {
    TResultatRecherche res;
    const std::uint64_t m = CasesDuTourBlitz(e, res);
    if (!m)
        return res;
    const int f = e.FaceDe;
    struct TCandidat {
        int Case;
        TEtatJeu Fils;
        std::uint16_t Tri;
        double Somme = 0;
        int Jeux = 0;
        double Moyenne() const { return Jeux ? Somme / Jeux : -Infini; }
    };
    std::vector<TCandidat> c;
    for (std::uint64_t b = m; b; b &= b - 1) {
        const int k = std::countr_zero(b);
        TCandidat x{k, e,
                    static_cast<std::uint16_t>(Melange((r.Graine | 1) ^ static_cast<std::uint64_t>(k)))};
        Joue(x.Fils, ndIndefini, f, k);
        c.push_back(x);
    }
    res.Case = c.front().Case;
    if (c.size() == 1)
        return res;
    TBudget budget(r, annule);
    int rondes = 1;
    while ((std::size_t{1} << rondes) < c.size())
        ++rondes;
    const int parRonde = std::max(1, r.Simulations / rondes);
    int jeu = 0; // the next play-out's faces, shared by all the cells
    while (c.size() > 1 && !budget.Arret) {
        const int n = std::max(1, parRonde / static_cast<int>(c.size()));
        for (int i = 0; i < n && !budget.Arrete(); ++i, ++jeu) {
            const std::uint64_t g = Melange(r.Graine * 0x100000001B3ull + static_cast<std::uint64_t>(jeu));
            for (TCandidat& x : c) {
                x.Somme += JoueUnPeu(x.Fils, r.Horizon, g, *r.Poids);
                ++x.Jeux;
            }
            budget.Positions += static_cast<long long>(c.size()) * r.Horizon;
        }
        std::stable_sort(c.begin(), c.end(), [](const TCandidat& a, const TCandidat& b) {
            return a.Moyenne() != b.Moyenne() ? a.Moyenne() > b.Moyenne() : a.Tri > b.Tri;
        });
        c.resize((c.size() + 1) / 2);
    }
    res.Case = c.front().Case;
    res.Profondeur = r.Horizon;
    res.Positions = budget.Positions;
    return res;
}
