#include "ui/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    if (client.width() <= libre.width() && client.height() <= libre.height())
        return p;
    const double echelle =
        EchelleQuiTient(TaillePicture, std::numeric_limits<double>::infinity(), dispo, autour);
    p.Client = QSize(std::max(1, static_cast<int>(std::floor(TaillePicture.width() * echelle))),
                     std::max(1, static_cast<int>(std::floor(TaillePicture.height() * echelle))));
    p.Deplacer = true;
    const QSize fenetre = p.Client.grownBy(autour);
    p.Coin = QPoint(dispo.left() + std::max(0, (dispo.width() - fenetre.width()) / 2),
                    dispo.top() + std::max(0, (dispo.height() - fenetre.height()) / 2));
    return p;
}

QSize TailleMinimumSur(int barre, const QRect& dispo, const QMargins& cadre) {
    return TailleMinimum.boundedTo(PlaceDansEcran(TaillePicture, barre, dispo, cadre).Client);
}

double EchelleQuiTient(QSize taille, double voulue, const QRect& dispo, const QMargins& cadre) {
    const QSize libre = dispo.size().shrunkBy(cadre);
    return std::min({voulue, static_cast<double>(libre.width()) / taille.width(),
                     static_cast<double>(libre.height()) / taille.height()});
}
