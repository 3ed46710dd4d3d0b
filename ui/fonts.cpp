#include "ui/fonts.h"

#include "ui/image_list.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

// Roboto Condensed Bold: heavy, narrow and complete in Latin-1, the nearest free face to Impact.
constexpr const char* FichierPoliceFenetre = ":/assets/fonts/RobotoCondensed-Bold.ttf";
constexpr const char* FamilleAttendue = "Roboto Condensed";
// Used only if the embedded face could not be registered: narrow faces Debian installs widely.
constexpr std::array<const char*, 2> FamillesDeSecours{"DejaVu Sans Condensed", "DejaVu Sans"};

// Impact's line, ascent plus descent, in ems.
constexpr double LigneImpact = (2066.0 + 432.0) / 2048.0;

QFont PoliceAuPixel(int pixelSize) {
    QFont font;
    QStringList familles{FamillePoliceFenetre()};
    for (const char* f : FamillesDeSecours)
        familles << f;
    font.setFamilies(familles);
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(QFont::Bold);
    return font;
}

QString& FamilleEnregistree() {
    static QString family;
    return family;
}

} // namespace

void EnregistrePolices() {
    // The font database exists only with a QGuiApplication; without one, wait for a later call.
    if (!FamilleEnregistree().isEmpty() ||
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    InitialiseRessources();
    const int id = QFontDatabase::addApplicationFont(FichierPoliceFenetre);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    FamilleEnregistree() = families.isEmpty() ? QString(FamilleAttendue) : families.first();
}

QString FamillePoliceFenetre() {
    EnregistrePolices();
    return FamilleEnregistree().isEmpty() ? QString(FamilleAttendue) : FamilleEnregistree();
}

// Measured once per size: the window asks for three sizes, many times over.
QFont PoliceFenetre(int impactPx) {
    static std::map<int, QFont> polices;
    impactPx = std::max(1, impactPx);
    if (const auto trouvee = polices.find(impactPx); trouvee != polices.end())
        return trouvee->second;
    const int ligne = static_cast<int>(std::lround(impactPx * LigneImpact));
    int taille = impactPx;
    while (taille > 1 && QFontMetrics(PoliceAuPixel(taille)).height() > ligne)
        --taille;
    // Before the application exists no face is known yet: measure again later.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return PoliceAuPixel(taille);
    return polices.emplace(impactPx, PoliceAuPixel(taille)).first->second;
}
