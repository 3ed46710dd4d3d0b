#include "ui/progress_curve.h"

#include "ui/fonts.h"
#include "ui/main_f.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int PoliceCourbePx = 12;
constexpr int PoliceVidePx = 14;     // the sentence in place of the plot, as the tables' text
constexpr int MargeGaucheTexte = 34; // room for the losses' labels
constexpr int MargeDroite = 10;
constexpr int HauteurLigne = 16; // of the caption, the games' numbers and the legend
constexpr int Ecart = 4;
constexpr double PasMaximal = 24; // between two games: a few games do not stretch over the width
constexpr double PasMinimal = 7;  // closer, the points would hide each other
constexpr double Rayon = 4;
constexpr double EchelleMinimale = 1; // a good evening still shows its curve at a readable size
const QColor Grille(0x40, 0x40, 0x40);
const QColor Etiquettes(0xA0, 0xA0, 0xA0);
const QColor Ligne(0x90, 0x90, 0x90);
// By level, from Débutant to Expert: green to red, as the strength rises.
constexpr std::array<QRgb, NbNiveauxAutomate> Couleurs{0x5ECC62, 0x4DA6FF, 0xFFB020, 0xFF5A5A};

QString Texte(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Points with a French comma, to `decimales`, the zeros after the comma dropped.
QString EnPoints(double v, int decimales) {
    QString t = QString::number(v, 'f', decimales);
    if (t.contains('.')) {
        while (t.endsWith('0'))
            t.chop(1);
        if (t.endsWith('.'))
            t.chop(1);
    }
    return t.replace('.', ',');
}

// A level's mark: a disc, a square, a triangle or a diamond, so that it reads without its colour;
// hollow for a game in which moves were taken back.
void DessineMarque(QPainter& p, QPointF c, int niveau, bool creux) {
    const QColor couleur = niveau < 0 ? Etiquettes : TCourbeProgres::CouleurNiveau(niveau);
    p.setPen(QPen(couleur, 1.5));
    p.setBrush(creux ? QBrush(Qt::black) : QBrush(couleur));
    const double r = Rayon;
    switch (niveau) {
    case -1:
    case 0:
        p.drawEllipse(c, r, r);
        break;
    case 1:
        p.drawRect(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7));
        break;
    case 2:
        p.drawPolygon(QPolygonF{QPointF(c.x(), c.y() - r * 1.1), QPointF(c.x() + r, c.y() + r * 0.8),
                                QPointF(c.x() - r, c.y() + r * 0.8)});
        break;
    default:
        p.drawPolygon(QPolygonF{QPointF(c.x(), c.y() - r * 1.2), QPointF(c.x() + r, c.y()),
                                QPointF(c.x(), c.y() + r * 1.2), QPointF(c.x() - r, c.y())});
        break;
    }
}

} // namespace

TCourbeProgres::TCourbeProgres(TModeJeu mode, QWidget* parent) : QWidget(parent), mode_(mode) {
    setObjectName(mode == mjBlitz ? "CourbeProgresBlitz" : "CourbeProgresMaster");
    setFixedHeight(HauteurCourbe);
    setMinimumWidth(LargeurMinimale);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor TCourbeProgres::CouleurNiveau(int niveau) {
    return {Couleurs[static_cast<std::size_t>(std::clamp(niveau, 0, NbNiveauxAutomate - 1))]};
}

void TCourbeProgres::Montre(const THistorique& historique) {
    parties_.clear();
    enAttente_ = 0;
    for (const TEntreeHistorique& e : historique) {
        if (e.Mode != mode_)
            continue;
        if (e.Bilan)
            parties_.push_back(e);
        else
            ++enAttente_;
    }
    Choisit();
    update();
}

void TCourbeProgres::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Choisit();
}

void TCourbeProgres::Choisit() {
    const int n = static_cast<int>(parties_.size());
    const int tiennent = 1 + static_cast<int>(std::max(0.0, Trace().width()) / PasMinimal);
    premier_ = std::max(0, n - tiennent);
    double plusHaute = EchelleMinimale;
    for (int i = premier_; i < n; ++i)
        plusHaute = std::max(plusHaute, parties_[static_cast<std::size_t>(i)].Bilan->PerteMoyenne);
    echelle_ = plusHaute;
    // Up to a whole number of steps, so that the top line is labelled.
    echelle_ = std::ceil(echelle_ / Pas() - 1e-9) * Pas();
    PlaceLegende();
}

