// The results against the computer, per mode and level, with a button that clears them.
#pragma once

#include "settings/results_history.h"
#include "settings/statistics.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QScrollArea;
class TCourbeProgres;

class TFormStatistiques : public QDialog {
    Q_OBJECT
public:
    TFormStatistiques(QWidget* parent, const TResultats& statistiques);

    const TResultats& Statistiques() const { return statistiques_; }
    // What a cell of the table shows: mode, level (row from 0), column (from 0).
    QString Case(TModeJeu mode, int niveau, int colonne) const;
    // The column of the games with a warning is shown only once one of them counts: someone who
    // never turned the tutor on sees the table as it always was.
    bool AvertissementsMontres() const;

    // Empties the tables on screen and on disk, once the player has confirmed. The history of
    // his games, which the curves draw, stays.
    void Efface();

    // The person's progress beside each mode's table, drawn from his history.
    void MontreHistorique(const THistorique& historique);
    TCourbeProgres* Courbe(TModeJeu mode) const { return courbes_[mode]; }

private:
    void Remplit();
    // Sized to its content, within the screen's free area.
    void AjusteALEcran(int hauteurBoutons);

    TResultats statistiques_;
    std::array<std::array<std::array<QLabel*, 7>, NbNiveauxAutomate>, 2> cases_{};
    std::array<QLabel*, 2> titresAvertissements_{}; // by mode
    QLabel* note_ = nullptr;
    std::array<TCourbeProgres*, 2> courbes_{};
    QScrollArea* defilement_ = nullptr;
};

// One line of a level's results, as the table shows them.
QStringList LigneDeBilan(const TBilan& bilan);
