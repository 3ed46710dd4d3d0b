// A thin stand-in for the classic painted area, timer and label: a named widget with a Tag
// whose paint and mouse events call the window's handlers.
#pragma once

#include <QColor>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>

class QPainter;

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    // geometry in the parent's logical pixels; `fond` is cleared before every paint.
    TPaintBox(QWidget* parent, const QString& name, const QRect& geometry, int tag, QColor fond = Qt::black);

    // The area as the layout gives it, at scale 1. The painters and the mouse handlers work in
    // these units at every scale: the painter is scaled to the area's real size, and presses
    // are brought back to them.
    const QRect& Place() const { return place_; }
    int Largeur() const { return place_.width(); }
    int Hauteur() const { return place_.height(); }
    // Puts the area at `echelle` times its place, counted from `origine`.
    void MetALEchelle(double echelle, QPointF origine);
    // A point of the widget in the area's own units.
    QPoint VersPlace(QPointF point) const;

    int Tag;
    QColor Couleur;      // background, cleared before OnPaint runs
    QColor CouleurTexte; // the font colour of the area

    std::function<void(TPaintBox&, QPainter&)> OnPaint;
    std::function<void(TPaintBox&, Qt::MouseButton, QPoint)> OnMouseDown;
    std::function<void(TPaintBox&)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect place_;
    bool clicEnCours_ = false;
};

// `place` at `echelle` from `origine`, its edges rounded so that areas side by side at scale 1
// stay side by side, with no gap and no overlap.
QRect RectangleALEchelle(const QRect& place, double echelle, QPointF origine);

// A timer that carries a Tag, here the blink phase of a suite star.
class TTimer : public QTimer {
    Q_OBJECT
public:
    TTimer(QObject* parent, const QString& name, int intervalMs);
    int Tag = 0;
};

// A centred label on its own black background, as the dice captions are. It keeps its place
// and its font's size at scale 1, for MetLabelALEchelle.
QLabel* CreeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                  const QString& caption);
// Puts the label at `echelle` times its place from `origine`, its font at `police`, the font it
// was created with drawn at that scale.
void MetLabelALEchelle(QLabel& label, double echelle, QPointF origine, const QFont& police);
void ColoreLabel(QLabel& label, QColor couleur);
