#include "ui/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TPaintBox::TPaintBox(QWidget* parent, const QString& name, const QRect& geometry, int tag, QColor fond)
    : QWidget(parent), Tag(tag), Couleur(fond), CouleurTexte(Qt::white) {
    setObjectName(name);
    setGeometry(geometry);
    place_ = geometry;
    // The area paints every pixel itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect RectangleALEchelle(const QRect& place, double echelle, QPointF origine) {
    const auto x = [&](int v) { return static_cast<int>(std::lround(origine.x() + v * echelle)); };
    const auto y = [&](int v) { return static_cast<int>(std::lround(origine.y() + v * echelle)); };
    return {QPoint(x(place.left()), y(place.top())),
            QPoint(x(place.left() + place.width()) - 1, y(place.top() + place.height()) - 1)};
}

void TPaintBox::MetALEchelle(double echelle, QPointF origine) {
    setGeometry(RectangleALEchelle(place_, echelle, origine));
}

QPoint TPaintBox::VersPlace(QPointF point) const {
    if (size() == place_.size())
        return point.toPoint();
    return {static_cast<int>(std::floor(point.x() * place_.width() / std::max(1, width()))),
            static_cast<int>(std::floor(point.y() * place_.height() / std::max(1, height())))};
}

void TPaintBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // At scale 1 nothing is transformed, so every pixel is the one the layout was drawn for.
    if (size() != place_.size())
        painter.scale(static_cast<double>(width()) / place_.width(),
                      static_cast<double>(height()) / place_.height());
    painter.fillRect(QRect(QPoint(0, 0), place_.size()), Couleur);
    if (OnPaint)
        OnPaint(*this, painter);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    clicEnCours_ = event->button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(*this, event->button(), VersPlace(event->position()));
}

// A click is a left press and release inside the area.
void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool clic =
        clicEnCours_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    clicEnCours_ = false;
    if (clic && OnClick)
        OnClick(*this);
}

// The second press of a double-click is a press like any other, but never the start of a
// second click: a quick double-click on a button must not also press the button that the
// first click brought up in its place.
void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    clicEnCours_ = false;
    if (OnMouseDown)
        OnMouseDown(*this, event->button(), VersPlace(event->position()));
}

TTimer::TTimer(QObject* parent, const QString& name, int intervalMs) : QTimer(parent) {
    setObjectName(name);
    setInterval(intervalMs);
}

QLabel* CreeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                  const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setProperty("place", geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAutoFillBackground(true);
    ColoreLabel(*label, Qt::white);
    return label;
}

void MetLabelALEchelle(QLabel& label, double echelle, QPointF origine, const QFont& police) {
    label.setGeometry(RectangleALEchelle(label.property("place").toRect(), echelle, origine));
    label.setFont(police);
}

void ColoreLabel(QLabel& label, QColor couleur) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, couleur);
    label.setPalette(palette);
}
