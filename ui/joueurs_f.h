// The players dialog: a colour for each player among seven, never the other's, and his type,
// person or computer. Every click takes effect at once; cancel puts back what was there before.
#pragma once

#include "settings/colours.h"
#include "ui/paint_box.h"

#include <QDialog>

class TFormMain;

class TFormJoueurs : public QDialog {
    Q_OBJECT
public:
    explicit TFormJoueurs(TFormMain& owner);

    void PaintBoxPaint(TPaintBox& sender, QPainter& painter);
    void PaintBoxClick(TPaintBox& sender);

    // Closing by any route comes through here: OK keeps the choice, cancel undoes it.
    void done(int result) override;

    // Sizes the dialog and everything in it at `echelle` times its design.
    void MetALEchelle(double echelle);

    // Whether `couleur` is the other player's than `p`: his box shows it taken, and takes no click.
    static bool CouleurPrise(TIdJoueur p, int couleur);

private:
    void FormCreate();
    void FormClose(int result);
    void MontreCouleursPrises();

    TFormMain& FormMain;
    TCouleur CoulJG = cNoir;
    TCouleur CoulJD = cNoir;
    bool AutoJG = false;
    bool AutoJD = false;
};

// The player that a box's name stands for: 'G' left, 'D' right, anything else nobody.
TIdJoueur JoueurDeLaBoite(const QString& nom);