void TCourbeProgres::PlaceLegende() {
    legende_.clear();
    std::array<bool, NbNiveauxAutomate> niveaux{};
    bool repris = false;
    for (int i = 0; i < NbPoints(); ++i) {
        const TEntreeHistorique& e = PartieDuPoint(i);
        niveaux[static_cast<std::size_t>(std::clamp(e.Niveau, 0, NbNiveauxAutomate - 1))] = true;
        repris = repris || e.CoupsRepris;
    }
    for (int niveau = 0; niveau < NbNiveauxAutomate; ++niveau)
        if (niveaux[static_cast<std::size_t>(niveau)])
            legende_.push_back({niveau, Texte(NomNiveau[static_cast<std::size_t>(niveau)]), {}});
    if (repris)
        legende_.push_back({-1, Texte("coups repris"), {}});
    // Row after row from the left of the plot, a new row where an entry would pass its right.
    const QFontMetricsF fm(PoliceFenetre(PoliceCourbePx));
    const double gauche = MargeGaucheTexte;
    const double droite = width() - MargeDroite;
    double x = gauche;
    int ligne = 0;
    for (TEntreeLegende& entree : legende_) {
        const double largeur = 2 * Rayon + Ecart + fm.horizontalAdvance(entree.Nom);
        if (x > gauche && x + largeur > droite) {
            x = gauche;
            ++ligne;
        }
        entree.Centre = QPointF(x + Rayon, ligne);
        x += largeur + 3 * Ecart;
    }
    lignesLegende_ = ligne + 1;
    // The rows from the bottom up: the last one at the widget's foot.
    for (TEntreeLegende& entree : legende_)
        entree.Centre.setY(height() - (lignesLegende_ - entree.Centre.y() - 0.5) * HauteurLigne);
}

double TCourbeProgres::Pas() const {
    // Two to four lines above the bottom one.
    for (const double pas : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0})
        if (echelle_ <= 4 * pas)
            return pas;
    return 500;
}

QRectF TCourbeProgres::Trace() const {
    const double haut = HauteurLigne + Ecart;
    const double bas = (1 + lignesLegende_) * HauteurLigne + Ecart;
    return {static_cast<qreal>(MargeGaucheTexte), haut,
            static_cast<qreal>(width() - MargeGaucheTexte - MargeDroite), height() - haut - bas};
}

int TCourbeProgres::NbPoints() const {
    return static_cast<int>(parties_.size()) - premier_;
}

const TEntreeHistorique& TCourbeProgres::PartieDuPoint(int i) const {
    return parties_[static_cast<std::size_t>(premier_) + static_cast<std::size_t>(i)];
}

double TCourbeProgres::Hauteur(double perte) const {
    const QRectF t = Trace();
    return t.bottom() - t.height() * std::clamp(perte / echelle_, 0.0, 1.0);
}

QPointF TCourbeProgres::Point(int i) const {
    const QRectF t = Trace();
    const int n = NbPoints();
    const double pas = n > 1 ? std::min(PasMaximal, t.width() / (n - 1)) : 0;
    return {t.right() - (n - 1 - i) * pas, Hauteur(PartieDuPoint(i).Bilan->PerteMoyenne)};
}

QString TCourbeProgres::TexteVide() const {
    if (!parties_.empty())
        return {};
    if (enAttente_ > 0)
        return Texte("Votre partie est en cours d'analyse : son point s'affichera ici dans un instant.");
    return Texte("Jouez une partie contre l'ordinateur : vos progrès s'afficheront ici.");
}

