// Captures on the grid of dice, and the lists that carry the captured dice.
#include "game/base.h"
#include "game/rules.h"

#include <cassert>

TListeDes::TListeDes(TNumDe PrmNumDe) : NumDe(PrmNumDe) {
    assert(PrmNumDe != ndIndefini);
}

// Walks to the tail on each call, so the list keeps the order in which dice were added and adding
// the n-th die takes n steps.
void TListeDes::AjouteDe(TNumDe NvNumDe) {
    TListeDes* dernier = this;
    while (dernier->Svt)
        dernier = dernier->Svt.get();
    dernier->Svt = std::make_unique<TListeDes>(NvNumDe);
}

// Counts by recursion down the list: a node adds 1 when Id is jIndefini, so that every die counts,
// or when its die's Jr equals Id. Three nodes with owners jGauche, jDroite and jGauche give 2 for
// jGauche and 3 for jIndefini.
int TListeDes::Des(const TDes& d, TIdJoueur Id) const {
    const int ici = (Id == jIndefini || d[NumDe]->Jr == Id) ? 1 : 0;
    return ici + (Svt ? Svt->Des(d, Id) : 0);
}

// Weighed for JrCrt; Id plays no part.
int TListeDes::Score(const TDes& d, TIdJoueur JrCrt, TIdJoueur Id) const {
    const TDe& de = *d[NumDe];
    const int ici = PoidsCapture(de.FFace, de.Jr == JrCrt);
    return ici + (Svt ? Svt->Score(d, JrCrt, Id) : 0);
}

bool TPartie::CaptureDes(TNumDe NumDe, TCoordonnee x, TCoordonnee y, std::unique_ptr<TListeDes>& ListeDes,
                         bool bCapturer) {
    assert(NumDe != ndIndefini && DansGrille(x, y));
    bool Result = false;
    ParcourtCaptures(
        x, y, Des[NumDe]->FFace, [this](int cx, int cy) { return FaceCase(cx, cy); },
        [&](int cx, int cy) {
            // The die is read from the grid before CaptureDe empties that cell.
            const TNumDe c = Gr[cx][cy];
            Result = true;
            if (bCapturer)
                CaptureDe(c);
            // ListeDes may already hold dice from an earlier call; new ones are appended after
            // them, and the list is created only on the first die found.
            if (!ListeDes)
                ListeDes = std::make_unique<TListeDes>(c);
            else
                ListeDes->AjouteDe(c);
        });
    return Result;
}
