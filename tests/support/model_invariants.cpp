// Each rule is a named check that describes its first fault; the checker runs them in order.
#include "tests/support/model_invariants.h"

#include <array>
#include <sstream>

namespace {

// Streams every argument into one buffer through a fold expression, so a message can mix text and
// numbers in any order.
template <typename... T> std::string Texte(const T&... morceaux) {
    std::ostringstream s;
    (s << ... << morceaux);
    return s.str();
}

// Taking the value as int is what does the printing: an enumeration or one-byte field converts on
// the call, so operator<< sees an int rather than a character.
int Num(int v) {
    return v; // prints enumerations and bytes as numbers
}

// The die on cell i of line Pos with orientation o.
TNumDe SurLigne(const TPartie& p, int o, int Pos, int i) {
    // A horizontal line indexes Gr[i][Pos], so Pos is the row y and i walks the columns x; a
    // vertical line fixes x = Pos and walks y.
    return o == oHorizontale ? p.Gr[i][Pos] : p.Gr[Pos][i];
}

bool DeRoule(const TPartie& p) {
    // A die rolls while it is being placed in either mode, and already during the roll phase in
    // Blitz; a Master roll phase has no die yet.
    return p.PhCrt == phPoseDe || (p.PhCrt == phLanceDes && p.FMode == mjBlitz);
}

// Reports the first line, rows before columns, on which some face is counted a second time; empty
// cells are skipped.
std::string FacesUniques(const TPartie& p) {
    for (int o : {oHorizontale, oVerticale})
        for (int Pos = 0; Pos < TailleGrille; ++Pos) {
            // One slot per face value so the face indexes it directly, reset for each line.
            std::array<int, NbFaces + 1> vues{};
            for (int i = 0; i < TailleGrille; ++i)
                if (const TNumDe d = SurLigne(p, o, Pos, i); d != ndIndefini && ++vues[p.Des[d]->FFace] == 2)
                    return Texte(o == oHorizontale ? "row " : "column ", Pos, " shows face ",
                                 Num(p.Des[d]->FFace), " twice");
        }
    return "";
}

// Checks both directions: every occupied cell against the die it names, then every die against the
// cell it claims.
std::string GrilleEtDes(const TPartie& p) {
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y)
            if (const TNumDe n = p.Gr[x][y]; n != ndIndefini) {
                const TDe& d = *p.Des[n];
                // A die found on the board must be in state edPose and record exactly the cell it
                // was found on.
                if (d.Etat != edPose || d.x != x || d.y != y)
                    return Texte("die ", Num(n), " lies on (", x, ", ", y, ") in state ", Num(d.Etat),
                                 " at (", d.x, ", ", d.y, ")");
            }
    // Dice are indexed by number from ndG01 to NbDes inclusive.
    for (int n = ndG01; n <= NbDes; ++n) {
        const TDe& d = *p.Des[n];
        // Any state value beyond edCapture is treated as no state at all.
        if (d.Etat > edCapture)
            return Texte("die ", n, " is in no state");
        if (d.FFace < 1 || d.FFace > NbFaces)
            return Texte("die ", n, " shows face ", Num(d.FFace));
        if (d.Tour > p.TrCrt)
            return Texte("die ", n, " changed at turn ", Num(d.Tour), " of ", Num(p.TrCrt));
        // A placed die must be found on its own cell, matched by Id; a die in any other state must
        // hold (-1, -1), so a captured die left at (2, 3) fails here.
        const bool surSaCase = DansGrille(d.x, d.y) && p.Gr[d.x][d.y] == d.Id;
        if (d.Etat == edPose ? !surSaCase : d.x != -1 || d.y != -1)
            return Texte("die ", n, " in state ", Num(d.Etat), " at (", d.x, ", ", d.y, ")");
    }
    return "";
}

// The player a die's points go to: its owner until it is passed or captured.
std::string Credits(const TPartie& p) {
    for (int n = ndG01; n <= NbDes; ++n) {
        const TDe& d = *p.Des[n];
        // A passed die is credited to its owner's opponent, a captured die to either real player,
        // and a die in any other state to its owner.
        const bool juste = d.Etat == edNonJoue   ? d.Vq == Adversaire[d.Jr]
                           : d.Etat == edCapture ? d.Vq == jGauche || d.Vq == jDroite
                                                 : d.Vq == d.Jr;
        if (!juste)
            return Texte("die ", n, " in state ", Num(d.Etat), " is credited to player ", Num(d.Vq));
    }
    return "";
}

