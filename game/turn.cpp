// The steps of a turn over TPartie's operations, in the order the turn controller takes them.
#include "game/turn.h"

#include <cassert>

namespace {

[[maybe_unused]] bool AucuneMarque(const TPartie& p) {
    for (const auto& colonne : p.Jouable)
        for (const bool marque : colonne)
            if (marque)
                return false;
    return true;
}

} // namespace

// The die only changes state here, without a turn stamp: it left the waiting dice with the turn
// and is stamped when it is placed or passed.
bool PrendDe(TPartie& p, TNumDe NumDe) {
    if (p.FMode != mjMaster || p.PhCrt != phLanceDes || NumDe == ndIndefini || NumDe > NbDes)
        return false;
    TDe& de = *p.Des[NumDe];
    if (de.Jr != p.JrCrt || de.Etat != edEnAttente)
        return false;
    p.DeCrt = NumDe;
    de.Etat = edLance;
    p.PhCrt = phPoseDe;
    return true;
}

int StoppeDe(TPartie& p) {
    assert(p.FMode == mjBlitz && p.PhCrt == phLanceDes && p.DeCrt != ndIndefini);
    const int n = p.MarqueCasesJouables();
    if (n > 0)
        p.PhaseSuivante();
    return n;
}

TResultatPose PlaceDe(TPartie& p, TCoordonnee x, TCoordonnee y) {
    const TNumDe d = p.DeCrt;
    assert(p.PhCrt == phPoseDe && d != ndIndefini && p.Des[d]->Etat == edLance && p.EstJouable(d, x, y));
    TResultatPose r;
    p.PoseDe(d, x, y);
    r.Capture = p.CaptureDes(d, x, y, r.Prises, true);
    r.Suite = p.SuiteCree(x, y);
    p.PhaseSuivante();
    return r;
}

// From the roll in Blitz or from the placement in Master, two phases on reach the result.
void PasseTour(TPartie& p) {
    assert(p.DeCrt != ndIndefini && (p.PhCrt == phLanceDes || p.PhCrt == phPoseDe) && AucuneMarque(p));
    p.PasseDe(p.DeCrt);
    p.PhaseSuivante();
    p.PhaseSuivante();
}

std::unique_ptr<TListeDes> PrisesPrevues(TPartie& p, TCoordonnee x, TCoordonnee y) {
    std::unique_ptr<TListeDes> prises;
    p.CaptureDes(p.DeCrt, x, y, prises, false);
    return prises;
}
