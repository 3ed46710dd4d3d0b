// Mode Master: alpha-beta with iterative deepening and a transposition table.
//
// In Master every face is printed and both players see all the dice left, so the game is one
// of perfect information and no chance: a minimax search is exact, and alpha-beta prunes it
// hardest when the best moves come first, which the immediate gains and the previous depth
// provide. Many orders of the same moves lead to the same board, hence the table. A node's
// value is the final margin of the player to move minus the margin he has already banked
// (captures and passed dice); it depends only on the board, the standing suites and the dice
// left, so a table entry holds whatever the path. Standing suites count at the leaves, where
// they can be broken no more.
#include "ai/melange.h"
#include "ai/moves.h"
#include "ai/recherche.h"
#include "ai/search_common.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace recherche;

enum TBorne : std::uint8_t { bVide, bExacte, bMin, bMax };

struct TEntree {
    std::uint64_t Cle = 0;
    std::int16_t Valeur = 0;
    std::uint8_t Profondeur = 0;
    std::uint8_t Borne = bVide;
    std::int8_t Face = 0;
    std::int8_t Case = -1;
    std::uint16_t Generation = 0;
};

// One table per thread, emptied between searches by a generation number so that a search
// depends only on its own position.
struct TTable {
    static constexpr int Bits = 18;
    std::vector<TEntree> E = std::vector<TEntree>(std::size_t{1} << Bits);
    std::uint16_t Generation = 0;
    void Nouvelle() {
        if (++Generation == 0) {
            std::fill(E.begin(), E.end(), TEntree{});
            Generation = 1;
        }
    }
    TEntree& Case(std::uint64_t k) { return E[k >> (64 - Bits)]; }
};

// One table a thread: the computer's search and the hint's may run at once.
TTable& TableDuFil() {
    thread_local TTable table;
    return table;
}

// The moves of the player to move with their immediate gains, for move ordering; a non-zero
// seed also draws their tie-breaks.
int Genere(const TEtatJeu& e, TCoup* out, std::uint64_t graine) {
    int n = 0;
    PourChaqueCoup(e, [&](int f, int c) {
        const int g = c < 0 ? GainPasse : GainImmediat(e, f, c, e.Trait);
        out[n++] = {static_cast<std::int8_t>(f), static_cast<std::int8_t>(c), static_cast<std::int16_t>(g),
                    0};
    });
    if (graine)
        for (int i = 0; i < n; ++i)
            out[i].Tri = static_cast<std::uint16_t>(Melange(graine ^ (out[i].Face * 64 + out[i].Case + 1)));
    return n;
}

class TAlphaBeta : public TBudget {
public:
    using TBudget::TBudget;

    TTable& Table = TableDuFil();

    // One turn ahead: the best immediate gain, computed without making the moves.
    int Frontiere(const TEtatJeu& e) {
        // One turn left: the best move ends the game, and its gain is exact.
        if (R.PoidsMaster && ToursRestants(e) > 1) {
            return static_cast<int>(std::lround(ValeurMaster(e, *R.PoidsMaster, &Positions)));
        }
        const TIdJoueur j = e.Trait;
        int meilleur = -Infini;
        PourChaqueCoup(e, [&](int f, int c) {
            if (c < 0) {
                meilleur = std::max(meilleur, GainPasse);
                return;
            }
            ++Positions;
            meilleur = std::max(meilleur, GainImmediat(e, f, c, j));
        });
        return MargeSuites(e, j) + meilleur;
    }

    int AlphaBeta(const TEtatJeu& e, int prof, int alpha, int beta) {
        if (e.Finie())
            return MargeSuites(e, e.Trait);
        if (prof <= 1)
            return Frontiere(e);
        ++Positions;
        if (Arrete())
            return 0;
        const std::uint64_t cle = ClePosition(e);
        TEntree& t = Table.Case(cle);
        int face = 0;
        int cell = -2;
        if (t.Generation == Table.Generation && t.Cle == cle) {
            if (t.Profondeur >= prof) {
                if (t.Borne == bExacte || (t.Borne == bMin && t.Valeur >= beta) ||
                    (t.Borne == bMax && t.Valeur <= alpha))
                    return t.Valeur;
            }
            face = t.Face;
            cell = t.Case;
        }
        TCoup coups[MaxCoups];
        const int n = Genere(e, coups, 0);
        for (int i = 0; i < n; ++i)
            if (coups[i].Face == face && coups[i].Case == cell)
                coups[i].Gain = std::numeric_limits<std::int16_t>::max();
        Ordonne(coups, n);
        const int alpha0 = alpha;
        int meilleur = -Infini;
        TCoup choisi = coups[0];
        for (int i = 0; i < n; ++i) {
            TEtatJeu fils = e;
            const TResultatCoup r = Joue(fils, ndIndefini, coups[i].Face, coups[i].Case);
            const int g = coups[i].Case < 0 ? GainPasse : r.Points;
            const int v = g - AlphaBeta(fils, prof - 1, g - beta, g - alpha);
            if (Arret)
                return 0;
            if (v > meilleur) {
                meilleur = v;
                choisi = coups[i];
                if (v > alpha)
                    alpha = v;
                if (alpha >= beta)
                    break;
            }
        }
        t.Cle = cle;
        t.Generation = Table.Generation;
        t.Profondeur = static_cast<std::uint8_t>(prof);
        t.Valeur = static_cast<std::int16_t>(meilleur);
        t.Borne = meilleur <= alpha0 ? bMax : meilleur >= beta ? bMin : bExacte;
        t.Face = choisi.Face;
        t.Case = choisi.Case;
        return meilleur;
    }
};

