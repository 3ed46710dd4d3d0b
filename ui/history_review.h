// The review of each finished game against the computer, done in the background for the history
// of the person's results: the review's own search within the review's budget, on the review's
// worker, with nothing shown. A game enters the history with its record of moves at its verdict
// (settings/results_history.h); once its review is done its line gets the person's figures. A
// game whose review did not end (the program closed or killed meanwhile) is still waiting in the
// file: the next start reviews it.
#pragma once

#include "ai/analysis.h"
#include "ai/analysis_search.h"
#include "settings/results_history.h"
#include "ui/worker_search.h"

#include <QObject>

#include <functional>
#include <set>
#include <string>
#include <utility>

// The person's figures in a review of a game against the computer, his side `personne`: his loss
// per move of his, and his errors.
TBilanPersonne BilanPersonne(const TAnalyse& analyse, TIdJoueur personne);

class TRevueHistorique : public QObject {
    Q_OBJECT
public:
    // Reviews within `budget`, read at each review; `signale` tells the person what he must know
    // (a damaged history set aside, a failed write), in French.
    TRevueHistorique(QObject* parent, const TBudgetAnalyse& budget,
                     std::function<void(const QString&)> signale);
    ~TRevueHistorique() override;

    // Reviews the games of the history still waiting, the oldest first, one after another, unless
    // it is already doing so.
    void Relance();
    bool EnCours() const { return recherche_.EnCours(); }
    // Waits for the review under way and keeps its figures at once; the next game waiting starts.
    // For tests.
    void Attend();

    // Called once a game's figures are in the file: a dialog showing the history draws it anew.
    std::function<void()> Ecrite;

private:
    using TIdentite = std::pair<int, std::string>; // a game's number and date
    void Termine(const TIdentite& partie, TIdJoueur personne, const TResultatAnalyse& resultat);

    const TBudgetAnalyse& budget_;
    std::function<void(const QString&)> signale_;
    // The games taken this run, reviewed or not: none is taken twice, so that a game whose figures
    // cannot be written is not reviewed again and again.
    std::set<TIdentite> prises_;
    TRechercheDeFond recherche_{*this};
};