// Exactly the die of the turn rolls, from its roll or its choice to its placement.
std::string DeDuTour(const TPartie& p) {
    if (p.TrCrt > NbTours)
        return Texte("turn ", Num(p.TrCrt));
    // Only the die in hand may be in state edLance, and only while DeRoule holds.
    for (int n = ndG01; n <= NbDes; ++n)
        if (p.Des[n]->Etat == edLance && (n != p.DeCrt || !DeRoule(p)))
            return Texte("die ", n, " rolls in phase ", Num(p.PhCrt), " with die ", Num(p.DeCrt), " in hand");
    // Before the game and in a Master roll phase, no die may be in hand.
    const bool sansDe = p.PhCrt == phIndefinie || (p.PhCrt == phLanceDes && p.FMode == mjMaster);
    if (sansDe)
        return p.DeCrt == ndIndefini ? "" : Texte("die ", Num(p.DeCrt), " in hand in phase ", Num(p.PhCrt));
    // The range test comes before Des is indexed with DeCrt.
    if (p.DeCrt == ndIndefini || p.DeCrt > NbDes)
        return Texte("no die in hand in phase ", Num(p.PhCrt));
    const TDe& d = *p.Des[p.DeCrt];
    if (d.Jr != p.JrCrt)
        return Texte("die ", Num(p.DeCrt), " of player ", Num(d.Jr), " in the hand of player ", Num(p.JrCrt));
    // While it rolls, the die in hand must be edLance; in any other phase it must already be
    // placed or passed.
    if (DeRoule(p) ? d.Etat != edLance : d.Etat != edPose && d.Etat != edNonJoue)
        return Texte("die ", Num(p.DeCrt), " in state ", Num(d.Etat), " in phase ", Num(p.PhCrt));
    return "";
}

// The marks describe the die being placed, and only while it is.
std::string Marques(const TPartie& p) {
    // Cells are marked only during placement, and only with a die in hand.
    const bool placement = p.PhCrt == phPoseDe && p.DeCrt != ndIndefini;
    int marquees = 0;
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y) {
            // The expected mark comes from Permise, not from the model's own marking, so the two
            // computations are compared.
            const bool attendue = placement && Permise(p, p.Des[p.DeCrt]->FFace, x, y);
            if (p.Jouable[x][y] != attendue)
                return Texte("cell (", x, ", ", y, ") marked ", p.Jouable[x][y], " in phase ", Num(p.PhCrt));
            // A preview is never negative, and it is zero on every unmarked cell.
            if (p.Scores[x][y] < 0 || (!attendue && p.Scores[x][y] != 0))
                return Texte("cell (", x, ", ", y, ") previews ", p.Scores[x][y], " points");
            marquees += attendue;
        }
    // By this rule, a placement phase is only valid with at least one open cell.
    if (placement && marquees == 0)
        return "a die to place and no cell open to it";
    return "";
}

std::string Compteurs(const TPartie& p) {
    // The jIndefini row of every counter must stay zero.
    for (int c = cDRAJ; c <= cSP; ++c)
        if (p.Compte(jIndefini, static_cast<TCompteur>(c)) != 0)
            return Texte("nobody counts ", p.Compte(jIndefini, static_cast<TCompteur>(c)), " in counter ", c);
    for (const TIdJoueur j : {jGauche, jDroite}) {
        // Since n[c] indexes this array by counter, cDRAJ, cDC and cDNJ must be 0, 1 and 2, in the
        // order given here.
        std::array<int, 3> n{}; // waiting, captured by j, passed by the opponent
        for (int k = ndG01; k <= NbDes; ++k) {
            const TDe& d = *p.Des[k];
            n[0] += d.Jr == j && d.Etat == edEnAttente;
            n[1] += d.Vq == j && d.Etat == edCapture;
            n[2] += d.Jr == Adversaire[j] && d.Etat == edNonJoue;
        }
        for (const TCompteur c : {cDRAJ, cDC, cDNJ})
            if (p.Compte(j, c) != n[c])
                return Texte("player ", Num(j), " counts ", p.Compte(j, c), " in counter ", Num(c), ", not ",
                             n[c]);
    }
    return "";
}

