#include "ui/review_curve.h"

#include "ui/drawing.h"
#include "ui/fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MargeGaucheTexte = 40; // room for the margins' labels
constexpr int MargeBasTexte = 20;    // room for the turns' labels
constexpr int MargeHaut = 8;
constexpr int MargeDroite = 10;
constexpr int PoliceCourbePx = 12;
constexpr double EchelleMinimale = 10; // a quiet game still shows its curve at a readable size
constexpr double RayonErreur = 4.5;
constexpr int OpaciteAire = 110; // of 255: the grid shows through
const QColor Grille(0x40, 0x40, 0x40);
const QColor Etiquettes(0xA0, 0xA0, 0xA0);

// Between two labelled lines: two to four on each side of the middle, so labels never crowd.
double Pas(double echelle) {
    return echelle > 40 ? 20 : echelle > 20 ? 10 : 5;
}

} // namespace

TCourbeAnalyse::TCourbeAnalyse(QWidget* parent) : QWidget(parent) {
    setObjectName("CourbeAnalyse");
    setFixedHeight(HauteurCourbe);
    setMinimumWidth(LargeurMinimale);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCourbeAnalyse::Montre(const TAnalyse& analyse, const std::array<std::uint32_t, 3>& couleurs) {
    analyse_ = analyse;
    couleurs_ = couleurs;
    selection_ = -1;
    update();
}

void TCourbeAnalyse::Selectionne(int coup) {
    if (coup == selection_)
        return;
    selection_ = coup;
    update();
}

QRectF TCourbeAnalyse::Trace() const {
    return {static_cast<qreal>(MargeGaucheTexte), static_cast<qreal>(MargeHaut),
            static_cast<qreal>(width() - MargeGaucheTexte - MargeDroite),
            static_cast<qreal>(height() - MargeHaut - MargeBasTexte)};
}

double TCourbeAnalyse::Echelle() const {
    double e = std::max(EchelleMinimale, std::abs(analyse_.MargeDepart));
    for (const TAnalyseCoup& k : analyse_.Coups)
        e = std::max(e, std::abs(k.MargeGauche));
    // Up to a whole number of steps, so that the top and bottom lines are labelled.
    return std::ceil(e / Pas(e)) * Pas(e);
}

QPointF TCourbeAnalyse::Point(int coup) const {
    const QRectF t = Trace();
    const int n = std::max<int>(1, static_cast<int>(analyse_.Coups.size()));
    const double marge =
        coup < 0 ? analyse_.MargeDepart : analyse_.Coups[static_cast<std::size_t>(coup)].MargeGauche;
    return {t.left() + t.width() * (coup + 1) / n, Hauteur(marge)};
}

double TCourbeAnalyse::Hauteur(double marge) const {
    const QRectF t = Trace();
    return t.center().y() - t.height() / 2 * marge / Echelle();
}

void TCourbeAnalyse::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setFont(PoliceFenetre(PoliceCourbePx));
    const QRectF t = Trace();
    const double echelle = Echelle();
    const int n = static_cast<int>(analyse_.Coups.size());

    // The middle line is an even game; lines every five or ten points from it, labelled.
    const double pas = Pas(echelle);
    for (double m = -echelle; m <= echelle + 1e-9; m += pas) {
        const double y = Hauteur(m);
        painter.setPen(QPen(m == 0 ? Etiquettes : Grille, 1));
        painter.drawLine(QPointF(t.left(), y), QPointF(t.right(), y));
        painter.setPen(Etiquettes);
        const QString texte = m > 0 ? QString("+%1").arg(m) : m < 0 ? QString::fromUtf8("−%1").arg(-m) : "0";
        painter.drawText(QRectF(0, y - 8, MargeGaucheTexte - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         texte);
    }
    if (n == 0)
        return;
    for (int tour = 6; tour <= n; tour += 6) {
        const double x = Point(tour - 1).x();
        painter.setPen(QPen(Grille, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, t.top()), QPointF(x, t.bottom()));
        painter.setPen(Etiquettes);
        painter.drawText(QRectF(x - 20, t.bottom() + 2, 40, MargeBasTexte - 2),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(tour));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    // The area between the curve and the even line takes the colour of the player ahead, so
    // that who led, when and by how much reads at a glance; the curve itself is white.
    QPainterPath aire(QPointF(Point(-1).x(), t.center().y()));
    for (int i = -1; i < n; ++i)
        aire.lineTo(Point(i));
    aire.lineTo(QPointF(Point(n - 1).x(), t.center().y()));
    aire.closeSubpath();
    painter.setPen(Qt::NoPen);
    for (TIdJoueur j : {jGauche, jDroite}) {
        painter.save();
        painter.setClipRect(j == jGauche ? QRectF(t.left(), t.top(), t.width(), t.height() / 2)
                                         : QRectF(t.left(), t.center().y(), t.width(), t.height() / 2));
        painter.setBrush(CouleurAire(j));
        painter.drawPath(aire);
        painter.restore();
    }
    if (selection_ >= 0 && selection_ < n) {
        const double x = Point(selection_).x();
        painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, t.top()), QPointF(x, t.bottom()));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath courbe(Point(-1));
    for (int i = 0; i < n; ++i)
        courbe.lineTo(Point(i));
    painter.drawPath(courbe);
    // An error is a dot in the colour of the player who made it.
    for (int i = 0; i < n; ++i) {
        const TAnalyseCoup& k = analyse_.Coups[static_cast<std::size_t>(i)];
        if (!k.Erreur())
            continue;
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(Rgb(couleurs_[k.Joueur]));
        painter.drawEllipse(Point(i), RayonErreur, RayonErreur);
    }
}

QColor TCourbeAnalyse::CouleurAire(TIdJoueur j) const {
    QColor c = Rgb(couleurs_[j]);
    c.setAlpha(OpaciteAire);
    return c;
}

void TCourbeAnalyse::mousePressEvent(QMouseEvent* event) {
    const int n = static_cast<int>(analyse_.Coups.size());
    if (n == 0 || event->button() != Qt::LeftButton)
        return;
    const QRectF t = Trace();
    const int coup = static_cast<int>(std::lround((event->position().x() - t.left()) / t.width() * n)) - 1;
    if (Choisi)
        Choisi(std::clamp(coup, 0, n - 1));
}
