#include "ui/screen_fit.h"

#include <algorithm>
#include <cmath>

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
    const int largeurLibre = dispo.width() - cadre.left() - cadre.right();
    const int hauteurLibre = dispo.height() - cadre.top() - cadre.bottom() - barre;
    if (client.width() <= largeurLibre && client.height() <= hauteurLibre)
        return p;
    const double echelle = std::min(static_cast<double>(largeurLibre) / TaillePicture.width(),
                                    static_cast<double>(hauteurLibre) / TaillePicture.height());
    p.Client = QSize(std::max(1, static_cast<int>(std::floor(TaillePicture.width() * echelle))),
                     std::max(1, static_cast<int>(std::floor(TaillePicture.height() * echelle))));
    p.Deplacer = true;
    const int largeur = p.Client.width() + cadre.left() + cadre.right();
    const int hauteur = p.Client.height() + barre + cadre.top() + cadre.bottom();
    p.Coin = QPoint(dispo.left() + std::max(0, (dispo.width() - largeur) / 2),
                    dispo.top() + std::max(0, (dispo.height() - hauteur) / 2));
    return p;
}

double EchelleQuiTient(QSize taille, double voulue, const QRect& dispo, const QMargins& cadre) {
    const double largeur = dispo.width() - cadre.left() - cadre.right();
    const double hauteur = dispo.height() - cadre.top() - cadre.bottom();
    return std::min({voulue, largeur / taille.width(), hauteur / taille.height()});
}
