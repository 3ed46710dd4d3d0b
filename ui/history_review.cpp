/*
 * Reviews the waiting games of the history one at a time in the background. Relance reads the
 * history, takes the first waiting entry not yet taken this run and starts its analysis on the
 * worker. The worker's completion calls Termine, which writes the person's figures into that entry
 * and then calls Relance again, so the games are chained one after another. BilanPersonne reduces
 * an analysis to one side's average loss and error count.
 */
#include "ui/history_review.h"

#include <algorithm>
#include <memory>

TBilanPersonne BilanPersonne(const TAnalyse& analyse, TIdJoueur personne) {
    const auto coups =
        std::ranges::count_if(analyse.Coups, [&](const TAnalyseCoup& k) { return k.Joueur == personne; });
    const TBilanAnalyse& bilan = analyse.Bilans[personne];
    // The side's total loss is divided by the number of moves that side played: a loss of 3.0 over
    // 12 moves gives 0.25. A side with no moves gets 0.0, so there is no division by zero.
    return {coups > 0 ? bilan.Perte / static_cast<double>(coups) : 0.0, bilan.Erreurs};
}

TRevueHistorique::TRevueHistorique(QObject* parent, const TBudgetAnalyse& budget,
                                   std::function<void(const QString&)> signale)
    : QObject(parent), budget_(budget), signale_(std::move(signale)) {
    setObjectName("RevueHistorique");
}

TRevueHistorique::~TRevueHistorique() {
    // The game under review stays waiting in the file, for the next start.
    recherche_.Arrete();
}

void TRevueHistorique::Relance() {
    if (recherche_.EnCours())
        return;
    TLectureHistorique lecture = LitHistorique();
    if (!lecture.Message.empty())
        signale_(QString::fromStdString(lecture.Message));
    const auto attente = std::ranges::find_if(lecture.Entrees, [this](const TEntreeHistorique& e) {
        return e.EnAttente && !prises_.contains({e.Numero, e.Date});
    });
    if (attente == lecture.Entrees.end())
        return;
    const TIdentite partie{attente->Numero, attente->Date};
    prises_.insert(partie);
    const TPartieFichier& jeu = *attente->EnAttente;
    // The person is the side the computer does not play: the left side, unless the left player is
    // automatic.
    const TIdJoueur personne = jeu.Joueurs[jGauche].Automate ? jDroite : jGauche;
    auto reponse = std::make_shared<TResultatAnalyse>();
    // Mode, moves and budget are copied into the task, so the worker never reads the history entry
    // or the budget reference after this call returns.
    recherche_.Lance(
        [mode = jeu.Mode, coups = jeu.Coups, budget = budget_, reponse](const std::atomic<bool>& annule) {
            *reponse = AnalysePartieAvec(budget, mode, coups, annule);
        },
        [this, partie, personne, reponse] { Termine(partie, personne, *reponse); });
}

void TRevueHistorique::Attend() {
    recherche_.Attend();
}

void TRevueHistorique::Termine(const TIdentite& partie, TIdJoueur personne,
                               const TResultatAnalyse& resultat) {
    // The reader replayed the game before it was taken, so the review refuses none; should it,
    // the game stays waiting and the others go on.
    if (resultat.Analyse) {
        const TBilanPersonne bilan = BilanPersonne(*resultat.Analyse, personne);
        std::string messages;
        const bool ecrit = ModifieHistorique(
            [&](THistorique& h) {
                TEntreeHistorique* e = EntreeDe(h, partie.first, partie.second);
                // Gone, or reviewed by another copy of the program meanwhile.
                if (!e || !e->EnAttente)
                    return false;
                e->EnAttente.reset();
                e->Bilan = bilan;
                return true;
            },
            &messages);
        if (!messages.empty())
            signale_(QString::fromStdString(messages));
        if (ecrit && Ecrite)
            Ecrite();
    }
    // Relance is called whether the analysis failed, the write failed or the figures were written,
    // so the next waiting game always gets its turn.
    Relance();
}
