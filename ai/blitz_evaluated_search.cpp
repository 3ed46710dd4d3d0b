// Mode Blitz, with the learned value of positions (blitz_evaluation.h).
//
// The value already weighs what the board promises over the turns to come, so a shallow
// expectimax is enough to correct what it misjudges close by: the player's cell, then the mean
// over the opponent's six faces of his best answer, and so on, the learned value at the
// leaves. Each side answers as the value says, which is also how it judges the other side's
// answers. Deeper than one reply only the answers that the value ranks best are searched,
// since the rest are rarely chosen; the work is bounded by the depth and that width alone, so
// the same position and seed always give the same cell.
#include "ai/melange.h"
#include "ai/recherche.h"
#include "ai/search_common.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace {

using namespace recherche;

class TValeurCherchee : public TBudget {
public:
    TValeurCherchee(const TReglages& r, const std::atomic<bool>& annule)
        : TBudget(r, annule), Poids(*r.Poids) {}

    // The value of `apres` for the player who has just moved, `prof` more turns looked at.
    double Apres(const TEtatJeu& apres, int prof) {
        ++Positions;
        if (apres.Finie() || prof <= 0 || Arrete())
            return ValeurBlitz(apres, Poids);
        double s = 0;
        for (int f = 1; f <= NbFaces; ++f)
            s -= Meilleure(apres, f, prof);
        return s / NbFaces;
    }

    // The best value for the player to move, his die showing f, of the cells he can take.
    double Meilleure(const TEtatJeu& e, int f, int prof) {
        const std::uint64_t m = CasesJouables(e, f);
        if (!m) {
            TEtatJeu fils = e;
            Joue(fils, ndIndefini, f, -1);
            return Apres(fils, prof - 1);
        }
        // Only the children's values and cells are kept, on the stack: the search visits hundreds
        // of thousands of nodes, and plays again the few children it goes on searching.
        std::array<TRang, NbCases> rangs;
        std::size_t n = 0;
        for (std::uint64_t b = m; b; b &= b - 1) {
            const int c = std::countr_zero(b);
            TEtatJeu fils = e;
            Joue(fils, ndIndefini, f, c);
            ++Positions;
            rangs[n++] = {ValeurBlitz(fils, Poids), c};
        }
        if (prof <= 1) {
            double v = rangs[0].Valeur;
            for (std::size_t i = 0; i < n; ++i)
                v = std::max(v, rangs[i].Valeur);
            return v;
        }
        // The ranks go through the same comparisons as the children did, so ties keep their order.
        if (R.Largeur > 0 && n > static_cast<std::size_t>(R.Largeur)) {
            const auto garde = static_cast<std::ptrdiff_t>(R.Largeur);
            std::partial_sort(rangs.begin(), rangs.begin() + garde,
                              rangs.begin() + static_cast<std::ptrdiff_t>(n),
                              [](const TRang& a, const TRang& b) { return a.Valeur > b.Valeur; });
            n = static_cast<std::size_t>(R.Largeur);
        }
        double v = Apres(Fils(e, f, rangs[0].Case), prof - 1);
        for (std::size_t i = 1; i < n; ++i)
            v = std::max(v, Apres(Fils(e, f, rangs[i].Case), prof - 1));
        return v;
    }

private:
    // A child by its value and the cell that leads to it.
    struct TRang {
        double Valeur;
        int Case;
    };

    static TEtatJeu Fils(const TEtatJeu& e, int f, int c) {
        TEtatJeu fils = e;
        Joue(fils, ndIndefini, f, c);
        return fils;
    }

    const TPoidsBlitz& Poids;
};

// The cells of the stopped die (a pass when `m` is empty), one turn deeper at each depth up to
// r.Profondeur. `sortie`, when given, receives each move's value at the last depth completed.
TResultatRecherche Racines(const TEtatJeu& e, std::uint64_t m, const TReglages& r,
                           const std::atomic<bool>& annule, std::vector<TValeurCoup>* sortie) {
    TResultatRecherche res;
    const int f = e.FaceDe;
    res.Face = f;
    TValeurCherchee s(r, annule);
    struct TRacine {
        int Case;
        TEtatJeu Fils;
        std::uint16_t Tri;
        double Valeur = 0;
        double Brute = 0; // without the noise
    };
    std::vector<TRacine> racines;
    for (std::uint64_t b = m; b; b &= b - 1) {
        const int c = std::countr_zero(b);
        TRacine x{c, e, TriDeCase(r.Graine, c)};
        Joue(x.Fils, ndIndefini, f, c);
        racines.push_back(x);
    }
    if (racines.empty()) {
        racines.push_back({-1, e, 0});
        Joue(racines.back().Fils, ndIndefini, f, -1);
    }
    res.Case = racines.front().Case;
    // Each depth is searched whole or not at all: a cut-off depth keeps the previous choice.
    for (int prof = 1; prof <= std::max(1, r.Profondeur); ++prof) {
        double meilleur = -Infini;
        std::uint16_t meilleurTri = 0;
        int choisie = -1;
        for (TRacine& x : racines) {
            x.Brute = s.Apres(x.Fils, prof - 1);
            x.Valeur = x.Brute + r.Bruit * static_cast<double>(x.Tri) / 65536.0;
            if (x.Valeur > meilleur + 1e-9 || (x.Valeur > meilleur - 1e-9 && x.Tri > meilleurTri)) {
                meilleur = x.Valeur;
                meilleurTri = x.Tri;
                choisie = x.Case;
            }
        }
        if (s.Arret && prof > 1)
            break;
        res.Case = choisie;
        res.Profondeur = prof;
        if (sortie) {
            sortie->clear();
            for (const TRacine& x : racines)
                sortie->push_back({f, x.Case, x.Brute});
        }
    }
    res.Positions = s.Positions;
    return res;
}

} // namespace

TResultatRecherche ChercheBlitzEvaluee(const TEtatJeu& e, const TReglages& r,
                                       const std::atomic<bool>& annule) {
    TResultatRecherche res;
    const std::uint64_t m = CasesDuTourBlitz(e, res);
    if (!m)
        return res;
    return Racines(e, m, r, annule, nullptr);
}

// The learned value already counts what both players have banked.
TValeursRacine ValeursBlitzEvaluee(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule) {
    TValeursRacine v;
    if (e.Finie() || e.FaceDe < 1 || e.FaceDe > NbFaces)
        return v;
    const TResultatRecherche res = Racines(e, CasesJouables(e, e.FaceDe), r, annule, &v.Coups);
    v.Profondeur = res.Profondeur;
    v.Positions = res.Positions;
    // Past two turns only the best answers are searched, unless r.Largeur is 0.
    v.Exacte = res.Profondeur >= ToursRestants(e) && (r.Largeur == 0 || res.Profondeur < 3);
    return v;
}
