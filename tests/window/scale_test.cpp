// The window at any size: the picture keeps its proportions, scaled uniformly and centred;
// presses land on what is under the pointer at every scale; texts fit; a render at scale 2 is
// the 1x picture, sharper; the window fits a small screen; its size comes back at the next run.
#include "tests/support/window_fixture.h"

#include "settings/options.h"
#include "ui/joueurs_f.h"
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>

namespace {

class EchelleTest : public FenetreTest {
public:
    // The client area made `client` pixels, as a resize by the window manager would.
    void Redimensionne(QSize client) {
        Fenetre->resize(client.width(), client.height() + Fenetre->menuBar()->height());
        QCoreApplication::processEvents();
        ASSERT_EQ(Fenetre->centralWidget()->size(), client);
    }
    // Where a point of an area, in its own units, is in the window at the current scale.
    QPoint Ecran(const QString& zone, QPointF point) const {
        const TPaintBox* z = Composant(zone);
        return z->mapTo(
            Fenetre.get(),
            QPointF(point.x() * z->width() / z->Largeur(), point.y() * z->height() / z->Hauteur()).toPoint());
    }
    // A press where the window shows `point` of `zone`: the area that receives it and the point,
    // in its own units, that its handler is given.
    std::pair<QString, QPoint> Presse(const QString& zone, QPointF point) {
        const QPoint ou = Ecran(zone, point);
        QWidget* recoit = Fenetre->childAt(ou);
        auto* z = qobject_cast<TPaintBox*>(recoit);
        if (!z)
            return {"", {}};
        QPoint recu(-1, -1);
        const auto ancien = z->OnMouseDown;
        z->OnMouseDown = [&](TPaintBox&, Qt::MouseButton, QPoint p) { recu = p; };
        QTest::mousePress(z, Qt::LeftButton, Qt::NoModifier, z->mapFrom(Fenetre.get(), ou));
        QTest::mouseRelease(z, Qt::LeftButton, Qt::NoModifier, z->mapFrom(Fenetre.get(), ou));
        z->OnMouseDown = ancien;
        return {z->objectName(), recu};
    }
};

TEST_F(EchelleTest, TheTestScreenHoldsTheWindowAtScaleOne) {
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(Fenetre->Echelle(), 1);
}

struct TTaille {
    const char* Nom;
    QSize Client;
};

class ParTaille : public EchelleTest, public testing::WithParamInterface<TTaille> {};

// A press on each cell, each die of the panels and the button reaches it, in its own units.
TEST_P(ParTaille, PressesLandOnWhatIsUnderThePointer) {
    Redimensionne(GetParam().Client);
    const double attendue = std::min(GetParam().Client.width() / 896.0, GetParam().Client.height() / 627.0);
    EXPECT_NEAR(Fenetre->Echelle(), attendue, 1e-9);
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y) {
            // Near the corners of the cell as well as at its centre.
            for (const QPointF dans : {QPointF(0.5, 0.5), QPointF(0.1, 0.1), QPointF(0.9, 0.9)}) {
                const auto [zone, p] = Presse(
                    "PaintBoxGrille", QPointF((x + dans.x()) * TailleCase, (y + dans.y()) * TailleCase));
                EXPECT_EQ(zone, "PaintBoxGrille");
                EXPECT_EQ(Cellule({p.x() / TailleCase, p.y() / TailleCase}), (Cellule{x, y}))
                    << "cell " << x << "," << y << " at " << dans.x() << "," << dans.y();
            }
        }
    for (const char* panneau : {"PaintBox1DRAJ", "PaintBox2DRAJ"})
        for (int k = 1; k <= 18; ++k) {
            const auto [zone, p] = Presse(panneau, CentrePlace(k));
            EXPECT_EQ(zone, panneau);
            EXPECT_EQ((p.y() / TaillePlace) * PlacesParLigne + p.x() / TaillePlace + 1, k)
                << panneau << " slot " << k;
        }
    // The button: a click is a press and release inside it.
    bool clic = false;
    TPaintBox* bouton = Composant("PaintBoxAction");
    const auto ancien = bouton->OnClick;
    bouton->OnClick = [&](TPaintBox&) { clic = true; };
    const QPoint ou = Ecran("PaintBoxAction", {32, 32});
    QTest::mouseClick(bouton, Qt::LeftButton, Qt::NoModifier, bouton->mapFrom(Fenetre.get(), ou));
    bouton->OnClick = ancien;
    EXPECT_TRUE(clic);
}

