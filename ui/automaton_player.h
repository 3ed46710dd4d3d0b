// The computer at the table: when the player to move is of type computer, it plays his turn
// through the same steps a person's presses reach, with pauses long enough to be followed,
// and thinks on a worker thread so that the window keeps painting.
#pragma once

#include "ai/automate.h"
#include "game/base.h"
#include "game/table.h"
#include "ui/worker_search.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>

// The presses the computer makes, through the same handlers as a person's.
struct TGestesJoueur {
    std::function<void()> ArreteDe;
    std::function<void(TNumDe)> ChoisitDe;
    std::function<void(int, int)> Pose;
    std::function<void()> Ok;
};

class TJoueurAutomate : public QObject {
    Q_OBJECT
public:
    // Pauses in milliseconds; tests set them to 0 and step with ExecuteEnAttente.
    struct TDelais {
        int Roulement = 1000; // the die rolls this long before the computer presses STOP
        int Pose = 700;       // the chosen die is shown this long before it is placed
        int Ok = 1500;        // between two computers, the result shows this long
    };

    // It watches `table` and plays at `niveau` (read at each search) with `gestes`.
    TJoueurAutomate(QObject* parent, const TTable& table, const int& niveau, TGestesJoueur gestes);
    ~TJoueurAutomate() override;

    // Looks at the game and schedules the computer's next step, if it is his to take.
    // Called after every step of a turn, by person or computer.
    void Reprend();
    // Drops the pending step and any search under way; nothing they would have done is done.
    void Annule();

    // True while the player to move is the computer and the turn is his to play, so the
    // board, the panels and STOP ignore a person's presses.
    bool JoueLeTour() const;
    // True while a step is scheduled or a search is running.
    bool Occupe() const;
    // Takes the scheduled step now (waiting for the search if one is running). For tests.
    void ExecuteEnAttente();

    TDelais Delais;

    // The search the worker thread runs, ChoisitCoup unless a test puts in one it can hold or
    // watch. Taken when a search starts.
    using TRecherche = std::function<TCoupAutomate(const TEtatJeu& etat, int niveau, std::uint64_t graine,
                                                   const std::atomic<bool>& annule)>;
    TRecherche Recherche = [](const TEtatJeu& etat, int niveau, std::uint64_t graine,
                              const std::atomic<bool>& annule) {
        return ChoisitCoup(etat, niveau, graine, annule);
    };

private:
    enum TEtape { eAucune, eStop, eRecherche, eChoixDe, ePose, eOk };

    void Planifie(TEtape etape, int delai);
    void Execute();
    void LanceRecherche();
    void RechercheTerminee(const TCoupAutomate& coup);
    // Stops the pending step and the search, keeping the move found for this turn.
    void ArreteEtape();

    const TTable& table_;
    const int& niveau_;
    TGestesJoueur gestes_;
    QTimer minuteur_;
    TEtape etape_ = eAucune;
    TRechercheDeFond recherche_{*this};

    // The move found for the current turn, played in two steps in mode Master.
    TTour tourCoup_ = 0;
    TNumDe deCoup_ = ndIndefini;
    int xCoup_ = -1;
    int yCoup_ = -1;
};
