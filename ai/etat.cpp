// The rules of the game on the compact state: the kernels of game/rules.h read the faces from
// the array of cells and the per-line face sets, and take whole lines as bitboards.
#include "ai/etat.h"

#include "ai/melange.h"

#include <bit>
#include <cassert>

namespace {

// All cells as one bitboard; CasesJouables takes the empty cells from it.
constexpr std::uint64_t Tout = (std::uint64_t{1} << NbCases) - 1;

// Random keys for the position key: a die of a player showing a face on a cell, a die
// still waiting, and the cell of a line from which its standing suite was formed (the
// board itself tells its owner and whether it is clean).
struct TCles {
    // Case[c][f][j] enters Cle through PoseFace and leaves it through RetireFace, so Cle follows
    // the dice on the board.
    std::array<std::array<std::array<std::uint64_t, 3>, NbFaces + 1>, NbCases> Case{};
    std::array<std::uint64_t, NbDes + 1> Attente{};
    std::array<std::array<std::uint64_t, NbCases>, NbLignes> Suite{};
};

// Draws every key from one fixed seed in a fixed order at compile time, so position keys are the
// same on every run; reordering the loops changes every key.
constexpr TCles FaitCles() {
    TCles k{};
    std::uint64_t s = 0x5D0C0FFEEull;
    for (auto& c : k.Case)
        for (auto& f : c)
            for (auto& j : f)
                j = MelangeSuivant(s);
    for (auto& a : k.Attente)
        a = MelangeSuivant(s);
    for (auto& l : k.Suite)
        for (auto& c : l)
            c = MelangeSuivant(s);
    return k;
}

constexpr TCles Cles = FaitCles();

std::uint64_t Bit(int c) {
    return std::uint64_t{1} << c;
}

// The cell must be empty and f absent from its row and column: RetireFace clears the face bits
// outright, which is exact only then.
void PoseFace(TEtatJeu& e, int c, int f, TIdJoueur j) {
    e.Face[c] = static_cast<std::uint8_t>(f);
    e.Occupe[j] |= Bit(c);
    e.FacesLigne[YCase(c)] |= BitFace(f);
    e.FacesColonne[XCase(c)] |= BitFace(f);
    e.Cle ^= Cles.Case[c][f][j];
}

// A line never shows a face twice, so clearing the face's bit is exact.
void RetireFace(TEtatJeu& e, int c) {
    const int f = e.Face[c];
    // Any cell not jGauche's is taken as jDroite's, so c must hold a die.
    const TIdJoueur j = (e.Occupe[jGauche] & Bit(c)) ? jGauche : jDroite;
    e.Face[c] = 0;
    e.Occupe[j] &= ~Bit(c);
    e.FacesLigne[YCase(c)] &= static_cast<TFaces>(~BitFace(f));
    e.FacesColonne[XCase(c)] &= static_cast<TFaces>(~BitFace(f));
    e.Cle ^= Cles.Case[c][f][j];
}

bool Pleine(std::uint64_t occupees, int l) {
    return (occupees & MasqueLigne(l)) == MasqueLigne(l);
}

// The index of cell c along a line through it.
constexpr int RangDansLigne(int l, int c) {
    return l < TailleGrille ? XCase(c) : YCase(c);
}

// The points of a suite on the full line l formed from cell c.
int PointsLigne(const TEtatJeu& e, int l, int c, bool propre) {
    // Cells of a line are evenly spaced, so cell i is debut + i * pas.
    const int debut = CaseDeLigne(l, 0);
    const int pas = CaseDeLigne(l, 1) - debut;
    return PointsDeSuite(
        [&](int i) {
            const int k = debut + i * pas;
            return int{e.Face[static_cast<std::size_t>(k)]};
        },
        RangDansLigne(l, c), propre);
}

} // namespace

std::uint64_t MasqueDes(TIdJoueur j, int f) {
    std::uint64_t m = 0;
    // The k-th die of face f is numbered 2k - 1 for jGauche and 2k for jDroite, k stepping by
    // NbFaces: for f = 2 the first bits are 3 and 4.
    for (int k = f; k <= NbDes / 2; k += NbFaces)
        m |= std::uint64_t{1} << (2 * k - (j == jGauche ? 1 : 0));
    return m;
}

int Restants(const TEtatJeu& e, TIdJoueur j, int f) {
    return std::popcount(e.EnAttente & MasqueDes(j, f));
}

TNumDe DeDeFace(const TEtatJeu& e, TIdJoueur j, int f) {
    const std::uint64_t m = e.EnAttente & MasqueDes(j, f);
    return m ? static_cast<TNumDe>(std::countr_zero(m)) : ndIndefini;
}