// Every caption fits its label at every scale, its font drawn at the scaled size.
TEST_P(ParTaille, CaptionsFitTheirLabels) {
    Redimensionne(GetParam().Client);
    Nouvelle(mjBlitz);
    for (const char* nom : {"Label1DRAJ", "Label2DRAJ", "Label1DC", "Label2DC", "Label1DNJ", "Label2DNJ"}) {
        auto* l = Composant<QLabel>(nom);
        // The longest caption a panel shows.
        for (const char* texte :
             {"Dés capturés (18, 126 pts)", "Dés non joués (18, 18 pts)", "Reste à jouer (18)"}) {
            const QFontMetrics fm(l->font());
            EXPECT_LE(fm.horizontalAdvance(QString::fromUtf8(texte)), l->width()) << nom << ": " << texte;
            EXPECT_LE(fm.height(), l->height()) << nom;
        }
    }
}

// The picture keeps its proportions: centred, with black around it where the area is wider or
// taller, and its areas side by side as at scale 1, with neither gap nor overlap.
TEST_P(ParTaille, ThePictureIsCentredAndKeepsItsProportions) {
    Redimensionne(GetParam().Client);
    const QRect grille = Composant("PaintBoxGrille")->geometry();
    EXPECT_NEAR(grille.width(), grille.height(), 1);
    const QRect msg1 = Composant("PaintBox1Msg")->geometry();
    const QRect msg2 = Composant("PaintBox2Msg")->geometry();
    const QSize client = GetParam().Client;
    EXPECT_NEAR(msg1.left() - 0, client.width() - 1 - msg2.right(), 1) << "centred across";
    EXPECT_EQ(Composant("PaintBox1ScoreC")->geometry().right() + 1,
              Composant("PaintBox1ScoreD")->geometry().left());
    EXPECT_EQ(Composant("PaintBox1ScoreD")->geometry().right() + 1,
              Composant("PaintBox1ScoreU")->geometry().left());
    const QImage image = Fenetre->centralWidget()->grab().toImage();
    EXPECT_EQ(Pixel(image, 0, 0), QColor(Qt::black));
    EXPECT_EQ(Pixel(image, client.width() - 1, client.height() - 1), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Tailles, ParTaille,
                         testing::Values(TTaille{"Trois_quarts", {672, 470}},
                                         TTaille{"Un_et_demi", {1344, 940}}, TTaille{"Double", {1792, 1254}},
                                         TTaille{"Triple", {2688, 1881}}, TTaille{"Large", {1400, 700}},
                                         TTaille{"Haute", {900, 1000}}),
                         [](const auto& info) { return std::string(info.param.Nom); });

// The rows of `image` that hold a pixel other than `fond`: the height of what is drawn there.
int HauteurEncre(const QImage& image, QColor fond) {
    int haut = -1;
    int bas = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != fond) {
                haut = haut < 0 ? y : haut;
                bas = y;
                break;
            }
    return haut < 0 ? 0 : bas - haut + 1;
}

