/*
 * Turns a move into a record and plays a recorded move back on a game. CoupDuTour reads the
 * current die and its face, and stores -1 for a cell outside the grid, which marks a pass.
 * RejoueCoup takes the same steps as a live turn: StoppeDe in Blitz, or PrendDe then
 * MarqueCasesJouables in Master, then PasseTour or PlaceDe.
 */
#include "game/record.h"

#include "game/turn.h"

TCoupJoue CoupDuTour(const TPartie& p, int x, int y, bool personne) {
    TCoupJoue c;
    c.De = p.DeCrt;
    c.Face = p.DeCrt != ndIndefini ? p.Des[p.DeCrt]->FFace : 0;
    c.x = static_cast<std::int8_t>(DansGrille(x, y) ? x : -1);
    c.y = static_cast<std::int8_t>(DansGrille(x, y) ? y : -1);
    c.Personne = personne;
    return c;
}

bool RejoueCoup(TPartie& p, const TCoupJoue& coup) {
    if (p.PhCrt != phLanceDes || coup.Face < 1 || coup.Face > NbFaces)
        return false;
    int ouvertes = 0;
    if (p.FMode == mjBlitz) {
        if (coup.De != p.DeCrt)
            return false;
        p.Des[p.DeCrt]->Change(coup.Face);
        ouvertes = StoppeDe(p);
    } else {
        if (!PrendDe(p, coup.De) || p.Des[coup.De]->FFace != coup.Face)
            return false;
        ouvertes = p.MarqueCasesJouables();
    }
    // A pass is refused while any cell is open, and a placement needs a marked cell, so a record
    // that breaks the rules fails.
    if (coup.Passe()) {
        if (ouvertes > 0)
            return false;
        PasseTour(p);
        return true;
    }
    if (ouvertes == 0 || !p.Jouable[coup.x][coup.y])
        return false;
    PlaceDe(p, static_cast<TCoordonnee>(coup.x), static_cast<TCoordonnee>(coup.y));
    return true;
}