// The start of every search from the root: a fresh table for this thread, and the root's moves
// generated and ordered. Returns their count.
int PrepareRacine(const TEtatJeu& e, const TReglages& r, TCoup* coups) {
    TableDuFil().Nouvelle();
    const int n = Genere(e, coups, r.Graine | 1);
    Ordonne(coups, n);
    return n;
}

// Root move c played on a copy of e: what it banks at once (a pass its point to the opponent).
int JoueALaRacine(const TEtatJeu& e, const TCoup& c, TEtatJeu& fils) {
    fils = e;
    const TResultatCoup rc = Joue(fils, ndIndefini, c.Face, c.Case);
    return c.Case < 0 ? GainPasse : rc.Points;
}

} // namespace

TResultatRecherche ChercheMaster(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule) {
    TResultatRecherche res;
    if (e.Finie())
        return res;
    TCoup coups[MaxCoups];
    const int n = PrepareRacine(e, r, coups);
    TAlphaBeta s(r, annule);
    res.Face = coups[0].Face;
    res.Case = coups[0].Case;
    const int restants = ToursRestants(e);
    const int profMax = std::min(r.Profondeur, restants);
    for (int prof = 1; prof <= profMax; ++prof) {
        int alpha = -Infini;
        TCoup choisi = coups[0];
        int meilleur = -Infini;
        bool complet = true;
        for (int i = 0; i < n; ++i) {
            int v = coups[i].Gain + MargeSuites(e, e.Trait);
            // One turn deep with the learned value, the position the move leaves is valued by it.
            if (prof > 1 || r.PoidsMaster) {
                TEtatJeu fils;
                const int g = JoueALaRacine(e, coups[i], fils);
                v = g - s.AlphaBeta(fils, prof - 1, -Infini, g - alpha);
            }
            if (s.Arret) {
                complet = false;
                break;
            }
            if (v > meilleur) {
                meilleur = v;
                choisi = coups[i];
                alpha = v;
            }
        }
        // The previous best is searched first, so whatever an unfinished iteration found
        // beats it at the new depth and can be trusted.
        if (meilleur > -Infini) {
            res.Face = choisi.Face;
            res.Case = choisi.Case;
        }
        if (!complet)
            break;
        res.Profondeur = prof;
        res.Exacte = prof == restants;
        // The best move first at the next depth, the rest in their order of gain.
        for (int i = 0; i < n; ++i)
            if (coups[i].Face == choisi.Face && coups[i].Case == choisi.Case) {
                std::rotate(coups, coups + i, coups + i + 1);
                break;
            }
    }
    res.Positions = s.Positions;
    return res;
}

// Unlike ChercheMaster, which only needs to prove the other moves worse than the best, every
// move gets a full window. The iterations deepen as there, the table of each guiding the next;
// one cut off by the budget leaves the values of the previous depth, each exact at that depth.
TValeursRacine ValeursMaster(const TEtatJeu& e, const TReglages& r, const std::atomic<bool>& annule) {
    TValeursRacine res;
    if (e.Finie() || e.Trait == jIndefini)
        return res;
    TCoup coups[MaxCoups];
    const int n = PrepareRacine(e, r, coups);
    TAlphaBeta s(r, annule);
    const int banque = MargeBanquee(e);
    std::vector<int> valeurs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // One turn deep: what the move banks, and what the learned value makes of the position
        // it leaves (the standing suites alone without it).
        int v = coups[i].Gain + MargeSuites(e, e.Trait);
        if (r.PoidsMaster) {
            TEtatJeu fils;
            const int g = JoueALaRacine(e, coups[i], fils);
            v = g - s.AlphaBeta(fils, 0, -Infini, Infini);
        }
        valeurs[static_cast<std::size_t>(i)] = v;
    }
    res.Profondeur = 1;
    const int restants = ToursRestants(e);
    const int profMax = std::min(r.Profondeur, restants);
    const auto retenue = [&](int prof) {
        return !r.HorizonPair || (e.Tour + prof) % 2 == 0 || prof == restants;
    };
    for (int prof = 2; prof <= profMax; ++prof) {
        std::vector<int> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n && !s.Arret; ++i) {
            TEtatJeu fils;
            const int g = JoueALaRacine(e, coups[i], fils);
            v[static_cast<std::size_t>(i)] = g - s.AlphaBeta(fils, prof - 1, -Infini, Infini);
        }
        if (s.Arret)
            break;
        // An iteration of the wrong horizon still orders the next one through the table.
        if (retenue(prof) || !retenue(res.Profondeur)) {
            valeurs = v;
            res.Profondeur = prof;
        }
    }
    res.Exacte = res.Profondeur == restants;
    for (int i = 0; i < n; ++i)
        res.Coups.push_back({coups[i].Face, coups[i].Case,
                             static_cast<double>(valeurs[static_cast<std::size_t>(i)] + banque)});
    res.Positions = s.Positions;
    return res;
}
