#include "ai/blitz_evaluation.h"

#include <algorithm>
#include <cmath>

int MargeAcquise(const TEtatJeu& e) {
    const TIdJoueur moi = Adversaire[e.Trait];
    return PointsAcquis(e, moi) - PointsAcquis(e, e.Trait) + MargeSuites(e, moi);
}

TEntreesBlitz EntreesBlitz(const TEtatJeu& e) {
    TEntreesBlitz x{};
    const TCaracteristiques c = CaracteristiquesBlitz(e);
    // Moment 0 is the first turn, NbMoments - 1 the last.
    const double t = static_cast<double>(std::clamp(static_cast<int>(e.Tour), 1, NbTours) - 1) /
                     (NbTours - 1) * (NbMoments - 1);
    const int m = std::min(static_cast<int>(t), NbMoments - 2);
    const double apres = t - m;
    for (int k = 0; k < NbCaracteristiques; ++k) {
        x[static_cast<std::size_t>(m * NbCaracteristiques + k)] = c[static_cast<std::size_t>(k)] * (1 - apres);
        x[static_cast<std::size_t>((m + 1) * NbCaracteristiques + k)] = c[static_cast<std::size_t>(k)] * apres;
    }
    return x;
}

double ValeurBlitz(const TEtatJeu& e, const TPoidsBlitz& poids) {
    double v = MargeAcquise(e);
    if (e.Finie())
        return v;
    const TEntreesBlitz x = EntreesBlitz(e);
    for (int i = 0; i < NbPoidsBlitz; ++i)
        v += x[static_cast<std::size_t>(i)] * poids[static_cast<std::size_t>(i)];
    return v;
}
