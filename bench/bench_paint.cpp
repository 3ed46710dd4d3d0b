// How long the window's painters take: the die area (repainted every 20 ms while a die
// rolls), the board, and the whole window, each at scale 1 and 2 (the argument). Run offscreen.
#include "game/base.h"
#include "tests/support/offscreen_screen.h"
#include "ui/fonts.h"
#include "ui/image_list.h"
#include "ui/main_f.h"
#include "ui/paint_box.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

TFormMain* Fenetre = nullptr;

void Rend(QWidget& zone, benchmark::State& state) {
    QImage image(zone.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        zone.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

TPaintBox& Zone(const char* nom) {
    return *Fenetre->findChild<TPaintBox*>(nom);
}

// The window resized so that the picture is drawn at `echelle`.
void AEchelle(const benchmark::State& state) {
    const auto echelle = static_cast<int>(state.range(0));
    Fenetre->resize(896 * echelle, 627 * echelle + Fenetre->menuBar()->height());
    QCoreApplication::processEvents();
}

void DieArea(benchmark::State& state) {
    AEchelle(state);
    Partie->Nouvelle(mjBlitz);
    Rend(Zone("PaintBoxDe"), state);
}
BENCHMARK(DieArea)->Arg(1)->Arg(2)->Arg(3);

// Every cell holds a die, half of them in a standing suite's ring.
void BoardFull(benchmark::State& state) {
    AEchelle(state);
    Partie->Nouvelle(mjMaster);
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y) {
            const auto d = static_cast<TNumDe>(1 + x + TailleGrille * y);
            Partie->Des[d]->Etat = edPose;
            Partie->Des[d]->x = x;
            Partie->Des[d]->y = y;
            Partie->Gr[x][y] = d;
        }
    for (int y = 0; y < TailleGrille; y += 2)
        Partie->Suites[oHorizontale][y]->Affecte(jGauche, 0, static_cast<TCoordonnee>(y), false);
    Rend(Zone("PaintBoxGrille"), state);
}
BENCHMARK(BoardFull)->Arg(1)->Arg(2)->Arg(3);

void BoardAllPlayable(benchmark::State& state) {
    AEchelle(state);
    Partie->Nouvelle(mjBlitz);
    Partie->MarqueCasesJouables();
    Rend(Zone("PaintBoxGrille"), state);
}
BENCHMARK(BoardAllPlayable)->Arg(1)->Arg(2)->Arg(3);

void WholeWindow(benchmark::State& state) {
    AEchelle(state);
    Partie->Nouvelle(mjBlitz);
    Partie->MarqueCasesJouables();
    Rend(*Fenetre, state);
}
BENCHMARK(WholeWindow)->Arg(1)->Arg(2)->Arg(3);

// What a first paint pays for each image it is the first to draw at a size: the catalogue
// decodes an image then, not at start-up.
void FirstDrawOfAnImage(benchmark::State& state) {
    int k = 0;
    for (auto _ : state) {
        const TImageList liste("Essai", {160, 160}, {QString(":/assets/FondsDé/FondDé_%1.png").arg(k++ % 8)});
        benchmark::DoNotOptimize(liste.Scaled(0, {64, 64}).constBits());
    }
}
BENCHMARK(FirstDrawOfAnImage);

} // namespace

int main(int argc, char** argv) {
    // Room for the window at scale 2.
    EcranHorsEcran(3840, 2160);
    QApplication application(argc, argv);
    EnregistrePolices();
    Partie = std::make_unique<TPartie>(mjBlitz);
    CouleurJoueur = {cNoir, cBleu, cRouge};
    TFormMain fenetre;
    Fenetre = &fenetre;
    fenetre.show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Fenetre = nullptr;
    Partie.reset();
    return 0;
}
