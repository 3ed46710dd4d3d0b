/*
 * Builds the players dialog from two groups of nine painted boxes: seven colour swatches, then the
 * person and computer types. The paint and click handlers read and change the shared player
 * colours and the game's automatic flags directly. FormCreate snapshots those values, and
 * FormClose restores them on cancel or recolours the captions on OK. Each box's name carries the
 * player at index 8 and the box kind at index 9.
 */
#include "ui/joueurs_f.h"

#include "ui/image_list.h"
#include "ui/main_f.h"
#include "ui/picture.h"
#include "ui/screen_fit.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int LargeurClient = 409;
constexpr int HauteurClient = 247;
constexpr int TaillePoliceDialogue = 11;
constexpr int TailleBoite = 49;
constexpr int EpaisseurCadre = 3;
const QColor FondDialogue{0x80, 0x80, 0x80};

// Left and Top are design coordinates within the group. Tag is the colour for boxes '1' to '7';
// for 'A' it is 0, which makes the player a person, and for 'H' it is 1, which makes the player
// the computer.
struct TBoite {
    char Suffixe;
    int Left, Top, Tag;
};

// A 3 by 3 square: the seven colours in reading order, then the person and the computer.
constexpr TBoite Boites[] = {
    {'1', 16, 24, 1},  {'2', 71, 24, 2},  {'3', 126, 24, 3}, {'4', 16, 79, 4},   {'5', 71, 79, 5},
    {'6', 126, 79, 6}, {'7', 16, 134, 7}, {'A', 71, 134, 0}, {'H', 126, 134, 1},
};

struct TGroupe {
    const char* Nom;
    const char* Titre;
    char Joueur;
    int Left;
};

constexpr TGroupe Groupes[] = {
    {"GroupBox1", " Joueur de Gauche ", 'G', 8},
    {"GroupBox2", " Joueur de Droite ", 'D', 207},
};
constexpr int HautGroupe = 8;
constexpr int LargeurGroupe = 193;
constexpr int HauteurGroupe = 201;

bool BoiteCouleur(const QString& nom) {
    // A name is "PaintBox" plus the player plus the suffix, so index 9 is the suffix. "PaintBoxG4"
    // is a colour box; "PaintBoxGA" and "PaintBoxGH" are not.
    return nom.size() > 9 && nom.at(9) >= '1' && nom.at(9) <= '7';
}

// A colour the other player holds: the swatch greyed and crossed out.
const QColor VoileCouleurPrise{0x80, 0x80, 0x80, 0xB0};
constexpr int MargeCroix = 12;
constexpr int EpaisseurCroix = 3;

void Cadre(QPainter& painter, const QRect& r) {
    painter.fillRect(r.left(), r.top(), r.width(), 1, Qt::black);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, Qt::black);
    painter.fillRect(r.left(), r.top(), 1, r.height(), Qt::black);
    painter.fillRect(r.right(), r.top(), 1, r.height(), Qt::black);
}

} // namespace

TIdJoueur JoueurDeLaBoite(const QString& nom) {
    if (nom.size() <= 8)
        return jIndefini;
    return nom.at(8) == 'G' ? jGauche : nom.at(8) == 'D' ? jDroite : jIndefini;
}

TFormJoueurs::TFormJoueurs(TFormMain& owner) : QDialog(&owner), FormMain(owner) {
    setObjectName("FormJoueurs");
    setWindowTitle(QString::fromUtf8("Définition des joueurs"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, FondDialogue);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    for (const TGroupe& g : Groupes) {
        auto* groupe = new QGroupBox(QString::fromUtf8(g.Titre), this);
        groupe->setObjectName(g.Nom);
        groupe->setProperty("place", QRect(g.Left, HautGroupe, LargeurGroupe, HauteurGroupe));
        for (const TBoite& b : Boites) {
            const QString nom = QString("PaintBox") + g.Joueur + b.Suffixe;
            auto* boite = new TPaintBox(groupe, nom, QRect(b.Left, b.Top, TailleBoite, TailleBoite), b.Tag,
                                        FondDialogue);
            boite->OnPaint = [this](TPaintBox& s, QPainter& p) { PaintBoxPaint(s, p); };
            boite->OnClick = [this](TPaintBox& s) { PaintBoxClick(s); };
        }
    }

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ButtonOK");
    ok->setProperty("place", QRect(240, 215, 75, 25));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* annuler = new QPushButton("Annuler", this);
    annuler->setObjectName("ButtonAnnuler");
    annuler->setProperty("place", QRect(321, 214, 75, 25));
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    const QScreen* ecran = owner.screen();
    // The dialog follows the main window's scale, reduced where the 409 by 247 design would not
    // fit the screen's available area. With no screen, the main window's scale is used unchanged.
    MetALEchelle(ecran ? EchelleQuiTient(QSize(LargeurClient, HauteurClient), owner.Echelle(),
                                         ecran->availableGeometry())
                       : owner.Echelle());
    // The snapshot must be taken before any click changes the colours or types. The tooltips are
    // then set to match the starting colours.
    FormCreate();
    MontreCouleursPrises();
}

// The dialog at the main window's scale, so that its boxes keep the size of the board's
// pictures around them, and smaller where the screen is too small for it.
void TFormJoueurs::MetALEchelle(double echelle) {
    // Sizes are rounded and kept at least one pixel. At a scale of 1.5 the dialog is 614 by 371,
    // from 613.5 and 370.5.
    setFixedSize(std::max(1, static_cast<int>(std::lround(LargeurClient * echelle))),
                 std::max(1, static_cast<int>(std::lround(HauteurClient * echelle))));
    QFont police = font();
    police.setPixelSize(std::max(1, static_cast<int>(std::lround(TaillePoliceDialogue * echelle))));
    setFont(police);
    // Paint boxes scale themselves. The group boxes and buttons are placed again from their design
    // rectangle, which is stored in the "place" property.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* boite = qobject_cast<TPaintBox*>(w))
            boite->MetALEchelle(echelle, {});
        else if (const QVariant place = w->property("place"); place.isValid())
            w->setGeometry(RectangleALEchelle(place.toRect(), echelle, {}));
    }
}

