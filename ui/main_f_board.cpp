// The board, the current die and the action button, drawn afresh from the game at every
// paint.
#include "ui/main_f.h"

#include "ui/drawing.h"
#include "ui/image_list.h"
#include "ui/picture.h"

#include "ui/automaton_player.h"
#include "ui/hint.h"
#include "ui/tutor.h"

#include <QAction>
#include <QPainter>

#include <functional>

namespace {

constexpr int MargeCase = 2; // half of the black line between two cells
// The marks drawn over the cells: white over a black edge, seen on every colour of die and
// mark, and each of its own shape, so none is taken for a suite ring, a playable mark or a star.
constexpr int RayonDernierDe = 5;    // a dot in the corner of the die placed last
constexpr int DecalageDernierDe = 9; // its centre, from the cell's bottom-right corner
constexpr int EpaisseurIndice = 4;   // a ring around the cell of the hinted move
constexpr int RetraitIndice = 7;
constexpr int EpaisseurCurseur = 3; // a square frame on the keyboard's cell
const QColor Trait{Qt::white};
const QColor Bord{Qt::black};

// A white line of `epaisseur` pixels over a black one two pixels wider.
void Contour(QPainter& painter, int epaisseur, const std::function<void()>& trace) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Bord, epaisseur + 2));
    trace();
    painter.setPen(QPen(Trait, epaisseur));
    trace();
}
constexpr qreal OpaciteBoutonRefuse = 0.3;
constexpr int FondGris = cGris;
constexpr int FondNoir = cNoir;

} // namespace

void TFormMain::PaintBoxGrillePaint(TPaintBox& sender, QPainter& painter) {
    if (!Partie)
        return;
    const TPartie& p = *Partie;
    const int t = std::min(sender.Largeur() / TailleGrille, sender.Hauteur() / TailleGrille);
    const bool cases = MenuItemAffichageCasesJouables->isChecked();
    const bool scores = MenuItemAffichageScoresCaptures->isChecked();
    const TCouleur couleurCrt = CouleurJoueur[p.JrCrt];

    for (TCoordonnee x = 0; x < TailleGrille; ++x)
        for (TCoordonnee y = 0; y < TailleGrille; ++y) {
            const QRect cellule(x * t + MargeCase, y * t + MargeCase, t - 2 * MargeCase, t - 2 * MargeCase);
            painter.fillRect(cellule, Couleur(cGris));
            TPicture image;
            const TNumDe d = p.Gr[x][y];
            const bool marquee = d == ndIndefini && p.Jouable[x][y] && cases;
            if (d != ndIndefini) {
                image.Draw(Images.VirtualImageListFnd, FondGris);
                const TIdJoueur createur = p.CreateurSuite(x, y);
                if (createur != jIndefini)
                    image.Draw(Images.VirtualImageListTDe, CouleurJoueur[createur]);
                image.Draw(Images.VirtualImageListFde, CouleurJoueur[p.Des[d]->Jr]);
                image.Draw(Images.VirtualImageListDes, p.Des[d]->FFace - 1);
            } else if (marquee && p.Scores[x][y] == 0 && scores && p.CreeSuite(x, y)) {
                image.Draw(Images.VirtualImageListFnd, FondGris);
                image.Draw(Images.VirtualImageListSte, couleurCrt);
            } else if (marquee) {
                image.Draw(Images.VirtualImageListFnd, FondGris);
                image.Draw(Images.VirtualImageListFde, couleurCrt);
            }
            image.CopyTo(painter, cellule);

            const int s = p.Scores[x][y];
            if (marquee && s > 0 && scores) {
                const QString texte = QString::number(s);
                const QFontMetrics fm = painter.fontMetrics();
                const QPoint coin(x * t + (t - fm.horizontalAdvance(texte)) / 2,
                                  y * t + (t - fm.height()) / 2);
                TexteOpaque(painter, coin, texte, Couleur(couleurCrt), Rgb(CouleurTexteSur(couleurCrt)));
            }
        }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const auto point = [&](int x, int y) {
        const QPoint centre((x + 1) * t - DecalageDernierDe, (y + 1) * t - DecalageDernierDe);
        painter.setPen(QPen(Bord, 2));
        painter.setBrush(Trait);
        painter.drawEllipse(centre, RayonDernierDe, RayonDernierDe);
    };
    const auto anneau = [&](int x, int y) {
        const QRect r(x * t, y * t, t, t);
        Contour(painter, EpaisseurIndice, [&] {
            painter.drawEllipse(r.adjusted(RetraitIndice, RetraitIndice, -RetraitIndice, -RetraitIndice));
        });
    };
    // A move chosen in the review: the die played is dotted whatever the option says, since the
    // review is about it, and Expert's choice ringed as a hint would be.
    if (Revue.Active) {
        if (DansGrille(Revue.xJoue, Revue.yJoue))
            point(Revue.xJoue, Revue.yJoue);
        if (DansGrille(Revue.xExpert, Revue.yExpert))
            anneau(Revue.xExpert, Revue.yExpert);
    } else if (MenuItemAffichageDernierDe->isChecked()) {
        if (const TNumDe d = DernierDePose(); d != ndIndefini)
            point(p.Des[d]->x, p.Des[d]->y);
    }
    if (Indice->Montre() && DansGrille(Indice->x(), Indice->y()))
        anneau(Indice->x(), Indice->y());
    // The better cell while the tutor's question stands, ringed as Expert's choice always is.
    if (DansGrille(Tuteur->xConseil, Tuteur->yConseil))
        anneau(Tuteur->xConseil, Tuteur->yConseil);
    painter.restore();
    // The review's move is about the dot and the ring: the cursor, left from the game, comes back
    // with it.
    if (CurseurVisible && !Revue.Active) {
        const QRect r(xCurseur * t + 1, yCurseur * t + 1, t - 3, t - 3);
        Contour(painter, EpaisseurCurseur, [&] { painter.drawRect(r.adjusted(1, 1, -1, -1)); });
    }
}

void TFormMain::PaintBoxDePaint(TPaintBox& sender, QPainter& painter) {
    if (!Partie)
        return;
    const QRect r = RectangleZone(sender);
    painter.fillRect(r, Couleur(cGris));
    TPicture image;
    if (Partie->JrCrt != jIndefini)
        image.Draw(Images.VirtualImageListTDe, CouleurJoueur[Partie->JrCrt]);
    if (Partie->DeCrt != ndIndefini)
        image.Draw(Images.VirtualImageListDes, Partie->Des[Partie->DeCrt]->FFace - 1);
    image.CopyTo(painter, r);
}

void TFormMain::PaintBoxActionPaint(TPaintBox& sender, QPainter& painter) {
    const QRect r = RectangleZone(sender);
    painter.fillRect(r, Couleur(cGris));
    TPicture image;
    image.Draw(Images.VirtualImageListFnd, FondNoir);
    if (sender.Tag > 0)
        image.Draw(Images.VirtualImageListBtn, sender.Tag - 1);
    // The computer stops its own die: its STOP is shown faded, as a button that takes no press.
    if (sender.Tag == ebStop && Automate->JoueLeTour())
        painter.setOpacity(OpaciteBoutonRefuse);
    image.CopyTo(painter, r);
}

int TFormMain::AfficheCasesJouables() {
    if (!Partie)
        return 0;
    const int n = Partie->MarqueCasesJouables();
    AfficheGrille();
    return n;
}

void TFormMain::AfficheGrille() {
    PaintBoxGrille->update();
}
