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