void TFormJoueurs::FormCreate() {
    CoulJG = CouleurJoueur[jGauche];
    CoulJD = CouleurJoueur[jDroite];
    if (Partie) {
        AutoJG = Partie->Jr[jGauche]->Automate;
        AutoJD = Partie->Jr[jDroite]->Automate;
    }
}

void TFormJoueurs::PaintBoxPaint(TPaintBox& sender, QPainter& painter) {
    const QRect r1(0, 0, sender.Largeur() - 1, sender.Hauteur() - 1);
    const TIdJoueur p = JoueurDeLaBoite(sender.objectName());
    const TCatalogue& images = Catalogue();
    TPicture image;
    bool choisie = false;
    bool prise = false;
    if (BoiteCouleur(sender.objectName())) {
        image.Draw(images.VirtualImageListFnd, sender.Tag);
        choisie = CouleurJoueur[p] == sender.Tag;
        prise = CouleurPrise(p, sender.Tag);
    } else {
        image.Draw(images.VirtualImageListTjr, sender.Tag);
        // A type box shows as chosen when its Tag equals the player's automatic flag taken as 0 or
        // 1. With no game, no type box shows as chosen.
        choisie = Partie && p != jIndefini && int(Partie->Jr[p]->Automate) == sender.Tag;
    }
    image.CopyTo(painter, r1);
    // A colour held by the other player is veiled in translucent grey and crossed out corner to
    // corner, 12 pixels in from the rectangle's edges.
    if (prise) {
        painter.fillRect(r1, VoileCouleurPrise);
        painter.setPen(QPen(Qt::black, EpaisseurCroix, Qt::SolidLine, Qt::RoundCap));
        const QRect croix = r1.adjusted(MargeCroix, MargeCroix, -MargeCroix, -MargeCroix);
        painter.drawLine(croix.topLeft(), croix.bottomRight());
        painter.drawLine(croix.topRight(), croix.bottomLeft());
    }
    // Three nested one-pixel outlines, each one pixel further in, make the frame around the
    // current choice.
    if (choisie)
        for (int i = 0; i < EpaisseurCadre; ++i)
            Cadre(painter, r1.adjusted(i, i, -i, -i));
}

// A type box sets the player's type: a player of type computer is played by the program. A
// colour box takes its colour unless the other player holds it: two players of one colour
// could no longer tell their dice apart.
void TFormJoueurs::PaintBoxClick(TPaintBox& sender) {
    const TIdJoueur p = JoueurDeLaBoite(sender.objectName());
    if (p == jIndefini)
        return;
    if (BoiteCouleur(sender.objectName())) {
        if (CouleurPrise(p, sender.Tag))
            return;
        CouleurJoueur[p] = static_cast<TCouleur>(sender.Tag);
    } else if (Partie) {
        // Without a game, a type click changes nothing and only repaints.
        Partie->Jr[p]->Automate = sender.Tag != 0;
    }
    // Every box is refreshed, not just the sender, because a new colour changes which swatch shows
    // as taken in the other group.
    MontreCouleursPrises();
    update();
    for (auto* boite : findChildren<TPaintBox*>())
        boite->update();
}

bool TFormJoueurs::CouleurPrise(TIdJoueur p, int couleur) {
    return p != jIndefini && CouleurJoueur[Adversaire[p]] == couleur;
}

// Each colour box is named in its bubble, and a colour taken says by whom.
void TFormJoueurs::MontreCouleursPrises() {
    for (auto* boite : findChildren<TPaintBox*>()) {
        if (!BoiteCouleur(boite->objectName()))
            continue;
        const TIdJoueur p = JoueurDeLaBoite(boite->objectName());
        const QString nom = QString::fromUtf8(NomCouleur[boite->Tag]);
        // The holder is always the opposite side to the box's player. In the left group, a taken
        // colour reads "couleur du joueur de droite".
        boite->setToolTip(CouleurPrise(p, boite->Tag)
                              ? QString::fromUtf8("%1 : couleur du joueur de %2")
                                    .arg(nom, QString::fromUtf8(p == jGauche ? "droite" : "gauche"))
                              : nom);
    }
}

void TFormJoueurs::done(int result) {
    // The snapshot is restored, or the choice applied, before QDialog::done hides the dialog and
    // reports its result.
    FormClose(result);
    QDialog::done(result);
}

// Cancel also repaints the main window, so no trial colour lingers where it was uncovered.
void TFormJoueurs::FormClose(int result) {
    // Any result other than Accepted counts as a cancel, including closing the window, and puts
    // back the snapshot taken by FormCreate.
    if (result != QDialog::Accepted) {
        CouleurJoueur[jGauche] = CoulJG;
        CouleurJoueur[jDroite] = CoulJD;
        if (Partie) {
            Partie->Jr[jGauche]->Automate = AutoJG;
            Partie->Jr[jDroite]->Automate = AutoJD;
        }
    } else {
        FormMain.ColoreTexteJoueurs();
    }
    FormMain.AffichePartie();
}