TEtatJeu EtatDePartie(const TPartie& p) {
    TEtatJeu e;
    e.Mode = p.FMode;
    // Placing each die through PoseFace builds the face sets and Cle as play would.
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y)
            if (const TNumDe n = p.Gr[x][y]; n != ndIndefini)
                PoseFace(e, IndexCase(x, y), p.Des[n]->FFace, p.Des[n]->Jr);
    // A waiting die adds its bit and key. A captured die adds its weight to its capturer Vq,
    // valued by whether it was Vq's own. An unplayed die with a Vq counts a pass for Vq.
    for (int n = ndG01; n <= NbDes; ++n) {
        const TDe& d = *p.Des[n];
        if (d.Etat == edEnAttente) {
            e.EnAttente |= std::uint64_t{1} << n;
            e.Cle ^= Cles.Attente[n];
        } else if (d.Etat == edCapture && d.Vq != jIndefini) {
            e.PointsCaptures[d.Vq] =
                static_cast<std::int16_t>(e.PointsCaptures[d.Vq] + PoidsCapture(d.FFace, d.Jr == d.Vq));
            ++e.NbCaptures[d.Vq];
        } else if (d.Etat == edNonJoue && d.Vq != jIndefini) {
            ++e.NbPasses[d.Vq];
        }
    }
    // Only standing suites matter: the placement that fills a line again rewrites its record.
    for (auto o : {oHorizontale, oVerticale})
        for (int pos = 0; pos < TailleGrille; ++pos) {
            const TSuiteDes& s = *p.Suites[o][pos];
            // A suite is copied only if its record still stands and its origin lies on the grid,
            // rows at pos and columns at TailleGrille + pos.
            if (s.ExisteTjrs(p.Gr) && DansGrille(s.x, s.y))
                e.Suites[o == oHorizontale ? pos : TailleGrille + pos] = {
                    s.Jr, static_cast<std::uint8_t>(IndexCase(s.x, s.y)), s.Propre};
        }
    // Outside the two phases of a turn there is nothing to play.
    const bool ouvert = (p.PhCrt == phLanceDes || p.PhCrt == phPoseDe) && p.JrCrt != jIndefini;
    // Tour 0 marks a state with no turn open; Trait is copied either way.
    e.Tour = ouvert ? p.TrCrt : 0;
    e.Trait = p.JrCrt;
    // The current die is taken only once rolled; otherwise De and FaceDe keep their initial
    // values.
    if (ouvert && p.DeCrt != ndIndefini && p.Des[p.DeCrt]->Etat == edLance) {
        e.De = p.DeCrt;
        e.FaceDe = p.Des[p.DeCrt]->FFace;
    }
    return e;
}

TEtatJeu AvantLeChoix(const TEtatJeu& e) {
    TEtatJeu x = e;
    // Only Master mode with a valid current die changes anything; every other state comes back as
    // an unchanged copy.
    if (e.Mode != mjMaster || e.De == ndIndefini || e.De > NbDes)
        return x;
    // The key is toggled only if the die was not already waiting, so its Attente key never goes
    // into Cle twice.
    if (!((x.EnAttente >> e.De) & 1)) {
        x.EnAttente |= std::uint64_t{1} << e.De;
        x.Cle ^= Cles.Attente[e.De];
    }
    x.De = ndIndefini;
    x.FaceDe = 0;
    return x;
}

std::uint64_t CasesJouables(const TEtatJeu& e, int f) {
    std::uint64_t rangees = 0;
    std::uint64_t colonnes = 0;
    // Rows and columns already showing f become masks, handed to CasesPermises with the empty
    // cells.
    for (int i = 0; i < TailleGrille; ++i) {
        if (FaceMontree(e.FacesLigne[i], f))
            rangees |= MasqueLigne(i);
        if (FaceMontree(e.FacesColonne[i], f))
            colonnes |= MasqueLigne(TailleGrille + i);
    }
    return CasesPermises(Tout & ~e.Occupees(), rangees, colonnes);
}

TCapturesCompactes CalculeCaptures(const TEtatJeu& e, int c, int f0, TIdJoueur j) {
    TCapturesCompactes r;
    // Captures are read on the board as it stands, before f0 is placed. Each captured cell adds
    // its mask bit, its weight valued by whether it is j's own, and its index in the order
    // reported.
    ParcourtCaptures(
        XCase(c), YCase(c), f0, [&](int x, int y) { return int{e.Face[IndexCase(x, y)]}; },
        [&](int x, int y) {
            const int k = IndexCase(x, y);
            const bool sien = (e.Occupe[j] & Bit(k)) != 0;
            r.Masque |= Bit(k);
            r.Points += PoidsCapture(e.Face[k], sien);
            r.Adverses += sien ? 0 : 1;
            r.Cases[static_cast<std::size_t>(r.Nombre++)] = static_cast<std::uint8_t>(k);
        });
    return r;
}

