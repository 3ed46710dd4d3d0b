#include "ai/analysis_search.h"

#include <limits>

namespace {

// Ties between equal moves fall the same way in every review.
constexpr std::uint64_t GraineAnalyse = 1;

bool FinExacte(const TEtatJeu& e) {
    return NbTours - e.Tour + 1 <= ToursExactsBlitz;
}

} // namespace

TReglages ReglagesAnalyse(const TEtatJeu& e, const TBudgetAnalyse& b) {
    TReglages r;
    r.Graine = GraineAnalyse;
    r.Secondes = std::numeric_limits<double>::infinity();
    if (e.Mode == mjMaster) {
        r.Positions = b.PositionsMaster;
        // Beyond its horizon the review counts on the learned value, so that a position's value
        // does not swing with the depth its budget reaches from one turn to the next,
        // and takes its values from horizons where the same player is to move, so that a move's
        // value and that of the position it leaves, searched in the next row, agree.
        r.PoidsMaster = &PoidsMaster;
        r.HorizonPair = true;
    } else if (FinExacte(e)) {
        r.Profondeur = NbTours;
    } else {
        r.Profondeur = b.ProfondeurBlitz;
    }
    return r;
}

TValeursRacine ValeursAnalyse(const TEtatJeu& e, const std::atomic<bool>& annule, const TBudgetAnalyse& b) {
    const TReglages r = ReglagesAnalyse(e, b);
    if (e.Mode == mjMaster)
        return ValeursMaster(e, r, annule);
    return FinExacte(e) ? ValeursBlitz(e, r, annule) : ValeursBlitzEvaluee(e, r, annule);
}

TCoupAutomate MeilleurCoupAnalyse(const TEtatJeu& e, const std::atomic<bool>& annule,
                                  const TBudgetAnalyse& b) {
    const TEtatJeu ouverture = AvantLeChoix(e);
    if (ouverture.Finie() || ouverture.Trait == jIndefini)
        return {};
    const bool faceConnue = e.Mode == mjBlitz || e.De != ndIndefini;
    if (faceConnue && (e.FaceDe < 1 || e.FaceDe > NbFaces))
        return {};
    const TValeursRacine v = ValeursAnalyse(ouverture, annule, b);
    if (annule.load())
        return {};
    const TValeurCoup* meilleur = nullptr;
    for (const TValeurCoup& k : v.Coups)
        if ((!faceConnue || k.Face == e.FaceDe) && (!meilleur || k.Valeur > meilleur->Valeur))
            meilleur = &k;
    return meilleur ? CoupAutomate(e, meilleur->Face, meilleur->Case) : TCoupAutomate{};
}