// A full line is a standing suite of the player whose die filled it last, clean when all its
// dice are his; a broken one stands no more and scores nothing.
std::string Suites(const TPartie& p) {
    // Counts full lines by owner and cleanness, to compare with the cSM and cSP counters at the
    // end.
    std::array<std::array<int, 2>, 3> debout{}; // [player][clean]
    for (int o : {oHorizontale, oVerticale})
        for (int Pos = 0; Pos < TailleGrille; ++Pos) {
            const TSuiteDes& s = *p.Suites[o][Pos];
            const auto faute = [&](const char* quoi) {
                return Texte(o == oHorizontale ? "row " : "column ", Pos, ": ", quoi);
            };
            // A suite record must keep Tr at zero.
            if (s.Tr != 0)
                return faute("its record carries a turn");
            const bool pleine = LignePleine(p, o, Pos);
            // A suite stands exactly when its line is full.
            if (s.ExisteTjrs(p.Gr) != pleine)
                return faute(pleine ? "full and no suite stands" : "a suite stands on a broken line");
            if (!pleine) {
                if (s.Score(p.Gr, p.Des) != 0)
                    return faute("a broken suite scores");
                continue;
            }
            // The start cell must lie on the line itself: for a row, s.y equals Pos.
            if (!DansGrille(s.x, s.y) || (o == oHorizontale ? s.y : s.x) != Pos)
                return faute("its record starts off the line");
            // The die on the start cell is taken as the one that filled the line, so its owner
            // must be the suite's player.
            const TNumDe forme = p.Gr[s.x][s.y];
            if (s.Jr != p.Des[forme]->Jr)
                return faute("credited to a player whose die did not fill it");
            bool propre = true;
            int autres = 0;
            // The filling die's face is left out of the score: if the other faces sum to 7, the
            // suite scores 14 when clean and 7 when mixed.
            for (int i = 0; i < TailleGrille; ++i) {
                const TNumDe d = SurLigne(p, o, Pos, i);
                propre = propre && p.Des[d]->Jr == s.Jr;
                if (d != forme)
                    autres += p.Des[d]->FFace;
            }
            if (s.Propre != propre)
                return faute(propre ? "clean and not recorded so" : "recorded clean and not");
            if (s.Score(p.Gr, p.Des) != autres * (propre ? 2 : 1))
                return faute("scores other than the faces it holds");
            ++debout[s.Jr][propre];
        }
    // When both lines through a cell stand, the row's suite gives the cell's creator rather than
    // the column's.
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y) {
            const TSuiteDes& h = *p.Suites[oHorizontale][y];
            const TSuiteDes& v = *p.Suites[oVerticale][x];
            const TIdJoueur createur = h.ExisteTjrs(p.Gr) ? h.Jr : v.ExisteTjrs(p.Gr) ? v.Jr : jIndefini;
            if (p.CreateurSuite(static_cast<TCoordonnee>(x), static_cast<TCoordonnee>(y)) != createur)
                return Texte("cell (", x, ", ", y, ") shows the suite of the wrong player");
        }
    for (const TIdJoueur j : {jGauche, jDroite})
        if (p.Compte(j, cSM) != debout[j][0] || p.Compte(j, cSP) != debout[j][1])
            return Texte("player ", Num(j), " counts ", p.Compte(j, cSM), " and ", p.Compte(j, cSP),
                         " suites, not ", debout[j][0], " and ", debout[j][1]);
    return "";
}

// Each total is its parts, recomputed from the dice and the standing lines.
std::string Totaux(const TPartie& p) {
    for (const TIdJoueur j : {jGauche, jDroite}) {
        std::array<int, cSP + 1> attendu{};
        for (int k = ndG01; k <= NbDes; ++k) {
            const TDe& d = *p.Des[k];
            if (d.Etat == edCapture && d.Vq == j)
                attendu[cDC] += d.FFace * (d.Jr == j ? 1 : 2);
            // Each die the opponent passed counts one point.
            attendu[cDNJ] += d.Etat == edNonJoue && d.Jr == Adversaire[j];
        }
        for (int o : {oHorizontale, oVerticale})
            for (int Pos = 0; Pos < TailleGrille; ++Pos) {
                const TSuiteDes& s = *p.Suites[o][Pos];
                // Only full lines credited to j score.
                if (s.Jr != j || !LignePleine(p, o, Pos))
                    continue;
                int autres = 0;
                // Skips the start cell along the line: for a row, column s.x.
                for (int i = 0; i < TailleGrille; ++i)
                    if (i != (o == oHorizontale ? s.x : s.y))
                        autres += p.Des[SurLigne(p, o, Pos, i)]->FFace;
                // If the other faces sum to 9, a clean suite adds 18 to cSP and a mixed one adds 9
                // to cSM.
                attendu[s.Propre ? cSP : cSM] += s.Propre ? 2 * autres : autres;
            }
        // Nothing ever adds to attendu[cDRAJ], so that score must be zero.
        int total = 0;
        for (int c = cDRAJ; c <= cSP; ++c) {
            if (p.Score(j, static_cast<TCompteur>(c)) != attendu[c])
                return Texte("player ", Num(j), " scores ", p.Score(j, static_cast<TCompteur>(c)),
                             " in counter ", c, ", his dice ", attendu[c]);
            total += attendu[c];
        }
        if (p.Score(j) != total)
            return Texte("player ", Num(j), " totals ", p.Score(j), ", his parts ", total);
    }
    return "";
}

