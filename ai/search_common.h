// What the three searches share: the move record and its ordering, the budget of time and
// positions that stops them, and the opening of a Blitz turn. Internal to the searches.
#pragma once

#include "ai/melange.h"
#include "ai/recherche.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace recherche {

struct TCoup {
    std::int8_t Face;
    std::int8_t Case; // -1: passed
    std::int16_t Gain;
    std::uint16_t Tri; // random tie-break between equal gains
};

constexpr int MaxCoups = NbFaces * NbCases + NbFaces;
constexpr int Infini = 1 << 20;

// Greatest gain first, equal gains by their random tie-break.
inline void Ordonne(TCoup* c, int n) {
    std::sort(c, c + n, [](const TCoup& a, const TCoup& b) {
        return a.Gain != b.Gain ? a.Gain > b.Gain : a.Tri > b.Tri;
    });
}

// The random tie-break of root cell c for a seed: fixed for the seed, so that a search is
// repeatable, and the same in every Blitz search.
inline std::uint16_t TriDeCase(std::uint64_t graine, int c) {
    return static_cast<std::uint16_t>(Melange((graine | 1) ^ static_cast<std::uint64_t>(c)));
}

// What the player to move has banked for good over his opponent: the part of his final margin that
// the exact searches leave out of their values.
inline int MargeBanquee(const TEtatJeu& e) {
    return PointsAcquis(e, e.Trait) - PointsAcquis(e, Adversaire[e.Trait]);
}

inline int ToursRestants(const TEtatJeu& e) {
    return e.Finie() ? 0 : NbTours - e.Tour + 1;
}

// The limits of one search: positions, the caller's cancellation, and the safety stop in time.
class TBudget {
public:
    TBudget(const TReglages& r, const std::atomic<bool>& annule)
        : R(r), Annule(annule), Chrono(std::isfinite(r.Secondes)), Debut(Chrono ? Maintenant() : 0) {}

    const TReglages& R;
    const std::atomic<bool>& Annule;
    const bool Chrono; // a safety stop is set: the clock is read
    const double Debut;
    long long Positions = 0;
    bool Arret = false;
    int Decompte = 1;

    double Maintenant() const { return R.Horloge ? R.Horloge() : HorlogeMachine(); }
    bool Temps() const { return Chrono && Maintenant() - Debut > R.Secondes; }

    // Polled often enough to stop within a fraction of a millisecond, seldom enough that the
    // clock costs nothing.
    bool Arrete() {
        if (Arret)
            return true;
        if (--Decompte > 0)
            return false;
        Decompte = 64;
        Arret = Annule.load(std::memory_order_relaxed) || Temps() || Positions > R.Positions;
        return Arret;
    }
};

// The cells open to the stopped die of a Blitz turn, with its face noted in `res`; none when
// no turn is open or the face is not known yet.
inline std::uint64_t CasesDuTourBlitz(const TEtatJeu& e, TResultatRecherche& res) {
    if (e.Finie() || e.FaceDe < 1 || e.FaceDe > NbFaces)
        return 0;
    res.Face = e.FaceDe;
    return CasesJouables(e, e.FaceDe);
}

} // namespace recherche
