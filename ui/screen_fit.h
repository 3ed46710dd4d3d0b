// Where a window goes on a screen too small for it, and how the game's picture fills a client
// area of any size: uniformly scaled, centred, never stretched.
#pragma once

#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>

// The size of the game's picture at scale 1: the client area as it was designed.
inline constexpr QSize TaillePicture{896, 627};

// The smallest the picture is drawn at, 70 % of its size: there the capitals of the panels and
// captions are 9 pixels high and their lower case 7, and the digits on the suite stars, the
// smallest text, 6 (8 at full size). At half size they were 5 and 4 pixels high.
inline constexpr double EchelleMinimum = 0.7;
inline constexpr QSize TailleMinimum{628, 439};
static_assert(TailleMinimum.width() >= TaillePicture.width() * EchelleMinimum &&
              TailleMinimum.height() >= TaillePicture.height() * EchelleMinimum &&
              TailleMinimum.width() - 1 < TaillePicture.width() * EchelleMinimum &&
              TailleMinimum.height() - 1 < TaillePicture.height() * EchelleMinimum);

// What a window manager usually adds around a window: its title bar and borders. Only a guess
// before the window is first shown, when the real frame is not yet known.
inline constexpr QMargins CadreEstime{4, 30, 4, 4};

// The picture in a client area of `client`: the largest uniform scale at which it fits, and the
// top-left corner that centres it.
struct TCadrage {
    double Echelle = 1;
    QPointF Origine;
};
TCadrage Cadrage(QSize client);

// Where a window goes whose client area would be `client`, under a menu bar `barre` pixels high,
// on a screen whose free area (panels left out) is `dispo`, its frame being `cadre`. When it fits
// it keeps its size and the window manager places it (Deplacer false); else its client area
// takes the largest size of the picture's proportions that fits, and the window is centred in
// `dispo`, its title bar and menu bar on the screen.
struct TPlacement {
    QSize Client;
    bool Deplacer = false;
    QPoint Coin; // the frame's top-left corner, when Deplacer
};
TPlacement PlaceDansEcran(QSize client, int barre, const QRect& dispo, const QMargins& cadre = CadreEstime);

// The smallest client area on a screen whose free area is `dispo`, under a menu bar `barre` pixels
// high: TailleMinimum, or what fits of the picture on a screen too small for it.
QSize TailleMinimumSur(int barre, const QRect& dispo, const QMargins& cadre = CadreEstime);

// The scale for a dialog of `taille` at scale 1 that follows the window's scale `voulue`, brought
// down as far as needed for it to fit, with its frame `cadre`, in the free area `dispo`.
double EchelleQuiTient(QSize taille, double voulue, const QRect& dispo, const QMargins& cadre = CadreEstime);

// Where a window goes beside `aEviter` (in the review, the board) in the free area `dispo`, its
// frame `cadre`: to the right of it, `ecart` pixels away, else to its left, at the width
// `voulue` asks when that side has room for it; else on the side with more room, narrowed to
// that room but never below `minimale`. Only when not even that fits does it reach over
// `aEviter`, as little as the screen allows. Its top is level with aEviter's where the screen
// allows. The rectangle returned is the whole window, frame included; `voulue` and `minimale`
// are client sizes, `voulue` already within the screen.
QRect PlaceACote(QSize voulue, int minimale, const QRect& aEviter, const QRect& dispo, int ecart,
                 const QMargins& cadre = CadreEstime);

// Where a small window of client size `taille` goes so as to leave `aEviter` (the board) in view:
// centred across it, just above it, `ecart` pixels away, else just below it, moved sideways as
// far as the free area `dispo` asks. The whole window, frame `cadre` included; none when neither
// above nor below has room.
std::optional<QRect> PlaceHorsDe(QSize taille, const QRect& aEviter, const QRect& dispo, int ecart,
                                 const QMargins& cadre = CadreEstime);