TResultatCoup Joue(TEtatJeu& e, TNumDe d, int f, int c) {
    const TIdJoueur j = e.Trait;
    const TIdJoueur adv = Adversaire[j];
    // With no die given, Blitz plays the die already drawn; other modes take the lowest waiting
    // die of the mover showing f.
    if (d == ndIndefini)
        d = e.Mode == mjBlitz ? e.De : DeDeFace(e, j, f);
    TResultatCoup r;
    // The waiting bit and key are cleared only when set, keeping Cle in step when d was already
    // drawn.
    if (d != ndIndefini && (e.EnAttente >> d) & 1) {
        e.EnAttente &= ~(std::uint64_t{1} << d);
        e.Cle ^= Cles.Attente[d];
    }
    if (c < 0) {
        // A pass scores for the opponent of the player who passes.
        ++e.NbPasses[adv];
    } else {
        assert(c < NbCases && e.Face[c] == 0);
        // Captures are read before the die is placed and removed after it. Fullness is checked
        // only after removal, so a line a capture opens forms no suite.
        const TCapturesCompactes k = CalculeCaptures(e, c, f, j);
        PoseFace(e, c, f, j);
        for (int i = 0; i < k.Nombre; ++i)
            RetireFace(e, k.Cases[static_cast<std::size_t>(i)]);
        e.PointsCaptures[j] = static_cast<std::int16_t>(e.PointsCaptures[j] + k.Points);
        e.NbCaptures[j] = static_cast<std::uint8_t>(e.NbCaptures[j] + k.Nombre);
        r.Points = k.Points;
        const std::uint64_t occ = e.Occupees();
        for (const int l : {YCase(c), TailleGrille + XCase(c)})
            if (Pleine(occ, l)) {
                // The new record replaces any older one of the line: the mover, c as origin, and
                // propre when every die of the line is the mover's.
                e.Suites[static_cast<std::size_t>(l)] = {static_cast<std::uint8_t>(j),
                                                         static_cast<std::uint8_t>(c),
                                                         (e.Occupe[j] & MasqueLigne(l)) == MasqueLigne(l)};
                ++r.Suites;
            }
    }
    e.Tour = static_cast<TTour>(e.Tour + 1);
    e.Trait = adv;
    e.De = ndIndefini;
    e.FaceDe = 0;
    // In Blitz the next die in number order is drawn at once and no longer waits.
    if (e.Mode == mjBlitz && !e.Finie() && d != ndIndefini && d < NbDes) {
        // Example: after die 5, die 6 becomes De at once and leaves the waiting set; die NbDes or
        // a finished game draws nothing.
        e.De = static_cast<TNumDe>(d + 1);
        if ((e.EnAttente >> e.De) & 1) {
            e.EnAttente &= ~(std::uint64_t{1} << e.De);
            e.Cle ^= Cles.Attente[e.De];
        }
    }
    return r;
}

int PointsSuite(const TEtatJeu& e, int l) {
    const TSuiteCompacte& s = e.Suites[static_cast<std::size_t>(l)];
    // A record whose line has since lost a die counts 0, so suites score only while their line is
    // full.
    if (s.Jr == jIndefini || !Pleine(e.Occupees(), l))
        return 0;
    return PointsLigne(e, l, s.Case, s.Propre);
}

int MargeSuites(const TEtatJeu& e, TIdJoueur j) {
    int m = 0;
    const std::uint64_t occ = e.Occupees();
    for (int l = 0; l < NbLignes; ++l) {
        const TSuiteCompacte& s = e.Suites[static_cast<std::size_t>(l)];
        if (s.Jr == jIndefini || !Pleine(occ, l))
            continue;
        const int v = PointsSuite(e, l);
        m += s.Jr == j ? v : -v;
    }
    return m;
}

namespace {

// The suites a placement of f on c forms once its captures are done.
int PointsFormes(const TEtatJeu& e, int c, TIdJoueur j, const TCapturesCompactes& k) {
    // Board after the placement and its captures: a line holding a captured cell is not full, so
    // only lines the move fills count.
    const std::uint64_t apres = (e.Occupees() | Bit(c)) & ~k.Masque;
    const std::uint64_t siens = (e.Occupe[j] | Bit(c)) & ~k.Masque;
    int g = 0;
    for (const int l : {YCase(c), TailleGrille + XCase(c)})
        if (Pleine(apres, l))
            g += PointsLigne(e, l, c, Pleine(siens, l));
    return g;
}

} // namespace

