/*
 * Drives the computer's turn as a small state machine. Reprend reads the game and either schedules
 * one timed press (etape_ plus the single-shot minuteur_) or starts a search on the worker thread.
 * Execute makes the scheduled press through gestes_ and calls Reprend again, so each step leads to
 * the next. A search's answer comes back through RechercheTerminee, which keeps the move together
 * with the turn it was found for, so a Master turn can pick the die and later place it without
 * searching twice.
 */
#include "ui/automaton_player.h"

#include "ui/random_face.h"

TJoueurAutomate::TJoueurAutomate(QObject* parent, const TTable& table, const int& niveau,
                                 TGestesJoueur gestes)
    : QObject(parent), table_(table), niveau_(niveau), gestes_(std::move(gestes)) {
    // Each start schedules exactly one press; the press after it is scheduled by Reprend once
    // Execute has run.
    minuteur_.setSingleShot(true);
    connect(&minuteur_, &QTimer::timeout, this, &TJoueurAutomate::Execute);
}

TJoueurAutomate::~TJoueurAutomate() {
    Annule();
}

bool TJoueurAutomate::JoueLeTour() const {
    const TPartie& p = table_.Jeu();
    // Only rolling and placing are the computer's to act on; in phResultatPose a person's presses
    // are not blocked.
    const bool ouvert = p.PhCrt == phLanceDes || p.PhCrt == phPoseDe;
    return ouvert && p.JrCrt != jIndefini && p.Jr[p.JrCrt]->Automate;
}

bool TJoueurAutomate::Occupe() const {
    return etape_ != eAucune;
}

void TJoueurAutomate::Annule() {
    ArreteEtape();
    tourCoup_ = 0;
    deCoup_ = ndIndefini;
    xCoup_ = yCoup_ = -1;
}

void TJoueurAutomate::ArreteEtape() {
    minuteur_.stop();
    etape_ = eAucune;
    recherche_.Arrete();
}

void TJoueurAutomate::Reprend() {
    ArreteEtape();
    const TPartie& p = table_.Jeu();
    // Nothing is played from a move the review shows.
    if (p.JrCrt == jIndefini || table_.RevueActive())
        return;
    const bool automate = p.Jr[p.JrCrt]->Automate;
    switch (p.PhCrt) {
    case phLanceDes:
        if (!automate)
            return;
        // In Blitz the computer only presses STOP, and only while the die rolls (mtDeLance); in
        // the other modes it searches only while no die has been chosen yet.
        if (p.FMode == mjBlitz) {
            if (table_.Moment() == mtDeLance)
                Planifie(eStop, Delais.Roulement);
        } else if (p.DeCrt == ndIndefini) {
            LanceRecherche();
        }
        break;
    case phPoseDe:
        if (!automate)
            return;
        // The kept move is reused only if it was found in this same turn, for the die now current,
        // and its cell is still playable; anything else means a fresh search.
        if (tourCoup_ == p.TrCrt && deCoup_ == p.DeCrt && DansGrille(xCoup_, yCoup_) &&
            p.Jouable[xCoup_][yCoup_])
            Planifie(ePose, Delais.Pose);
        else
            LanceRecherche();
        break;
    case phResultatPose:
        // Between two computers nobody would press OK.
        if (table_.Moment() == mtResultat && automate && p.Jr[Adversaire[p.JrCrt]]->Automate)
            Planifie(eOk, Delais.Ok);
        break;
    default:
        break;
    }
}

void TJoueurAutomate::Planifie(TEtape etape, int delai) {
    etape_ = etape;
    minuteur_.start(delai);
}

void TJoueurAutomate::Execute() {
    // Cleared before the press, so that a Reprend reached from inside the handler, and Occupe, see
    // no step pending.
    const TEtape etape = etape_;
    etape_ = eAucune;
    switch (etape) {
    case eStop:
        gestes_.ArreteDe();
        break;
    case eChoixDe:
        gestes_.ChoisitDe(deCoup_);
        break;
    case ePose:
        gestes_.Pose(xCoup_, yCoup_);
        break;
    case eOk:
        gestes_.Ok();
        break;
    // eAucune or eRecherche: no press was scheduled, so there is nothing to make and no Reprend.
    default:
        return;
    }
    Reprend();
}

void TJoueurAutomate::LanceRecherche() {
    // State, level and seed are copied into the worker's lambda, so the thread reads no member;
    // the level is read here, at each search.
    const TEtatJeu etat = EtatDePartie(table_.Jeu());
    const int niveau = niveau_;
    const std::uint64_t graine = TireGraine();
    // Shared by the worker, which fills it, and the completion callback, which reads it.
    auto resultat = std::make_shared<TCoupAutomate>();
    etape_ = eRecherche;
    recherche_.Lance(
        [etat, niveau, graine, cherche = Recherche, resultat](const std::atomic<bool>& annule) {
            *resultat = cherche(etat, niveau, graine, annule);
        },
        [this, resultat] { RechercheTerminee(*resultat); });
}

void TJoueurAutomate::RechercheTerminee(const TCoupAutomate& coup) {
    // An Annule or a new Reprend since the start changed etape_, so this answer is stale and
    // dropped.
    if (etape_ != eRecherche)
        return;
    etape_ = eAucune;
    const TPartie& p = table_.Jeu();
    tourCoup_ = p.TrCrt;
    deCoup_ = coup.De;
    xCoup_ = coup.x;
    yCoup_ = coup.y;
    // In mode Master the die is picked first and shown; the placement follows after a pause.
    if (p.PhCrt == phLanceDes && p.FMode == mjMaster && coup.De != ndIndefini)
        Planifie(eChoixDe, 0);
    else
        Reprend();
}

void TJoueurAutomate::ExecuteEnAttente() {
    if (etape_ == eRecherche) {
        // A running search is waited for here, not stopped.
        recherche_.Attend();
    } else if (etape_ != eAucune) {
        // Stopped first, so the step is not taken a second time when the timer fires.
        minuteur_.stop();
        Execute();
    }
}
