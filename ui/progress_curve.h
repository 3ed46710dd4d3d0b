// The person's progress in one mode: his mean loss per move in each game against the computer,
// one point a game, the oldest on the left and the latest on the right, joined by a line; each
// point's shape and colour name the computer's level (a small legend says which), hollow when
// moves were taken back. Lower is better. Without any reviewed game, a sentence in its place.
#pragma once

#include "settings/results_history.h"

#include <QWidget>

#include <vector>

class TCourbeProgres : public QWidget {
    Q_OBJECT
public:
    explicit TCourbeProgres(TModeJeu mode, QWidget* parent = nullptr);

    // The history; the reviewed games of this mode are drawn, as many of the latest as the width
    // keeps apart.
    void Montre(const THistorique& historique);

    // The points drawn, the oldest first: their count, where each is, and its game.
    int NbPoints() const;
    QPointF Point(int i) const;
    const TEntreeHistorique& PartieDuPoint(int i) const;
    // The sentence shown in place of the plot, empty when there is a plot.
    QString TexteVide() const;
    // The height at which a mean loss is drawn.
    double Hauteur(double perte) const;

    // The colour that marks a level's points, on the black.
    static QColor CouleurNiveau(int niveau);

    QSize sizeHint() const override { return {LargeurCourbe, HauteurCourbe}; }
    QSize minimumSizeHint() const override { return {LargeurMinimale, HauteurCourbe}; }

    static constexpr int LargeurCourbe = 380;
    static constexpr int LargeurMinimale = 240;
    static constexpr int HauteurCourbe = 160;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF Trace() const; // the plotting area, inside the labels, the caption and the legend
    void Choisit();       // the latest games that fit the width, and the scale they need
    double Pas() const;   // between two labelled lines, in points
    void PlaceLegende();  // the legend's entries in rows, as many as the width needs

    TModeJeu mode_;
    std::vector<TEntreeHistorique> parties_; // the reviewed games of the mode, oldest first
    int enAttente_ = 0;                      // games of the mode waiting for their review
    int premier_ = 0;                        // the first of parties_ drawn
    double echelle_ = 1;                     // the loss at the top of the plotting area
    struct TEntreeLegende {
        int Niveau = 0; // its mark; -1 for the hollow mark of moves taken back
        QString Nom;
        QPointF Centre; // of its mark
    };
    std::vector<TEntreeLegende> legende_;
    int lignesLegende_ = 1;
};
