// Fits the map of ai/blitz_calibration.h: the coefficients at each turn of ToursCalibration but
// the last (the identity), by least squares of the real final margin on the blended value.
#pragma once

#include "ai/blitz_calibration.h"
#include "tools/calibrate_blitz/positions.h"

#include <vector>

struct TCalibrationAjustee {
    TCalibrationBlitz Carte;
    TCalibrationBlitz Erreurs; // standard errors, clustered by game; 0 where a slope was held at 0
};

// A slope that comes out below zero, where the value says too little for its sign to be known,
// is held at zero and the rest fitted again, so that the map never reverses the value's order.
TCalibrationAjustee AjusteCalibration(const std::vector<TPositionMesuree>& p);
