// The reference's choice of search, copied from the Expert level's so that it keeps choosing as
// that level did: the same open-turn test, the same answer to a cancellation, the same budgets.
#include "tools/arena/reference.h"

#include "ai/melange.h"
#include "ai/moves.h"

namespace {

// The Expert level's generator, for its tie-breaks when cancelled.
class TAlea {
public:
    explicit TAlea(std::uint64_t graine) : Etat(graine) {}
    std::uint64_t Suivant() { return MelangeSuivant(Etat); }
    int Entier(int n) { return static_cast<int>(Suivant() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t Etat;
};

bool TourBlitzOuvert(const TEtatJeu& e) {
    return !e.Finie() && e.Trait != jIndefini && e.De != ndIndefini && e.FaceDe >= 1 && e.FaceDe <= NbFaces;
}

// The cell of greatest immediate gain, ties broken at random in the order of the moves.
int MeilleurGain(const TEtatJeu& e, std::uint64_t graine) {
    TAlea a(graine);
    double meilleur = -1e18;
    int choisie = -1;
    int ex = 0;
    PourChaqueCoup(e, [&](int f, int c) {
        const double v = c < 0 ? GainPasse : GainImmediat(e, f, c, e.Trait);
        if (v > meilleur + 1e-9) {
            meilleur = v;
            choisie = c;
            ex = 1;
        } else if (v > meilleur - 1e-9 && a.Entier(++ex) == 0) {
            choisie = c;
        }
    });
    return choisie;
}

} // namespace

TCoupAutomate CoupReference(const TEtatJeu& e, std::uint64_t graine, const std::atomic<bool>& annule) {
    if (e.Mode == mjMaster)
        return ChoisitCoup(e, nvExpert, graine, annule);
    if (!TourBlitzOuvert(e))
        return {};
    if (annule.load())
        return CoupAutomate(e, e.FaceDe, MeilleurGain(e, graine));
    TResultatRecherche res;
    if (NbTours - e.Tour + 1 <= ToursExactsReference) {
        TReglages r;
        r.Graine = graine;
        r.Secondes = 0.9;
        r.Profondeur = NbTours;
        res = ChercheBlitz(e, r, annule);
    } else {
        TReglagesReference r;
        r.Graine = graine;
        res = SimuleReference(e, r, annule);
    }
    return CoupAutomate(e, e.FaceDe, res.Case);
}
