// Draws the image catalogue of the game into assets/: 146 PNG files, each again at twice the
// size ("<name>@2x.png", for screens at more than 2.5 times the designed scale), and the
// resource list that compiles them into the program. Run with --check to verify that the committed files
// are exactly what this program draws.
#include "tools/draw_catalogue/drawings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStringList>
#include <QTextStream>

#include "settings/colours.h"

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Pairs a file's path with a function that draws it at a given echelle; main calls that function
// once with 1 and once with 2, so both sizes come from the same drawing.
struct TEntree {
    QString chemin; // "<group>/<name>.png", relative to the assets folder
    std::function<QImage(int echelle)> dessin;
};

// The ring colours are the catalogue's own, lighter or see-through beside the main colours.
struct TTour {
    // Colour as 0xRRGGBB, turned into channels by RgbDe at drawing time.
    std::uint32_t rgb;
    // Opacity of the ring, 0 to 255, handed to DessineTourDe.
    int alpha;
};
// Indexed by the same k, 0 to 7, as the files ToursDé/TourDé_k.png.
constexpr std::array<TTour, 8> CouleursTour{{
    {0xFFFFFF, 255},
    {0x0033EC, 219},
    {0xB00052, 198},
    {0xFF8000, 255},
    {0xFF0000, 255},
    {0xFFFF00, 159},
    {0x008900, 255},
    {0x6C0095, 180},
}};
constexpr std::uint32_t VertPanneau = 0x008000;
constexpr std::uint32_t RougePanneau = 0xCC282A;

// The window font is embedded with the images; the numeral font only serves this program.
constexpr std::array<const char*, 1> PolicesEmbarquees{"fonts/RobotoCondensed-Bold.ttf"};

// Lists the catalogue in a fixed order, which is also the order of the resource list and of the
// work in main. Several lambdas hold `polices` by reference, so the returned entries must not
// outlive the TPolices they were built from.
std::vector<TEntree> Catalogue(const TPolices& polices) {
    std::vector<TEntree> entries;
    // Names have two digits and draw digit n / 10 in colour n % 10: Chiffres/37.png is a 3 in
    // ValeurCouleur[7], and Chiffres/05.png is a 0 in ValeurCouleur[5].
    for (int n = 0; n < 100; ++n) {
        const TRgb colour = RgbDe(ValeurCouleur[n % 10]);
        entries.push_back({QStringLiteral("Chiffres/%1.png").arg(n, 2, 10, QLatin1Char('0')),
                           [&polices, n, colour](int echelle) {
                               return DessineChiffre(polices, n / 10, colour, echelle);
                           }});
    }
    for (int face = 1; face <= 6; ++face) {
        entries.push_back({QStringLiteral("Dés/Dé%1.png").arg(face),
                           [face](int echelle) { return DessineDe(face, echelle); }});
    }
    // One name for each colour index k used in the loop below.
    const QStringList fonds{"Fond_0_noir",  "Fond_1_ciel", "Fond_2_Magenta", "Fond_3_orange", "Fond_4_rouge",
                            "Fond_5_jaune", "Fond_6_vert", "Fond_7_pourpre", "Fond_8_blanc",  "Fond_9_gris"};
    for (int k = 0; k < NbCouleurs; ++k) {
        const TRgb colour = RgbDe(ValeurCouleur[k]);
        entries.push_back(
            {"Fonds/" + fonds[k] + ".png", [colour](int echelle) { return DessineFond(colour, echelle); }});
    }
    entries.push_back({QStringLiteral("Types/Type_0_Humain.png"), DessineHumain});
    entries.push_back({QStringLiteral("Types/Type_1_Automate.png"), DessineAutomate});
    // The first die body is white rather than ValeurCouleur[0].
    for (int k = 0; k < 8; ++k) {
        const TRgb colour = k == 0 ? TRgb{255, 255, 255} : RgbDe(ValeurCouleur[k]);
        entries.push_back({QStringLiteral("FondsDé/FondDé_%1.png").arg(k),
                           [colour](int echelle) { return DessineFondDe(colour, echelle); }});
    }
    entries.push_back({QStringLiteral("Boutons/go.png"), [&polices](int echelle) {
                           return DessinePanneau(polices, RgbDe(VertPanneau), "OK", echelle);
                       }});
    entries.push_back({QStringLiteral("Boutons/stop.png"), [&polices](int echelle) {
                           return DessinePanneau(polices, RgbDe(RougePanneau), "STOP", echelle);
                       }});
    for (int k = 0; k < NbCouleurs; ++k) {
        const TRgb colour = RgbDe(ValeurCouleur[k]);
        entries.push_back({QStringLiteral("Stars/Star_%1_%2.png").arg(k).arg(NomCouleur[k]),
                           [colour](int echelle) { return DessineEtoile(colour, echelle); }});
    }
    for (int k = 0; k < 8; ++k) {
        const TTour ring = CouleursTour[k];
        entries.push_back({QStringLiteral("ToursDé/TourDé_%1.png").arg(k), [ring](int echelle) {
                               return DessineTourDe(RgbDe(ring.rgb), ring.alpha, echelle);
                           }});
    }
    return entries;
}

