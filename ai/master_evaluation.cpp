/*
 * Turns a Master position into the inputs of the learned value and weighs them. For each face
 * either side still holds, the playable cells are scored for both players at once with
 * GainsImmediats. Each side gets a best gain, a best gain per cell, a count of gaining placements
 * and a count of faces with no cell; these become the features of the player to move.
 * EntreesMaster spreads the features over the two moments around the turn, and ValeurMaster takes
 * their dot product with a weight table, so the value blends two moments' linear values.
 */
#include "ai/master_evaluation.h"

#include "ai/moves.h"
#include "ai/search_common.h"

#include <algorithm>

namespace {

// One side's view of the moves open to it: best gain, moves that gain, faces with no cell.
struct TVueCote {
    // Below any real gain. Once Faces is non-zero, that face has either set this to GainPasse or
    // scored a cell, so the sentinel never reaches the features.
    int Meilleur = -(1 << 20);
    std::array<int, NbCases> ParCase{}; // the best gain on each cell, 0 where none
    int Menaces = 0;
    int Faces = 0;
    int Bloquees = 0;
};

} // namespace

TCaracteristiquesMaster CaracteristiquesMaster(const TEtatJeu& e, long long* examines) {
    const TIdJoueur moi = e.Trait;
    const TIdJoueur lui = Adversaire[moi];
    TVueCote cote[2];
    for (int f = 1; f <= NbFaces; ++f) {
        const bool pourMoi = Restants(e, moi, f) > 0;
        const bool pourLui = Restants(e, lui, f) > 0;
        if (!pourMoi && !pourLui)
            continue;
        const std::uint64_t m = CasesJouables(e, f);
        // Side 0 is the player to move and side 1 his opponent, which matches the order of each
        // feature pair in the enum.
        for (int s = 0; s < 2; ++s) {
            if (!(s == 0 ? pourMoi : pourLui))
                continue;
            ++cote[s].Faces;
            if (!m) {
                ++cote[s].Bloquees;
                cote[s].Meilleur = std::max(cote[s].Meilleur, GainPasse);
            }
        }
        // Each set bit of m is an empty cell; clearing the lowest bit walks the cells in order.
        for (std::uint64_t b = m; b; b &= b - 1) {
            const int c = std::countr_zero(b);
            const TGainsImmediats g = GainsImmediats(e, f, c);
            if (examines)
                ++*examines;
            const int gains[2] = {g[moi], g[lui]};
            for (int s = 0; s < 2; ++s) {
                if (!(s == 0 ? pourMoi : pourLui))
                    continue;
                cote[s].Meilleur = std::max(cote[s].Meilleur, gains[s]);
                cote[s].ParCase[static_cast<std::size_t>(c)] =
                    std::max(cote[s].ParCase[static_cast<std::size_t>(c)], gains[s]);
                // Counted per face and cell, so one cell adds a threat for each face that gains
                // there.
                cote[s].Menaces += gains[s] > 0;
            }
        }
    }
    TCaracteristiquesMaster x{};
    for (int s = 0; s < 2; ++s) {
        // A side with no waiting face gets 0 rather than the sentinel.
        const int meilleur = cote[s].Faces ? cote[s].Meilleur : 0;
        x[static_cast<std::size_t>(cmGainPropre) + static_cast<std::size_t>(s)] = meilleur;
        x[static_cast<std::size_t>(cmGrosGainPropre) + static_cast<std::size_t>(s)] =
            std::max(0, meilleur - 10);
        // The two largest of the cells' best gains: the second is on another cell.
        int premier = 0;
        int second = 0;
        // Ties are kept: gains of 5, 5 and 3 on three cells give a first and a second of 5, since
        // the second 5 fails g > premier but passes g > second.
        for (const int g : cote[s].ParCase)
            if (g > premier) {
                second = premier;
                premier = g;
            } else if (g > second) {
                second = g;
            }
        x[static_cast<std::size_t>(cmSecondGainPropre) + static_cast<std::size_t>(s)] = second;
        x[static_cast<std::size_t>(cmMenacesPropres) + static_cast<std::size_t>(s)] = cote[s].Menaces / 10.0;
        x[static_cast<std::size_t>(cmFacesBloqueesPropres) + static_cast<std::size_t>(s)] =
            cote[s].Faces ? static_cast<double>(cote[s].Bloquees) / cote[s].Faces : 0;
    }
    x[cmSuites] = MargeSuites(e, moi);
    x[cmCasesVides] = static_cast<double>(NbCases - std::popcount(e.Occupees())) / NbCases;
    // The turns alternate and the right player has the last: the player to move has it when the
    // turns left are odd.
    x[cmDernierCoup] = recherche::ToursRestants(e) % 2 == 1 ? 1 : 0;
    x[cmConstante] = 1;
    return x;
}

TMoment MomentMaster(const TEtatJeu& e) {
    // Moment 0 is the first turn, NbMomentsMaster - 1 the last.
    const double t = static_cast<double>(std::clamp(static_cast<int>(e.Tour), 1, NbTours) - 1) /
                     (NbTours - 1) * (NbMomentsMaster - 1);
    // t runs from 0 at turn 1 to NbMomentsMaster - 1 at the last turn. There m is held to 4 so
    // that moment m + 1 exists, and a Part of 1 puts all the weight on moment 5.
    const int m = std::min(static_cast<int>(t), NbMomentsMaster - 2);
    return {m, t - m};
}

TEntreesMaster EntreesMaster(const TEtatJeu& e, long long* examines) {
    TEntreesMaster x{};
    const TCaracteristiquesMaster c = CaracteristiquesMaster(e, examines);
    const TMoment t = MomentMaster(e);
    for (std::size_t k = 0; k < NbCaracteristiquesMaster; ++k) {
        // Feature k sits at k within its moment's block. The two shares sum to 1.
        x[static_cast<std::size_t>(t.Premier) * NbCaracteristiquesMaster + k] = c[k] * (1 - t.Part);
        x[static_cast<std::size_t>(t.Premier + 1) * NbCaracteristiquesMaster + k] = c[k] * t.Part;
    }
    return x;
}

double ValeurMaster(const TEtatJeu& e, const TPoidsMaster& poids, long long* examines) {
    const TEntreesMaster x = EntreesMaster(e, examines);
    double v = 0;
    for (std::size_t k = 0; k < x.size(); ++k)
        v += x[k] * poids[k];
    return v;
}

// The weight is 1 on the best gain and on the standing suites at every moment, and the blend
// shares sum to 1. So the value is the best gain plus the suite margin at any turn.
TPoidsMaster PoidsGloutonsMaster() {
    TPoidsMaster p{};
    for (int m = 0; m < NbMomentsMaster; ++m) {
        p[static_cast<std::size_t>(m) * NbCaracteristiquesMaster + cmGainPropre] = 1;
        p[static_cast<std::size_t>(m) * NbCaracteristiquesMaster + cmSuites] = 1;
    }
    return p;
}

// k must lie in 0 to NbCaracteristiquesMaster - 1, since it is not checked. The names follow the
// enum's order.
std::string_view NomCaracteristiqueMaster(int k) {
    static constexpr std::array<std::string_view, NbCaracteristiquesMaster> noms{
        "own best gain",     "opponent's best gain",
        "own second gain",   "opponent's second gain",
        "own gain past 10",  "opponent's gain past 10",
        "own threats",       "opponent's threats",
        "own blocked faces", "opponent's blocked faces",
        "standing suites",   "empty cells",
        "moves last",        "constant"};
    return noms[static_cast<std::size_t>(k)];
}
