// The review of a finished game: the analysis runs on a worker thread behind a progress bar that
// can cancel it; then the curve of the game, each player's totals in a sentence, and the list of
// moves. Choosing a move (in the list, or on the curve) asks the main window to show it.
#pragma once

#include "ai/analysis.h"
#include "ai/analysis_search.h"
#include "ui/worker_search.h"

#include <QDialog>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class TCourbeAnalyse;

// The players as the review names and draws them, by TIdJoueur.
struct TJoueursAnalyse {
    std::array<QString, 3> Noms;
    std::array<std::uint32_t, 3> Couleurs{}; // 0xRRGGBB
};

class TFormAnalyse : public QDialog {
    Q_OBJECT
public:
    TFormAnalyse(QWidget* parent, TModeJeu mode, std::vector<TCoupJoue> coups, const TJoueursAnalyse& joueurs,
                 const TBudgetAnalyse& budget = BudgetAnalyse);
    ~TFormAnalyse() override;

    // Called with the move chosen (from 0), on the window's thread.
    std::function<void(int coup, const TAnalyseCoup& analyse)> CoupChoisi;

    // The analysis, once it is done.
    const std::optional<TAnalyse>& Analyse() const { return analyse_; }
    bool EnCours() const { return recherche_.EnCours(); }
    // The move chosen, from 0; -1 before any.
    int CoupMontre() const { return coupMontre_; }
    void ChoisitCoup(int coup);
    // Stops the analysis under way, and the dialog with it.
    void Annule();
    // Waits for the analysis and shows it at once. For tests.
    void AttendLAnalyse();

    // Places the dialog beside `aEviter` (the board, in global coordinates) where the screen
    // has room, so that a move chosen can be seen; else where the window manager puts it.
    void PlaceACote(const QRect& aEviter);

    QProgressBar* Progression() const { return progression_; }
    QTreeWidget* Liste() const { return liste_; }
    TCourbeAnalyse* Courbe() const { return courbe_; }
    QString Bilan(TIdJoueur j) const;

private:
    void Termine(const TResultatAnalyse& resultat);
    void AfficheProgression();
    int HauteurBoutons() const;

    TModeJeu mode_;
    TJoueursAnalyse joueurs_;
    std::optional<TAnalyse> analyse_;
    int coupMontre_ = -1;
    std::shared_ptr<std::atomic<int>> fait_ = std::make_shared<std::atomic<int>>(0);
    int total_ = 0;

    QStackedWidget* pages_ = nullptr;
    QScrollArea* defilement_ = nullptr;
    QWidget* boutons_ = nullptr;
    QLabel* texteProgression_ = nullptr;
    QProgressBar* progression_ = nullptr;
    QTimer* minuteur_ = nullptr;
    QPushButton* annuler_ = nullptr;
    QPushButton* fermer_ = nullptr;
    TCourbeAnalyse* courbe_ = nullptr;
    std::array<QLabel*, 3> bilans_{};
    std::array<QString, 3> textesBilans_;
    QTreeWidget* liste_ = nullptr;
    TRechercheDeFond recherche_{*this};
};