// Turn after turn, the players alternate from the left one and each turn takes one die, in
// number order in mode Blitz.
std::string SuiteDesTours(const TPartie& p) {
    // Counts, per owner, the dice that are no longer waiting.
    int pris[3] = {};
    for (int n = ndG01; n <= NbDes; ++n) {
        const TDe& d = *p.Des[n];
        if (d.Etat == edEnAttente)
            continue;
        ++pris[d.Jr];
        // In Blitz, die n can only be taken from turn n on.
        if (p.FMode == mjBlitz && n > p.TrCrt)
            return Texte("die ", n, " taken by turn ", Num(p.TrCrt));
    }
    // A game with no phase must not have begun: turn 0 and no die taken.
    if (p.PhCrt == phIndefinie)
        return p.TrCrt == 0 && pris[jGauche] + pris[jDroite] == 0 ? "" : "a game without a phase has moved";
    // Odd turns belong to the left player and even turns to the right one.
    if (p.JrCrt != (p.TrCrt % 2 == 1 ? jGauche : jDroite))
        return Texte("player ", Num(p.JrCrt), " at turn ", Num(p.TrCrt));
    if (p.FMode == mjBlitz && p.DeCrt != p.TrCrt)
        return Texte("die ", Num(p.DeCrt), " imposed at turn ", Num(p.TrCrt));
    for (const TIdJoueur j : {jGauche, jDroite}) {
        // At turn 5 the left player has had 3 turns and the right one 2.
        const int tours = j == jGauche ? (p.TrCrt + 1) / 2 : p.TrCrt / 2;
        // When the player to move has no die yet, as in a Master roll phase, his current turn has
        // taken nothing: at turn 5 before the choice, left has taken 2.
        const int attendus = tours - (j == p.JrCrt && p.DeCrt == ndIndefini ? 1 : 0);
        if (pris[j] != attendus)
            return Texte("player ", Num(j), " took ", pris[j], " dice by turn ", Num(p.TrCrt));
    }
    return "";
}

using TVerification = std::string (*)(const TPartie&);

// The order matters because the first fault found is the one reported; SuiteDesTours is left out
// and run only by ViolationModele.
constexpr std::array<TVerification, 8> Regles{FacesUniques, GrilleEtDes, Credits, DeDuTour,
                                              Marques,      Compteurs,   Suites,  Totaux};

} // namespace

bool LignePleine(const TPartie& p, int o, int Pos) {
    for (int i = 0; i < TailleGrille; ++i)
        if (SurLigne(p, o, Pos, i) == ndIndefini)
            return false;
    return true;
}

// The placement rule written out again: an empty cell whose row and column lack the face.
bool Permise(const TPartie& p, int face, int x, int y) {
    // An occupied cell is never permitted.
    if (p.Gr[x][y] != ndIndefini)
        return false;
    // Each step checks row y through Gr[i][y] and column x through Gr[x][i], so one loop covers
    // both lines.
    for (int i = 0; i < TailleGrille; ++i)
        for (const TNumDe d : {p.Gr[i][y], p.Gr[x][i]})
            if (d != ndIndefini && p.Des[d]->FFace == face)
                return false;
    return true;
}

std::string ViolationModele(const TPartie& p, TOrigine origine) {
    for (const TVerification regle : Regles)
        if (std::string faute = regle(p); !faute.empty())
            return faute;
    // Boards built by hand skip the check of turn order, since their dice were not taken one per
    // turn.
    return origine == TOrigine::ToursJoues ? SuiteDesTours(p) : "";
}