TGainsImmediats GainsImmediats(const TEtatJeu& e, int f, int c) {
    // Which dice a placement takes does not depend on whose it is: one scan gives what they are
    // worth to either side, and the suites formed and broken are read once for both.
    int gauche = 0;
    int droite = 0;
    std::uint64_t prises = 0;
    ParcourtCaptures(
        XCase(c), YCase(c), f, [&](int x, int y) { return int{e.Face[IndexCase(x, y)]}; },
        [&](int x, int y) {
            const int k = IndexCase(x, y);
            prises |= Bit(k);
            gauche += PoidsCapture(e.Face[k], (e.Occupe[jGauche] & Bit(k)) != 0);
            droite += PoidsCapture(e.Face[k], (e.Occupe[jDroite] & Bit(k)) != 0);
        });
    const std::uint64_t apres = (e.Occupees() | Bit(c)) & ~prises;
    for (const int l : {YCase(c), TailleGrille + XCase(c)})
        if (Pleine(apres, l)) {
            gauche += PointsLigne(e, l, c, Pleine((e.Occupe[jGauche] | Bit(c)) & ~prises, l));
            droite += PointsLigne(e, l, c, Pleine((e.Occupe[jDroite] | Bit(c)) & ~prises, l));
        }
    // A capture on a full line breaks its standing suite. That is -v for its creator and +v for
    // the other side, the change in the margin between them; a line with no record gives v = 0.
    if (prises) {
        const std::uint64_t occ = e.Occupees();
        for (int l = 0; l < NbLignes; ++l)
            if ((prises & MasqueLigne(l)) && Pleine(occ, l)) {
                const int v = PointsSuite(e, l);
                const auto createur = e.Suites[static_cast<std::size_t>(l)].Jr;
                gauche += createur == jGauche ? -v : v;
                droite += createur == jDroite ? -v : v;
            }
    }
    return {gauche, droite};
}

int GainImmediat(const TEtatJeu& e, int f, int c, TIdJoueur j) {
    return GainsImmediats(e, f, c)[j];
}

// Only the mover's side, and without the suites its captures break, unlike GainImmediat.
int PointsImmediats(const TEtatJeu& e, int f, int c, TIdJoueur j) {
    const TCapturesCompactes k = CalculeCaptures(e, c, f, j);
    return k.Points + PointsFormes(e, c, j, k);
}

std::uint64_t ClePosition(const TEtatJeu& e) {
    // Each standing suite adds a key by line and origin cell, so boards alike but with suites
    // formed from different cells differ; a broken suite's leftover record adds nothing.
    std::uint64_t k = e.Cle;
    const std::uint64_t occ = e.Occupees();
    for (int l = 0; l < NbLignes; ++l) {
        const TSuiteCompacte& s = e.Suites[static_cast<std::size_t>(l)];
        if (s.Jr != jIndefini && Pleine(occ, l))
            k ^= Cles.Suite[static_cast<std::size_t>(l)][s.Case];
    }
    return k;
}

int Compte(const TEtatJeu& e, TIdJoueur j, TCompteur c) {
    if (j == jIndefini)
        return 0;
    // cDRAJ counts j's waiting dice of every face; cSM and cSP count j's standing suites, mixed or
    // clean.
    switch (c) {
    case cDRAJ: {
        std::uint64_t siens = 0;
        for (int f = 1; f <= NbFaces; ++f)
            siens |= MasqueDes(j, f);
        return std::popcount(e.EnAttente & siens);
    }
    case cDC:
        return e.NbCaptures[j];
    case cDNJ:
        return e.NbPasses[j];
    case cSM:
    case cSP: {
        int n = 0;
        for (int l = 0; l < NbLignes; ++l) {
            const TSuiteCompacte& s = e.Suites[static_cast<std::size_t>(l)];
            n += s.Jr == j && s.Propre == (c == cSP) && Pleine(e.Occupees(), l);
        }
        return n;
    }
    default:
        return 0;
    }
}

int Score(const TEtatJeu& e, TIdJoueur j, TCompteur c) {
    if (j == jIndefini)
        return 0;
    // Points per counter: cDRAJ has none here, and suites score through PointsSuite, so broken
    // ones add 0.
    switch (c) {
    case cDC:
        return e.PointsCaptures[j];
    case cDNJ:
        return PointsPasses(e.NbPasses[j]);
    case cSM:
    case cSP: {
        int s = 0;
        for (int l = 0; l < NbLignes; ++l) {
            const TSuiteCompacte& r = e.Suites[static_cast<std::size_t>(l)];
            if (r.Jr == j && r.Propre == (c == cSP))
                s += PointsSuite(e, l);
        }
        return s;
    }
    default:
        return 0;
    }
}

int Score(const TEtatJeu& e, TIdJoueur j) {
    return ScoreTotal(Score(e, j, cDC), Score(e, j, cDNJ), Score(e, j, cSM), Score(e, j, cSP));
}
