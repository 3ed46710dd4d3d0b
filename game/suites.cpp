// Suites: full rows and columns, recorded for the player whose die filled them.
#include "game/base.h"
#include "game/rules.h"

#include <cassert>

TSuiteDes::TSuiteDes(TOrientation o, TCoordonnee Pos) : o(o), Pos(Pos) {
    Initialise();
}

void TSuiteDes::Initialise() {
    x = -1;
    y = -1;
    Jr = jIndefini;
    Propre = false;
}

void TSuiteDes::Affecte(TIdJoueur Jr, TCoordonnee x, TCoordonnee y, bool Propre) {
    this->Jr = Jr;
    this->x = x;
    this->y = y;
    this->Propre = Propre;
}

// A horizontal suite is row y, so i runs along the columns; a vertical one is column x.
TNumDe TSuiteDes::Case(const TGrille& Gr, int i) const {
    return o == oHorizontale ? Gr[i][y] : Gr[x][i];
}

// A suite stands only once it has been assigned and while every cell of its line holds a die, so a
// capture that empties a cell makes it score 0.
bool TSuiteDes::ExisteTjrs(const TGrille& Gr) const {
    if (Jr == jIndefini)
        return false;
    for (int i = 0; i < TailleGrille; ++i)
        if (Case(Gr, i) == ndIndefini)
            return false;
    return true;
}

int TSuiteDes::Score(const TGrille& Gr, const TDes& Des) const {
    if (!ExisteTjrs(Gr))
        return 0;
    // The skipped index is the forming die's place along the line. For example, faces 1 to 6
    // formed by the 3 at index 2 give 1+2+4+5+6 = 18, or 36 when all six dice are the creator's.
    return PointsDeSuite([&](int i) { return int{Des[Case(Gr, i)]->FFace}; }, o == oHorizontale ? x : y,
                         Propre);
}

// The row and the column through (x, y) may both fill at once and are then both recorded, each
// overwriting its line's previous record.
bool TPartie::SuiteCree(TCoordonnee x, TCoordonnee y) {
    assert(DansGrille(x, y) && Gr[x][y] != ndIndefini);
    const TIdJoueur j = Des[Gr[x][y]]->Jr;
    bool Result = false;
    for (auto o : {oHorizontale, oVerticale}) {
        bool pleine = true;
        bool Propre = true;
        for (int i = 0; i < TailleGrille && pleine; ++i) {
            const TNumDe d = o == oHorizontale ? Gr[i][y] : Gr[x][i];
            pleine = d != ndIndefini;
            // Checking pleine first keeps ndIndefini from indexing Des.
            Propre = Propre && pleine && Des[d]->Jr == j;
        }
        if (!pleine)
            continue;
        Suites[o][o == oHorizontale ? y : x]->Affecte(j, x, y, Propre);
        Result = true;
    }
    return Result;
}

// Whether a die here would fill a line, before the captures it would make.
bool TPartie::CreeSuite(TCoordonnee x, TCoordonnee y) const {
    assert(DansGrille(x, y));
    bool ligne = true;
    bool colonne = true;
    for (int i = 0; i < TailleGrille; ++i) {
        // The cell (x, y) itself is skipped, so this can be asked before the die is placed.
        if (i != x && Gr[i][y] == ndIndefini)
            ligne = false;
        if (i != y && Gr[x][i] == ndIndefini)
            colonne = false;
    }
    return ligne || colonne;
}

// At a crossing of two standing suites the row's creator wins: no record carries the turn
// of its formation.
TIdJoueur TPartie::CreateurSuite(TCoordonnee x, TCoordonnee y) const {
    assert(DansGrille(x, y));
    const TSuiteDes& v = *Suites[oVerticale][x];
    const TSuiteDes& h = *Suites[oHorizontale][y];
    const TIdJoueur jV = v.ExisteTjrs(Gr) ? v.Jr : jIndefini;
    const TIdJoueur jH = h.ExisteTjrs(Gr) ? h.Jr : jIndefini;
    // When both suites stand, a tie in Tr goes to the row.
    if (jH != jIndefini && jV != jIndefini)
        return v.Tr > h.Tr ? jV : jH;
    return jH != jIndefini ? jH : jV;
}
