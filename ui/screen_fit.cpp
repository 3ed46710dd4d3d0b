/*
 * Pure geometry on Qt sizes and rectangles: fitting the game's picture into a client area, and
 * finding a frame position for a window within a screen's free area. No widget is touched; callers
 * pass the available geometry and a frame, often CadreEstime, and apply the result themselves.
 * PlaceDansEcran reuses EchelleQuiTient with an unbounded wanted scale, and TailleMinimumSur
 * reuses PlaceDansEcran, so the three agree on what fits.
 */
#include "ui/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The smaller ratio keeps the whole picture inside, and the leftover on the other axis is split
// evenly: a 1792×627 client gives scale min(2, 1) = 1 and origin (448, 0).
TCadrage Cadrage(QSize client) {
    TCadrage c;
    c.Echelle = std::min(static_cast<double>(client.width()) / TaillePicture.width(),
                         static_cast<double>(client.height()) / TaillePicture.height());
    c.Origine = QPointF((client.width() - TaillePicture.width() * c.Echelle) / 2,
                        (client.height() - TaillePicture.height() * c.Echelle) / 2);
    return c;
}

TPlacement PlaceDansEcran(QSize client, int barre, const QRect& dispo, const QMargins& cadre) {
    TPlacement p;
    p.Client = client;
    // What surrounds the client area: the frame, and the menu bar above it.
    const QMargins autour = cadre + QMargins(0, barre, 0, 0);
    const QSize libre = dispo.size().shrunkBy(autour);
    // A client that already fits inside the free area, once frame and menu bar are taken off,
    // comes back unchanged with Deplacer false.
    if (client.width() <= libre.width() && client.height() <= libre.height())
        return p;
    const double echelle =
        EchelleQuiTient(TaillePicture, std::numeric_limits<double>::infinity(), dispo, autour);
    // Flooring keeps the scaled picture within the free area, and max(1, …) keeps the size
    // positive on a degenerate screen.
    p.Client = QSize(std::max(1, static_cast<int>(std::floor(TaillePicture.width() * echelle))),
                     std::max(1, static_cast<int>(std::floor(TaillePicture.height() * echelle))));
    p.Deplacer = true;
    const QSize fenetre = p.Client.grownBy(autour);
    // max(0, …) pins the frame to dispo's top-left when the window is still larger, so the title
    // bar stays reachable.
    p.Coin = QPoint(dispo.left() + std::max(0, (dispo.width() - fenetre.width()) / 2),
                    dispo.top() + std::max(0, (dispo.height() - fenetre.height()) / 2));
    return p;
}

QSize TailleMinimumSur(int barre, const QRect& dispo, const QMargins& cadre) {
    // boundedTo takes the smaller width and the smaller height separately, so on a large screen
    // this is TailleMinimum itself.
    return TailleMinimum.boundedTo(PlaceDansEcran(TaillePicture, barre, dispo, cadre).Client);
}

double EchelleQuiTient(QSize taille, double voulue, const QRect& dispo, const QMargins& cadre) {
    const QSize libre = dispo.size().shrunkBy(cadre);
    return std::min({voulue, static_cast<double>(libre.width()) / taille.width(),
                     static_cast<double>(libre.height()) / taille.height()});
}

QRect PlaceACote(QSize voulue, int minimale, const QRect& aEviter, const QRect& dispo, int ecart,
                 const QMargins& cadre) {
    const int bords = cadre.left() + cadre.right();
    const int droite = aEviter.right() + 1 + ecart;     // the left edge of a window on the right
    const int gauche = aEviter.left() - ecart;          // the right edge of a window on the left
    const int placeDroite = dispo.right() + 1 - droite; // frame widths that fit on each side
    const int placeGauche = gauche - dispo.left();
    int largeur = voulue.width() + bords;
    bool aDroite = true;
    // The right side is preferred; the left is taken only when the right lacks room for the wanted
    // width.
    if (largeur <= placeDroite) {
        aDroite = true;
    } else if (largeur <= placeGauche) {
        aDroite = false;
    } else {
        aDroite = placeDroite >= placeGauche;
        // With place 300 on the right, 200 on the left, wanted 508 and minimale + frame 408, the
        // width is max(300, min(508, 408)) = 408 on the right, and the x below then slides it left
        // over aEviter.
        largeur = std::max(std::max(placeDroite, placeGauche), std::min(largeur, minimale + bords));
    }
    largeur = std::min(largeur, dispo.width());
    const int x =
        aDroite ? std::min(droite, dispo.right() + 1 - largeur) : std::max(gauche - largeur, dispo.left());
    const int hauteur = voulue.height() + cadre.top() + cadre.bottom();
    // The upper bound is at least dispo.top(), so a window taller than the screen keeps its top on
    // it.
    const int y = std::clamp(aEviter.top() - cadre.top(), dispo.top(),
                             std::max(dispo.top(), dispo.bottom() + 1 - hauteur));
    return {x, y, largeur, hauteur};
}

std::optional<QRect> PlaceHorsDe(QSize taille, const QRect& aEviter, const QRect& dispo, int ecart,
                                 const QMargins& cadre) {
    const QSize fenetre = taille.grownBy(cadre);
    if (fenetre.width() > dispo.width())
        return std::nullopt;
    const int x = std::clamp(aEviter.center().x() - fenetre.width() / 2, dispo.left(),
                             dispo.right() + 1 - fenetre.width());
    // Above is tried first and only when the whole window clears dispo's top; below must end
    // within dispo's bottom.
    const int dessus = aEviter.top() - ecart - fenetre.height();
    if (dessus >= dispo.top())
        return QRect(QPoint(x, dessus), fenetre);
    const int dessous = aEviter.bottom() + 1 + ecart;
    if (dessous + fenetre.height() <= dispo.bottom() + 1)
        return QRect(QPoint(x, dessous), fenetre);
    return std::nullopt;
}
