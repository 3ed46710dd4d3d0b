// The curve of a reviewed game: the expected final margin from the left player's side before
// the first move and after each, the area under it in the colour of the player ahead, the errors
// marked with a dot in the colour of who made them, and the chosen move with a line. A press
// picks the nearest move.
#pragma once

#include "ai/analysis.h"

#include <QWidget>

#include <array>
#include <functional>

class TCourbeAnalyse : public QWidget {
    Q_OBJECT
public:
    explicit TCourbeAnalyse(QWidget* parent = nullptr);

    // The game to draw, with the players' colours (by TIdJoueur, as 0xRRGGBB).
    void Montre(const TAnalyse& analyse, const std::array<std::uint32_t, 3>& couleurs);
    // The move marked by a line, from 0; -1 for none.
    void Selectionne(int coup);
    int Selection() const { return selection_; }
    // The colour of the area where `j` is ahead, translucent over the black.
    QColor CouleurAire(TIdJoueur j) const;

    // Where the point after move `coup` (from 0; -1 for the start) is drawn, in the widget.
    QPointF Point(int coup) const;
    // The height at which a margin is drawn.
    double Hauteur(double marge) const;
    // Called with the move (from 0) nearest a press.
    std::function<void(int coup)> Choisi;

    QSize sizeHint() const override { return {LargeurCourbe, HauteurCourbe}; }

    // Narrow enough that the dialog can stand beside the board on a small screen; narrower
    // still where the screen leaves less room beside the board, 36 moves kept apart.
    static constexpr int LargeurCourbe = 400;
    static constexpr int LargeurMinimale = 280;
    static constexpr int HauteurCourbe = 170;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF Trace() const;   // the plotting area, inside the labels
    double Echelle() const; // points from the middle line to the top of the area

    TAnalyse analyse_;
    std::array<std::uint32_t, 3> couleurs_{};
    int selection_ = -1;
};