// At its smallest the window keeps every text readable, measured in the pixels drawn: capitals 9
// high and lower case 7 in the captions and the message panels, and 6 for the digits of the
// suite stars, the smallest text (8 at full size). The window once went down to half size, where
// the lower case was 5 pixels high and those digits 4.
TEST_F(EchelleTest, AtItsSmallestEveryTextStaysReadable) {
    Fenetre->resize(1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Fenetre->centralWidget()->size(), TailleMinimum);
    EXPECT_GE(Fenetre->Echelle(), EchelleMinimum);
    const QColor gris = QColor::fromRgb(ValeurCouleur[cGris]);
    for (const auto& [texte, minimum] : {std::pair{"x", 7}, std::pair{"D", 9}}) {
        SCOPED_TRACE(texte);
        for (const char* nom : {"Label1DRAJ", "Label2DC", "Label1DNJ"}) {
            auto* label = Composant<QLabel>(nom);
            const QString avant = label->text();
            label->setText(texte);
            EXPECT_GE(HauteurEncre(label->grab().toImage(), Qt::black), minimum) << nom;
            label->setText(avant);
        }
        Fenetre->AfficheMessage(jGauche, texte, ebIndefini);
        EXPECT_GE(HauteurEncre(Grab("PaintBox1Msg"), gris), minimum) << "message";
    }
    // The star's number, drawn as its area draws it: its font in a painter at the window's scale.
    const TPaintBox* etoile = Composant("PaintBox1SM");
    for (char chiffre = '0'; chiffre <= '9'; ++chiffre) {
        QImage image(etoile->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter peintre(&image);
        peintre.scale(Fenetre->Echelle(), Fenetre->Echelle());
        peintre.setFont(etoile->font());
        peintre.setPen(Qt::white);
        peintre.drawText(QRect(QPoint(0, 0), etoile->Place().size()), Qt::AlignCenter, QString(chiffre));
        peintre.end();
        EXPECT_GE(HauteurEncre(image, Qt::black), 6) << chiffre;
    }
}

// On a screen too small for it, the window may be as small as what fits of the picture.
TEST(TailleMinimumSurTest, IsTheReadableMinimumUnlessTheScreenIsSmaller) {
    constexpr int barre = 22;
    EXPECT_EQ(TailleMinimumSur(barre, {0, 0, 1280, 900}), TailleMinimum);
    EXPECT_EQ(TailleMinimumSur(barre, {0, 0, 800, 600}), TailleMinimum);
    const QRect petit(0, 0, 640, 450);
    const QSize minimum = TailleMinimumSur(barre, petit);
    EXPECT_EQ(minimum, PlaceDansEcran(TaillePicture, barre, petit).Client);
    EXPECT_LT(minimum.height(), TailleMinimum.height());
}

// At scale 2 the window shows the 1x picture, drawn afresh at twice its size: brought back to 1x
// it differs from the 1x render by little on average (edges are drawn, not resampled).
TEST_F(EchelleTest, TheDoubleRenderIsTheSinglePictureSharper) {
    Nouvelle(mjMaster);
    JoueTour();
    JoueTour();
    const QImage simple = Fenetre->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Redimensionne({1792, 1254});
    const QImage double_ = Fenetre->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(double_.size(), QSize(1792, 1254));
    const QImage ramene = double_.scaled(simple.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double somme = 0;
    for (int y = 0; y < simple.height(); ++y)
        for (int x = 0; x < simple.width(); ++x) {
            const QRgb a = simple.pixel(x, y);
            const QRgb b = ramene.pixel(x, y);
            somme +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    const double moyenne = somme / (3.0 * simple.width() * simple.height());
    // Measured: 0.5 of 255. A picture off by a pixel or stretched is well past this bound.
    EXPECT_LT(moyenne, 6) << "mean difference per channel";
}

// F11 fills the screen and Escape leaves it, the menu's tick following both.
TEST_F(EchelleTest, EscapeLeavesFullScreen) {
    Fenetre->MenuItemPleinEcran->trigger();
    EXPECT_TRUE(Fenetre->isFullScreen());
    QTest::keyClick(Fenetre.get(), Qt::Key_Escape);
    EXPECT_FALSE(Fenetre->isFullScreen());
    EXPECT_FALSE(Fenetre->MenuItemPleinEcran->isChecked());
    // Out of full screen by the window manager's hand, the tick follows.
    Fenetre->MenuItemPleinEcran->trigger();
    Fenetre->showNormal();
    EXPECT_FALSE(Fenetre->MenuItemPleinEcran->isChecked());
}

// Counts the paints each area receives.
class CompteurPeintures : public QObject {
public:
    std::map<QString, int> Peintures;
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Peintures[objet->objectName()];
        return false;
    }
};

// A resize paints each area once, at its new size, not once for each of the steps that move
// and size the areas one after the other.
TEST_F(EchelleTest, AResizePaintsEachAreaOnce) {
    CompteurPeintures compteur;
    const auto zones =
        Fenetre->centralWidget()->findChildren<TPaintBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (TPaintBox* zone : zones)
        zone->installEventFilter(&compteur);
    Redimensionne({1344, 940});
    for (const TPaintBox* zone : zones)
        if (zone->isVisible()) {
            EXPECT_EQ(compteur.Peintures[zone->objectName()], 1) << zone->objectName().toStdString();
        }
}

// The size the last run left comes back when it fits the screen, full screen too; a size that
// does not fit gives the designed one; closing keeps the size the window was left at.
struct TGardee {
    const char* Nom;
    const char* Fichier;
    QSize Client;
    bool PleinEcran;
    QSize Ecrite; // what the next close writes when the window was not resized
};

class TailleGardee : public EchelleTest, public testing::WithParamInterface<TGardee> {
public:
    void AvantFenetre() override { std::ofstream(stRepDonnees + NomFichierOptions) << GetParam().Fichier; }
};

// A kept size that does not fit this screen is not the player's choice replaced: closing without
// a resize keeps it for a screen where it fits.
TEST_P(TailleGardee, IsKeptWhenTheWindowIsNotResized) {
    Fenetre->close();
    const TOptions o = LitFichierOptions(stRepDonnees + NomFichierOptions);
    EXPECT_EQ(QSize(o.LargeurFenetre, o.HauteurFenetre), GetParam().Ecrite);
}

TEST_P(TailleGardee, ComesBackWhenItFits) {
    EXPECT_EQ(Fenetre->isFullScreen(), GetParam().PleinEcran);
    if (!GetParam().PleinEcran) {
        EXPECT_EQ(Fenetre->centralWidget()->size(), GetParam().Client);
    }
    Fenetre->MenuItemPleinEcran->setChecked(false);
    Fenetre->MenuItemPleinEcranClick();
    Redimensionne({1000, 700});
    Fenetre->close();
    const TOptions o = LitFichierOptions(stRepDonnees + NomFichierOptions);
    EXPECT_EQ(QSize(o.LargeurFenetre, o.HauteurFenetre), QSize(1000, 700));
    EXPECT_FALSE(o.PleinEcran);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, TailleGardee,
    testing::Values(
        TGardee{"Kept", "[Fenetre]\nLargeur=1344\nHauteur=940\n", {1344, 940}, false, {1344, 940}},
        TGardee{"TooLarge", "[Fenetre]\nLargeur=2500\nHauteur=1800\n", {896, 627}, false, {2500, 1800}},
        TGardee{"Absurd", "[Fenetre]\nLargeur=-3\nHauteur=abc\n", {896, 627}, false, {0, 0}},
        TGardee{"FullScreen", "[Fenetre]\nPleinEcran=1\n", {896, 627}, true, {0, 0}}),
    [](const auto& info) { return std::string(info.param.Nom); });

// The players dialog takes the window's scale, its boxes as large as the pictures around them,
// and a press on a box reaches it.
TEST_F(EchelleTest, ThePlayersDialogFollowsTheWindowsScale) {
    Redimensionne({1792, 1254});
    CouleurJoueur[jGauche] = cBleu;
    TFormJoueurs dialogue(*Fenetre);
    dialogue.show();
    EXPECT_EQ(dialogue.size(), QSize(818, 494));
    auto* boite = dialogue.findChild<TPaintBox*>("PaintBoxG5");
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(boite->size(), QSize(98, 98));
    QTest::mouseClick(boite, Qt::LeftButton, Qt::NoModifier, QPoint(49, 49));
    EXPECT_EQ(CouleurJoueur[jGauche], cJaune);
    // Framed at scale: the black ring is twice as thick, the picture inside untouched.
    const QImage b = boite->grab().toImage();
    EXPECT_EQ(b.pixelColor(5, 49), QColor(Qt::black));
    EXPECT_NE(b.pixelColor(6, 49), QColor(Qt::black));
    dialogue.reject();
}

// A dialog follows the window's scale unless the screen is too small for it.
TEST(EchelleQuiTientTest, FollowsTheWindowWhereTheScreenHasRoom) {
    const QSize joueurs(409, 247);
    EXPECT_EQ(EchelleQuiTient(joueurs, 2, {0, 0, 1920, 1080}), 2);
    EXPECT_EQ(EchelleQuiTient(joueurs, 1, {0, 0, 1280, 900}), 1);
    const double petite = EchelleQuiTient(joueurs, 2, {0, 0, 640, 450});
    EXPECT_LT(petite, 2);
    EXPECT_LE(joueurs.width() * petite + CadreEstime.left() + CadreEstime.right(), 640);
    EXPECT_LE(joueurs.height() * petite + CadreEstime.top() + CadreEstime.bottom(), 450);
}

// Where the window goes on a screen: as it is when it fits, else the largest of the picture's
// proportions that fits the free area, centred, its title bar and menu bar on the screen.
TEST(PlaceDansEcranTest, FitsTheFreeArea) {
    struct Cas {
        const char* Nom;
        QRect Dispo;
        bool Deplacer;
    };
    constexpr int barre = 22;
    for (const Cas& c :
         {Cas{"1280x900", {0, 0, 1280, 900}, false}, Cas{"1280x900 at 2x", {0, 0, 640, 450}, true},
          Cas{"1366x768 at 125 %, a panel above", {0, 26, 1093, 588}, true},
          Cas{"1920x1080 at 200 %", {0, 0, 960, 540}, true},
          Cas{"a second screen to the left", {-1280, 0, 1280, 1024}, false}}) {
        SCOPED_TRACE(c.Nom);
        const TPlacement p = PlaceDansEcran(TaillePicture, barre, c.Dispo);
        EXPECT_EQ(p.Deplacer, c.Deplacer);
        if (!p.Deplacer) {
            EXPECT_EQ(p.Client, TaillePicture);
            continue;
        }
        EXPECT_NEAR(p.Client.width() * 627.0 / 896.0, p.Client.height(), 1) << "proportions kept";
        const QRect fenetre(p.Coin,
                            QSize(p.Client.width() + CadreEstime.left() + CadreEstime.right(),
                                  p.Client.height() + barre + CadreEstime.top() + CadreEstime.bottom()));
        EXPECT_TRUE(c.Dispo.contains(fenetre)) << "the whole window, title bar included, is on the screen";
        EXPECT_TRUE(p.Client.width() + 8 >= c.Dispo.width() - 8 ||
                    p.Client.height() + 60 >= c.Dispo.height() - 8)
            << "the largest that fits";
    }
}

// The review beside the board: at its width where a side has room, narrowed where only a narrower
// one fits (full screen on 2560x1600 at scale 2), over the board only where nothing fits.
TEST(PlaceACoteTest, BesideTheBoardWheneverTheScreenHasRoom) {
    constexpr int ecart = 10;
    constexpr int minimale = 330;
    const QSize voulue(420, 400);
    struct Cas {
        const char* Nom;
        QRect Dispo;
        QRect Plateau;
        int Largeur; // the client width expected, 0 for "as narrow as the room beside"
        bool ADroite;
    };
    for (const Cas& c : {
             Cas{"1280x900, the window centred", {0, 0, 1280, 900}, {448, 336, 384, 384}, 420, true},
             Cas{"2560x1600 at 2x, full screen", {0, 0, 1280, 800}, {402, 266, 475, 475}, 0, true},
             Cas{"the window near the right edge", {0, 0, 1920, 1080}, {1300, 300, 384, 384}, 420, false},
             Cas{"a second screen to the left", {-1920, 0, 1920, 1080}, {-1400, 300, 600, 600}, 420, true},
         }) {
        SCOPED_TRACE(c.Nom);
        const QRect place = PlaceACote(voulue, minimale, c.Plateau, c.Dispo, ecart);
        EXPECT_TRUE(c.Dispo.contains(place)) << "on the screen";
        EXPECT_FALSE(place.intersects(c.Plateau)) << "never over the board";
        const int client = place.width() - CadreEstime.left() - CadreEstime.right();
        if (c.Largeur > 0) {
            EXPECT_EQ(client, c.Largeur);
        } else {
            EXPECT_LT(client, voulue.width());
            EXPECT_GE(client, minimale);
        }
        EXPECT_EQ(place.left() > c.Plateau.right(), c.ADroite);
        EXPECT_EQ(place.height() - CadreEstime.top() - CadreEstime.bottom(), voulue.height());
        EXPECT_EQ(place.top() + CadreEstime.top(), c.Plateau.top()) << "level with the board";
    }
    // No side has room for the narrowest: the wider side, as little over the board as can be.
    const QRect plateau(100, 100, 500, 500);
    const QRect etroit = PlaceACote(voulue, minimale, plateau, {0, 0, 760, 700}, ecart);
    EXPECT_TRUE(QRect(0, 0, 760, 700).contains(etroit));
    EXPECT_EQ(etroit.right(), 759) << "on the right, the wider side";
    EXPECT_EQ(etroit.width(), minimale + CadreEstime.left() + CadreEstime.right());
}

// The tutor's question leaves the board in view: above it where the screen has room, else below,
// never past the screen's edges; over it only when neither has room (the caller's default then).
TEST(PlaceHorsDeTest, AboveTheBoardElseBelowItOnTheScreen) {
    constexpr int ecart = 8;
    const QSize taille(340, 100);
    const QSize fenetre = taille.grownBy(CadreEstime);
    struct Cas {
        const char* Nom;
        QRect Dispo;
        QRect Plateau;
        bool Dessus;
    };
    for (const Cas& c : {
             Cas{"1280x900, the window centred", {0, 0, 1280, 900}, {448, 336, 384, 384}, true},
             Cas{"the board near the top", {0, 0, 1280, 900}, {448, 60, 384, 384}, false},
             Cas{"the board against the left edge", {0, 0, 1280, 900}, {0, 336, 200, 200}, true},
             Cas{"a second screen to the left", {-1920, 0, 1920, 1080}, {-1400, 300, 600, 600}, true},
         }) {
        SCOPED_TRACE(c.Nom);
        const std::optional<QRect> place = PlaceHorsDe(taille, c.Plateau, c.Dispo, ecart);
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->size(), fenetre);
        EXPECT_TRUE(c.Dispo.contains(*place)) << "on the screen";
        EXPECT_FALSE(place->intersects(c.Plateau)) << "never over the board";
        EXPECT_EQ(place->bottom() < c.Plateau.top(), c.Dessus);
        if (c.Dispo.contains(QRect(c.Plateau.center().x() - fenetre.width() / 2, 0, fenetre.width(), 1))) {
            EXPECT_EQ(place->left() + fenetre.width() / 2, c.Plateau.center().x())
                << "centred across the board";
        }
    }
    EXPECT_FALSE(PlaceHorsDe(taille, {0, 40, 600, 620}, {0, 0, 640, 700}, ecart).has_value())
        << "no room above nor below";
}

} // namespace