void TCourbeProgres::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setFont(PoliceFenetre(PoliceCourbePx));
    if (const QString vide = TexteVide(); !vide.isEmpty()) {
        painter.setFont(PoliceFenetre(PoliceVidePx));
        painter.setPen(Etiquettes);
        painter.drawText(rect().adjusted(MargeDroite, 0, -MargeDroite, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         vide);
        return;
    }
    const QRectF t = Trace();
    const int n = NbPoints();

    // The caption: what is drawn, which way is better, and how many games when not all fit.
    painter.setPen(Etiquettes);
    const QRectF legende(t.left(), 0, t.width(), HauteurLigne);
    painter.drawText(legende, Qt::AlignLeft | Qt::AlignVCenter,
                     Texte("Perte moyenne par coup (plus bas, c'est mieux)"));
    QString compte;
    if (premier_ > 0)
        compte = Texte("%1 dernières sur %2").arg(n).arg(parties_.size());
    else if (enAttente_ > 0)
        compte = Texte("+ %1 en analyse").arg(enAttente_);
    painter.drawText(legende, Qt::AlignRight | Qt::AlignVCenter, compte);

    // Lines every half point, point or more from the bottom, labelled.
    const double pas = Pas();
    for (int k = 0; k * pas <= echelle_ + 1e-9; ++k) {
        const double y = Hauteur(k * pas);
        painter.setPen(QPen(k == 0 ? Etiquettes : Grille, 1));
        painter.drawLine(QPointF(t.left(), y), QPointF(t.right(), y));
        painter.setPen(Etiquettes);
        painter.drawText(QRectF(0, y - 8, MargeGaucheTexte - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         EnPoints(k * pas, 1));
    }
    // The games' numbers in this mode under the first and the last point drawn.
    const QRectF numeros(t.left() - MargeGaucheTexte / 2.0, t.bottom() + 2,
                         t.width() + MargeGaucheTexte / 2.0, HauteurLigne);
    painter.drawText(numeros, Qt::AlignRight | Qt::AlignTop, Texte("partie %1").arg(premier_ + n));
    if (n > 1 && Point(n - 1).x() - Point(0).x() > 90)
        painter.drawText(QRectF(Point(0).x() - 30, numeros.top(), 60, HauteurLigne),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(premier_ + 1));

    painter.setRenderHint(QPainter::Antialiasing);
    if (n > 1) {
        QPainterPath chemin(Point(0));
        for (int i = 1; i < n; ++i)
            chemin.lineTo(Point(i));
        painter.setPen(QPen(Ligne, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(chemin);
    }
    for (int i = 0; i < n; ++i) {
        const TEntreeHistorique& e = PartieDuPoint(i);
        DessineMarque(painter, Point(i), e.Niveau, e.CoupsRepris);
    }

    // The legend: the levels drawn, then the hollow mark when it is used.
    const QFontMetricsF fm(painter.font());
    for (const TEntreeLegende& entree : legende_) {
        DessineMarque(painter, entree.Centre, entree.Niveau, entree.Niveau < 0);
        painter.setPen(Etiquettes);
        painter.drawText(QPointF(entree.Centre.x() + Rayon + Ecart, entree.Centre.y() + fm.ascent() / 2 - 1),
                         entree.Nom);
    }
}

// Over a point: its game, in words.
bool TCourbeProgres::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    const auto* aide = static_cast<QHelpEvent*>(e);
    int proche = -1;
    double distance = 3 * Rayon;
    for (int i = 0; i < NbPoints(); ++i) {
        const double d = std::abs(Point(i).x() - aide->pos().x());
        if (d <= distance) {
            distance = d;
            proche = i;
        }
    }
    if (proche < 0 || !TexteVide().isEmpty()) {
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    const TEntreeHistorique& p = PartieDuPoint(proche);
    const QString date = QString::fromStdString(p.Date);
    const QString jour = date.mid(8, 2) + "/" + date.mid(5, 2) + "/" + date.left(4);
    const int ecart = std::abs(p.Marge);
    const QString points = ecart >= 2 ? Texte(" points") : Texte(" point");
    const QString resultat = p.Marge > 0   ? Texte("gagnée de %1").arg(ecart) + points
                             : p.Marge < 0 ? Texte("perdue de %1").arg(ecart) + points
                                           : Texte("nulle");
    const double perte = p.Bilan->PerteMoyenne;
    QString texte =
        Texte("Partie %1, le %2 à %3\n%4, %5\n%6 point%7 perdu%7 par coup, %8 erreur%9")
            .arg(premier_ + proche + 1)
            .arg(jour, date.mid(11))
            .arg(Texte(NomNiveau[static_cast<std::size_t>(std::clamp(p.Niveau, 0, NbNiveauxAutomate - 1))]),
                 resultat)
            .arg(EnPoints(perte, 2), perte >= 2 ? "s" : "")
            .arg(p.Bilan->Erreurs)
            .arg(p.Bilan->Erreurs >= 2 ? "s" : "");
    if (p.CoupsRepris)
        texte += Texte("\nDes coups ont été repris.");
    QToolTip::showText(aide->globalPos(), texte, this);
    return true;
}
