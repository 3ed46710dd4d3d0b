// The calibration drawn as a PNG: for each bin of prediction, the mean real final margin against
// the mean prediction, with its error bar, over the diagonal that a calibrated value follows.
#pragma once

#include "tools/calibrate_blitz/statistics.h"

#include <QColor>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

struct TSerie {
    QString Nom;
    QColor Couleur;
    std::vector<TCase> Cases;
};

// Needs a QGuiApplication, for the fonts. False with the reason in `faute` when the file cannot be written.
bool DessineCalibration(const std::filesystem::path& fichier, const QString& titre,
                        const std::vector<TSerie>& series, std::string& faute);
