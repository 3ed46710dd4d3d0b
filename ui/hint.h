// The hint: the move that the review of the game would call best, by the review's own search
// within the same budget, so that a hinted move is never blamed afterwards. It depends on the
// position alone: the same position gives the same advice at every press, on any machine. It is
// searched on a worker thread as the computer's own moves are, and shown on the board until the
// next press.
#pragma once

#include "ai/analysis_search.h"
#include "game/base.h"
#include "game/table.h"
#include "ui/worker_search.h"

#include <QObject>

#include <atomic>
#include <functional>

class TIndice : public QObject {
    Q_OBJECT
public:
    // It searches the position `table` holds within `budget`, the review's, read at each request,
    // and calls `montre` whenever the hint shown changes.
    TIndice(QObject* parent, const TTable& table, const TBudgetAnalyse& budget, std::function<void()> montre);
    ~TIndice() override;

    // Starts the search for the move of the player to move; the window is asked to show it when
    // it is found, if the game has not moved on meanwhile.
    void Demande();
    // Drops the search under way and the hint shown; nothing of them is shown afterwards.
    void Annule();
    // In Master the person picks `de`: a hint for a die of that face stays, on its cell, until
    // the die is placed; any other pick drops it as any other press does.
    void DePris(TNumDe de);

    bool Cherche() const { return recherche_.EnCours(); }
    bool Montre() const { return montre_; }
    // The hinted die (mode Master, before a die is picked) and cell; -1 for a passed die.
    TNumDe De() const { return de_; }
    int x() const { return x_; }
    int y() const { return y_; }

    // Waits for the search under way and shows its answer at once. For tests.
    void AttendLaReponse();

private:
    void Reponse(const TCoupAutomate& coup);

    const TTable& table_;
    const TBudgetAnalyse& budget_;
    std::function<void()> signale_;
    TRechercheDeFond recherche_{*this};
    // The moment of the game the search was asked for: an answer for another is stale.
    TTour tour_ = 0;
    TPhaseJeu phase_ = phIndefinie;
    TNumDe deCrt_ = ndIndefini;

    bool montre_ = false;
    TNumDe de_ = ndIndefini;
    int x_ = -1;
    int y_ = -1;
};
