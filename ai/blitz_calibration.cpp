#include "ai/blitz_calibration.h"

#include <algorithm>

// The identity: the value is calibrated within what can be measured. tools/calibrate_blitz
// --games 300 --seed 1 set it against the final margins of 10,500 positions of 300 games of
// Expert against himself (standard errors clustered by game). Mean of predicted minus real:
// +0.04 +/- 0.03. Slope of real on predicted: 0.99 +/- 0.04 over all turns; 1.03 +/- 0.09 on
// turns 13-24 and 0.99 +/- 0.03 on turns 25-35; 0.45 +/- 0.38 on turns 1-12, where the value
// spreads over a few points only against a final margin that spreads over twenty-five. Of 30
// bins of 2 points, 2 lie beyond two standard errors of the diagonal. A map of this form fitted
// on the even games did no better on the odd ones (mean absolute error 16.63 against 16.62 for
// the value itself), so none is applied; the tool prints both, should the value be trained anew.
const TCalibrationBlitz CalibrationBlitz{
    {0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1},
};

TPlaceCalibration PlaceCalibration(int tour) {
    tour = std::clamp(tour, ToursCalibration.front(), ToursCalibration.back());
    int k = 0;
    while (k + 2 < NbAncrages && tour >= ToursCalibration[static_cast<std::size_t>(k) + 1])
        ++k;
    const auto debut = ToursCalibration[static_cast<std::size_t>(k)];
    const auto fin = ToursCalibration[static_cast<std::size_t>(k) + 1];
    return {k, static_cast<double>(tour - debut) / (fin - debut)};
}

double MargeAttendue(double valeur, int tour, const TCalibrationBlitz& c) {
    const TPlaceCalibration p = PlaceCalibration(tour);
    const auto k = static_cast<std::size_t>(p.Premier);
    const double a = c.A[k] * (1 - p.Part) + c.A[k + 1] * p.Part;
    const double b = c.B[k] * (1 - p.Part) + c.B[k + 1] * p.Part;
    return a + b * valeur;
}

double MargeAttendue(double valeur, int tour) {
    return MargeAttendue(valeur, tour, CalibrationBlitz);
}
