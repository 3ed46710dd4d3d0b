// The offscreen platform with a screen of a chosen size. Its own default screen, 800 by 600, is
// smaller than the window, which would then open scaled down to fit it; tests and benchmarks that
// look at the window as designed give it a screen where it fits at scale 1.
#pragma once

#include <QByteArray>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Chooses the offscreen platform, with one screen of `largeur` by `hauteur` pixels at 96 dpi.
// Call before the application exists.
inline void EcranHorsEcran(int largeur = 1920, int hauteur = 1080) {
    static const std::filesystem::path fichier =
        std::filesystem::temp_directory_path() / ("dorvane-ecran-" + std::to_string(getpid()) + ".json");
    // Read once, when the application starts; removed when the process ends.
    std::atexit([] {
        std::error_code e;
        std::filesystem::remove(fichier, e);
    });
    std::ofstream(fichier) << R"({"screens": [{"name": "Essai", "x": 0, "y": 0, "width": )" << largeur
                           << R"(, "height": )" << hauteur
                           << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + QByteArray::fromStdString(fichier.string()));
}