// The image drawn at twice the size: beside the first, its name marked as Qt's own
// high-resolution images are.
QString CheminDouble(const QString& chemin) {
    return chemin.chopped(4) + QStringLiteral("@2x.png");
}

// Encodes into memory rather than to disk, so that main can either compare the bytes in --check
// mode or write them. On failure, the reason goes to stderr and the buffer is returned as it
// stands.
QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(100); // Qt counts 0 to 100: the strongest zlib level
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot encode PNG: %s\n", qPrintable(writer.errorString()));
    }
    return bytes;
}

// Lists every normal image, then every double-size one, then the embedded fonts, all relative to
// the /assets prefix. This text is compared byte for byte like the images, so changing its order
// or wording changes catalogue.qrc.
QByteArray ResourceList(const std::vector<TEntree>& entries) {
    QByteArray text;
    QTextStream out(&text);
    out << "<!DOCTYPE RCC>\n<!-- Written by tools/draw_catalogue; regenerate rather than edit. -->\n"
        << "<RCC version=\"1.0\">\n<qresource prefix=\"/assets\">\n";
    for (const TEntree& e : entries) {
        out << "    <file>" << e.chemin << "</file>\n";
    }
    for (const TEntree& e : entries) {
        out << "    <file>" << CheminDouble(e.chemin) << "</file>\n";
    }
    for (const char* font : PolicesEmbarquees) {
        out << "    <file>" << font << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    out.flush();
    return text;
}

// An unreadable or missing file reads as empty, so in --check mode it is reported as differing.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    // Creates the group folder (Dés, Stars and so on) before the first file that goes into it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure, just as a failed open does.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[]) {
    // The font outlines come through Qt's font engine, which needs a platform; none is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments().mid(1);
    // --check may stand anywhere among the arguments. What remains may be at most one assets
    // folder; anything else, or anything starting with '-', is a usage error with exit code 2.
    const bool check = args.removeAll("--check") > 0;
    if (args.size() > 1 || (!args.isEmpty() && args.first().startsWith('-'))) {
        std::fprintf(stderr, "usage: draw_catalogue [--check] [assets-folder]\n");
        return 2;
    }
    // Without a folder argument, the one built into the program by DORVANE_ASSETS_DIR is used;
    // both fonts are read from its fonts folder.
    const QString assets = args.isEmpty() ? QStringLiteral(DORVANE_ASSETS_DIR) : args.first();
    const TPolices polices{assets + "/fonts/DejaVuSerif-Bold.ttf",
                           assets + "/fonts/RobotoCondensed-Bold.ttf"};

    std::vector<TEntree> entries;
    try {
        // Everything is drawn and encoded before any file is read or written. So if a font cannot
        // be read, which makes ChargePolice throw, the run stops at the catch below with nothing
        // written.
        entries = Catalogue(polices);
        std::vector<std::pair<QString, QByteArray>> files;
        // Two PNGs per entry, plus catalogue.qrc.
        files.reserve(2 * entries.size() + 1);
        for (const TEntree& e : entries) {
            files.emplace_back(assets + "/" + e.chemin, EncodePng(e.dessin(1)));
            files.emplace_back(assets + "/" + CheminDouble(e.chemin), EncodePng(e.dessin(2)));
        }
        files.emplace_back(assets + "/catalogue.qrc", ResourceList(entries));

        // Every file is checked or written even after a problem, so one run reports all of them;
        // the exit code is 1 if any failed.
        int problems = 0;
        for (const auto& [path, bytes] : files) {
            if (check) {
                if (ReadFile(path) != bytes) {
                    std::fprintf(stderr, "differs from what draw_catalogue draws: %s\n", qPrintable(path));
                    ++problems;
                }
            } else if (!WriteFile(path, bytes)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ++problems;
            }
        }
        if (problems == 0) {
            // The count covers both sizes of each image; catalogue.qrc is not counted.
            std::printf("%s %zu images in %s\n", check ? "checked" : "drew", 2 * entries.size(),
                        qPrintable(assets));
        }
        return problems == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_catalogue: %s\n", e.what());
        return 1;
    }
}
