/*
 * Demande records the position and its moment (turn, phase, current die), then runs the review's
 * search on the worker thread. Reponse shows the answer only if the game is still at that moment.
 * Annule clears the hint and calls the window back only if one was shown. DePris keeps a Master
 * hint when the picked die has the hinted die's player and face.
 */
#include "ui/hint.h"

#include "ai/etat.h"

TIndice::TIndice(QObject* parent, const TTable& table, const TBudgetAnalyse& budget,
                 std::function<void()> montre)
    : QObject(parent), table_(table), budget_(budget), signale_(std::move(montre)) {}

TIndice::~TIndice() {
    recherche_.Arrete();
}

void TIndice::Annule() {
    const bool montrait = montre_;
    recherche_.Arrete();
    montre_ = false;
    de_ = ndIndefini;
    x_ = y_ = -1;
    if (montrait)
        signale_();
}

void TIndice::DePris(TNumDe de) {
    const TPartie& p = table_.Jeu();
    // A pick of another die with the same owner and face moves the hint to that die and keeps its
    // cell.
    if (montre_ && de_ != ndIndefini && de != ndIndefini && p.Des[de]->Jr == p.Des[de_]->Jr &&
        p.Des[de]->FFace == p.Des[de_]->FFace)
        de_ = de;
    else
        Annule();
}

void TIndice::Demande() {
    Annule();
    const TPartie& p = table_.Jeu();
    const TEtatJeu etat = EtatDePartie(p);
    tour_ = p.TrCrt;
    phase_ = p.PhCrt;
    deCrt_ = p.DeCrt;
    auto resultat = std::make_shared<TCoupAutomate>();
    recherche_.Lance(
        [etat, budget = budget_, resultat](const std::atomic<bool>& annule) {
            *resultat = MeilleurCoupAnalyse(etat, annule, budget);
        },
        [this, resultat] { Reponse(*resultat); });
}

void TIndice::Reponse(const TCoupAutomate& coup) {
    const TPartie& p = table_.Jeu();
    // An undefined die means the search found nothing to advise.
    if (coup.De == ndIndefini || p.TrCrt != tour_ || p.PhCrt != phase_ || p.DeCrt != deCrt_)
        return;
    montre_ = true;
    de_ = coup.De;
    // A passed die has no cell, so both coordinates become -1.
    x_ = coup.Passe ? -1 : coup.x;
    y_ = coup.Passe ? -1 : coup.y;
    signale_();
}

void TIndice::AttendLaReponse() {
    recherche_.Attend();
}
