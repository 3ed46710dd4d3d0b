/*
 * Turns a Blitz position into TCaracteristiques, seen by the player who has just moved. For each
 * face it asks GainsImmediats what either side would win on each open cell. It then counts the
 * dice on the board by owner and face, and reads every row and column for standing suites and for
 * lines one or two dice from full. Per-face sums are averaged over NbFaces, line points are
 * divided by 10, and die counts stay whole.
 */
#include "ai/blitz_features.h"

#include <algorithm>
#include <bit>

namespace {

// Kept in the order of the enumerators, since NomCaracteristique indexes it directly.
constexpr std::array<std::string_view, NbCaracteristiques> Noms{
    "gain adverse",           "gain propre",          "gros gain adverse",
    "gros gain propre",       "menaces adverses",     "menaces propres",
    "faces bloquées",         "cases vides",          "dés propres 1",
    "dés propres 2",          "dés propres 3",        "dés propres 4",
    "dés propres 5",          "dés propres 6",        "dés adverses 1",
    "dés adverses 2",         "dés adverses 3",       "dés adverses 4",
    "dés adverses 5",         "dés adverses 6",       "presque suite propre",
    "presque suite adverse",  "presque suite mixte",  "bloquée suite propre",
    "bloquée suite adverse",  "bloquée suite mixte",  "approche suite propre",
    "approche suite adverse", "approche suite mixte", "suites propres",
    "suites adverses",        "dernier tour",         "constante"};

// A best gain of 14 adds 4 to the sum behind the gros gain features; a gain of 10 or less adds
// nothing.
constexpr int GrosGain = 10;

// The sum of the faces on the cells of `masque`.
int SommeFaces(const TEtatJeu& e, std::uint64_t masque) {
    int s = 0;
    // b &= b - 1 clears the lowest set bit, so each cell of masque is visited once.
    for (std::uint64_t b = masque; b; b &= b - 1)
        s += e.Face[static_cast<std::size_t>(std::countr_zero(b))];
    return s;
}

} // namespace

TCaracteristiques CaracteristiquesBlitz(const TEtatJeu& e) {
    TCaracteristiques x{};
    const TIdJoueur adv = e.Trait;
    const TIdJoueur moi = Adversaire[adv];

    double gainAdv = 0;
    double gainMoi = 0;
    double grosAdv = 0;
    double grosMoi = 0;
    int menacesAdv = 0;
    int menacesMoi = 0;
    int bloquees = 0;
    for (int f = 1; f <= NbFaces; ++f) {
        const std::uint64_t m = CasesJouables(e, f);
        // A face with no open cell is a pass for whoever rolls it, so both sides get GainPasse for
        // it.
        if (!m) {
            ++bloquees;
            gainAdv += GainPasse;
            gainMoi += GainPasse;
            continue;
        }
        // Start below the gains so that the first cell's gain, even a negative one, replaces them.
        int ga = -1000;
        int gm = -1000;
        for (std::uint64_t b = m; b; b &= b - 1) {
            const int c = std::countr_zero(b);
            const TGainsImmediats g = GainsImmediats(e, f, c);
            const int a = g[adv];
            const int b2 = g[moi];
            ga = std::max(ga, a);
            gm = std::max(gm, b2);
            // A cell counts once for each face that may go on it, so one cell can make several
            // threats.
            menacesAdv += a > 0;
            menacesMoi += b2 > 0;
        }
        gainAdv += ga;
        gainMoi += gm;
        grosAdv += std::max(0, ga - GrosGain);
        grosMoi += std::max(0, gm - GrosGain);
    }
    x[cbGainAdverse] = gainAdv / NbFaces;
    x[cbGainPropre] = gainMoi / NbFaces;
    x[cbGrosGainAdverse] = grosAdv / NbFaces;
    x[cbGrosGainPropre] = grosMoi / NbFaces;
    x[cbMenacesAdverses] = static_cast<double>(menacesAdv) / NbFaces;
    x[cbMenacesPropres] = static_cast<double>(menacesMoi) / NbFaces;
    x[cbFacesBloquees] = static_cast<double>(bloquees) / NbFaces;

    const std::uint64_t occ = e.Occupees();
    x[cbCasesVides] = static_cast<double>(NbCases - std::popcount(occ)) / NbCases;
    // A die of moi showing 4 adds 1 to cbDesPropres1 + 3; any other die showing 4 adds 1 to
    // cbDesAdverses1 + 3.
    for (int c = 0; c < NbCases; ++c)
        if (const int f = e.Face[static_cast<std::size_t>(c)]; f != 0)
            x[static_cast<std::size_t>(((e.Occupe[moi] >> c) & 1 ? cbDesPropres1 : cbDesAdverses1) + f -
                                       1)] += 1;

    for (int l = 0; l < NbLignes; ++l) {
        const std::uint64_t ligne = MasqueLigne(l);
        const std::uint64_t pris = occ & ligne;
        const int vides = TailleGrille - std::popcount(pris);
        if (vides == 0) {
            // A full line credits its suite to the player recorded as forming it; with no record,
            // PointsSuite gives 0.
            const int v = PointsSuite(e, l);
            const auto j = static_cast<TIdJoueur>(e.Suites[static_cast<std::size_t>(l)].Jr);
            x[j == moi ? cbSuitesPropres : cbSuitesAdverses] += v / 10.0;
            continue;
        }
        if (vides > 2)
            continue;
        int base = vides == 1 ? cbPresqueSuitePropre : cbApprocheSuitePropre;
        if (vides == 1) {
            // The one face the line lacks, and whether the crossing line lets it in.
            const int c = std::countr_zero(ligne & ~occ);
            // The faces the line does not show: with five dice whose faces differ, this is the one
            // face its empty cell still needs.
            const unsigned manque =
                0x7Eu &
                ~unsigned{l < TailleGrille ? e.FacesLigne[static_cast<std::size_t>(l)]
                                           : e.FacesColonne[static_cast<std::size_t>(l - TailleGrille)]};
            const unsigned croise = l < TailleGrille ? e.FacesColonne[static_cast<std::size_t>(XCase(c))]
                                                     : e.FacesLigne[static_cast<std::size_t>(YCase(c))];
            // If the crossing line already shows that face, it cannot go on the empty cell now, so
            // the line counts as blocked.
            if (manque & croise)
                base = cbBloqueeSuitePropre;
        }
        // Adding genre to base relies on each kind's enumerators running propre, adverse, mixte.
        // An opponent's line of 2, 3, 5, 6 with two cells empty adds 1.6 to
        // cbApprocheSuiteAdverse.
        const int genre = (e.Occupe[moi] & ligne) == pris ? 0 : (e.Occupe[adv] & ligne) == pris ? 1 : 2;
        const int k = base + genre;
        x[static_cast<std::size_t>(k)] += SommeFaces(e, pris) / 10.0;
    }
    // Turns left counting the current one: with Tour equal to NbTours one turn remains and this is
    // 1; with two left it is 0.
    x[cbDernierTour] = (NbTours - e.Tour + 1) % 2;
    x[cbConstante] = 1;
    return x;
}

std::string_view NomCaracteristique(int k) {
    return k >= 0 && k < NbCaracteristiques ? Noms[static_cast<std::size_t>(k)] : std::string_view{};
}
