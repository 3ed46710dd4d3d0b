#include "ai/blitz_evaluation.h"

#include <algorithm>

TMoment MomentBlitz(const TEtatJeu& e) {
    // Moment 0 is the first turn, NbMoments - 1 the last.
    const double t = static_cast<double>(std::clamp(static_cast<int>(e.Tour), 1, NbTours) - 1) /
                     (NbTours - 1) * (NbMoments - 1);
    const int m = std::min(static_cast<int>(t), NbMoments - 2);
    return {m, t - m};
}

int MargeAcquise(const TEtatJeu& e) {
    const TIdJoueur moi = Adversaire[e.Trait];
    return PointsAcquis(e, moi) - PointsAcquis(e, e.Trait) + MargeSuites(e, moi);
}

TEntreesBlitz EntreesBlitz(const TEtatJeu& e) {
    TEntreesBlitz x{};
    const TCaracteristiques c = CaracteristiquesBlitz(e);
    const TMoment t = MomentBlitz(e);
    for (std::size_t k = 0; k < NbCaracteristiques; ++k) {
        x[static_cast<std::size_t>(t.Premier) * NbCaracteristiques + k] = c[k] * (1 - t.Part);
        x[static_cast<std::size_t>(t.Premier + 1) * NbCaracteristiques + k] = c[k] * t.Part;
    }
    return x;
}

namespace {

// The sum of a table's entries at the two moments nearest the turn, blended; the table holds
// `taille` entries a moment.
template <typename TIndices>
double ValeurTable(const float* table, std::ptrdiff_t taille, const TIndices& indices, TMoment t) {
    const float* avant = table + static_cast<std::ptrdiff_t>(t.Premier) * taille;
    const float* apres = avant + taille;
    double a = 0;
    double b = 0;
    for (const auto k : indices) {
        a += avant[k];
        b += apres[k];
    }
    return a * (1 - t.Part) + b * t.Part;
}

} // namespace

double ValeurMotifs(const TMotifs& m, TMoment t, const TPoidsBlitz& poids) {
    return ValeurTable(poids.Motifs.data(), NbMotifs, m, t);
}

double ValeurLignes(const TLignes& l, TMoment t, const TPoidsBlitz& poids) {
    return poids.Lignes ? ValeurTable(poids.Lignes, NbEtatsLigne, l, t) : 0;
}

double ValeurBlitz(const TEtatJeu& e, const TPoidsBlitz& poids) {
    double v = MargeAcquise(e);
    if (e.Finie())
        return v;
    // The weighted sum of EntreesBlitz, term by term in its order, without building it: the
    // inputs of the moment away from the turn are zeros, and adding a zero product leaves the sum
    // as it was to the bit, so the value stays the one the training fits. The moment is worked
    // out once for the features and the patterns.
    const TCaracteristiques c = CaracteristiquesBlitz(e);
    const TMoment t = MomentBlitz(e);
    const double* avant =
        poids.Caracteristiques.data() + static_cast<std::ptrdiff_t>(t.Premier) * NbCaracteristiques;
    const double* apres = avant + NbCaracteristiques;
    for (std::size_t k = 0; k < NbCaracteristiques; ++k)
        v += c[k] * (1 - t.Part) * avant[k];
    for (std::size_t k = 0; k < NbCaracteristiques; ++k)
        v += c[k] * t.Part * apres[k];
    v += ValeurMotifs(MotifsBlitz(e), t, poids);
    return poids.Lignes ? v + ValeurLignes(LignesBlitz(e), t, poids) : v;
}
