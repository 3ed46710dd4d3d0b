// Mode Blitz, exactly: expectimax over the faces still to be rolled, with iterative deepening.
//
// In Blitz the face of every die to come is left to chance, so a reply cannot be assumed: each
// turn ahead is the mean over its six faces of the best cell for that face. There is nothing
// to prune between chance nodes and no bound to share, so the tree is walked whole; that is
// affordable one reply ahead (Confirmé) and over the last few turns (Expert, to the end).
#include "ai/melange.h"
#include "ai/recherche.h"
#include "ai/search_common.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

using namespace recherche;

class TExpectimax : public TBudget {
public:
    using TBudget::TBudget;

    // The player to move holds a die showing f.
    double ValeurDe(const TEtatJeu& e, int f, int prof) {
        const TIdJoueur j = e.Trait;
        const std::uint64_t m = CasesJouables(e, f);
        if (prof <= 1) {
            int meilleur = GainPasse;
            if (m) {
                meilleur = -Infini;
                for (std::uint64_t b = m; b; b &= b - 1) {
                    ++Positions;
                    meilleur = std::max(meilleur, GainImmediat(e, f, std::countr_zero(b), j));
                }
            }
            return MargeSuites(e, j) + meilleur;
        }
        ++Positions;
        if (Arrete())
            return 0;
        if (!m) {
            TEtatJeu fils = e;
            Joue(fils, ndIndefini, f, -1);
            return GainPasse - Hasard(fils, prof - 1);
        }
        double meilleur = -Infini;
        for (std::uint64_t b = m; b; b &= b - 1) {
            TEtatJeu fils = e;
            const TResultatCoup r = Joue(fils, ndIndefini, f, std::countr_zero(b));
            meilleur = std::max(meilleur, r.Points - Hasard(fils, prof - 1));
            if (Arret)
                return 0;
        }
        return meilleur;
    }

    // The die of the player to move is still to be rolled.
    double Hasard(const TEtatJeu& e, int prof) {
        if (e.Finie() || prof <= 0)
            return MargeSuites(e, e.Trait);
        double s = 0;
        for (int f = 1; f <= NbFaces; ++f)
            s += ValeurDe(e, f, prof);
        return s / NbFaces;
    }
};

// The cells of the stopped die (a pass when `m` is empty), deepened as far as r allows.
// `sortie`, when given, receives each move's value at the last depth completed, relative to
// what the player to move has banked.
TResultatRecherche Racines(const TEtatJeu& e, std::uint64_t m, const TReglages& r,
                           const std::atomic<bool>& annule, std::vector<TValeurCoup>* sortie) {
    TResultatRecherche res;
    const int f = e.FaceDe;
    res.Face = f;
    TExpectimax s(r, annule);
    TCoup coups[NbCases];
    int n = 0;
    for (std::uint64_t b = m; b; b &= b - 1) {
        const int c = std::countr_zero(b);
        coups[n++] = {static_cast<std::int8_t>(f), static_cast<std::int8_t>(c),
                      static_cast<std::int16_t>(GainImmediat(e, f, c, e.Trait)), TriDeCase(r.Graine, c)};
    }
    if (n == 0)
        coups[n++] = {static_cast<std::int8_t>(f), -1, static_cast<std::int16_t>(GainPasse), 0};
    Ordonne(coups, n);
    res.Case = coups[0].Case;
    const auto garde = [&](const double* v) {
        sortie->clear();
        for (int i = 0; i < n; ++i)
            sortie->push_back({f, coups[i].Case, v[i]});
    };
    // One turn ahead the immediate gain is the value: what stands when no deeper depth completes.
    double bruts[NbCases];
    if (sortie) {
        for (int i = 0; i < n; ++i)
            bruts[i] = coups[i].Gain + MargeSuites(e, e.Trait);
        garde(bruts);
    }
    const int restants = ToursRestants(e);
    const int profMax = std::min(r.Profondeur, restants);
    // Even depths end on the opponent's reply, which keeps the search from counting on a
    // last move of its own that he would answer; an odd depth only to reach the end.
    std::vector<int> profondeurs;
    for (int p = 2; p <= profMax; p += 2)
        profondeurs.push_back(p);
    if (profMax == restants && profMax % 2 == 1 && profMax > 1)
        profondeurs.push_back(profMax);
    double valeurs[NbCases];
    for (const int prof : profondeurs) {
        double meilleur = -Infini;
        int choisi = -1;
        for (int i = 0; i < n; ++i) {
            TEtatJeu fils = e;
            const TResultatCoup rc = Joue(fils, ndIndefini, f, coups[i].Case);
            bruts[i] = (coups[i].Case < 0 ? GainPasse : rc.Points) - s.Hasard(fils, prof - 1);
            valeurs[i] = bruts[i];
            if (r.Bruit > 0)
                valeurs[i] += r.Bruit * static_cast<double>(coups[i].Tri) / 65536.0;
            if (s.Arret)
                break;
            if (valeurs[i] > meilleur + 1e-9) {
                meilleur = valeurs[i];
                choisi = coups[i].Case;
            }
        }
        // Without alpha-beta a partial iteration says nothing about the moves left out.
        if (s.Arret)
            break;
        if (sortie)
            garde(bruts);
        res.Case = choisi;
        res.Profondeur = prof;
        res.Exacte = prof == restants;
        // The next depth visits the cells best first, so that its ties go to the cell that
        // led at this one.
        int ordre[NbCases];
        for (int i = 0; i < n; ++i)
            ordre[i] = i;
        std::stable_sort(ordre, ordre + n, [&](int a, int b) { return valeurs[a] > valeurs[b]; });
        TCoup tries[NbCases];
        for (int i = 0; i < n; ++i)
            tries[i] = coups[ordre[i]];
        std::copy(tries, tries + n, coups);
    }
    if (profMax <= 1)
        res.Profondeur = 1;
    res.Positions = s.Positions;
    return res;
}

} // namespace

TResultatRecherche ChercheBlitz(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule) {
    TResultatRecherche res;
    const std::uint64_t m = CasesDuTourBlitz(e, res);
    if (!m)
        return res;
    return Racines(e, m, r, annule, nullptr);
}

TValeursRacine ValeursBlitz(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule) {
    TValeursRacine v;
    if (e.Finie() || e.FaceDe < 1 || e.FaceDe > NbFaces)
        return v;
    const TResultatRecherche res = Racines(e, CasesJouables(e, e.FaceDe), r, annule, &v.Coups);
    for (TValeurCoup& k : v.Coups)
        k.Valeur += MargeBanquee(e);
    v.Profondeur = std::max(1, res.Profondeur);
    v.Positions = res.Positions;
    v.Exacte = v.Profondeur == ToursRestants(e);
    return v;
}
