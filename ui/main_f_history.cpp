// Taking moves back and playing them again. The record keeps each move with the face its die
// showed, and the game is played again from a new game through the same steps, so that a move
// taken back never rolls a die again and the screen shows what it showed at that moment.
#include "ui/main_f.h"

#include "ui/automaton_player.h"
#include "ui/hint.h"

#include <QAction>

#include <cassert>

// A die passed in Blitz was no choice: its stop passed it. Taking it back would stop it on the
// same face and pass it again, so a person's move to take back is a placement there.
bool TFormMain::EstUnChoix(const TCoupJoue& coup) const {
    return coup.Personne && (Partie->FMode == mjMaster || !coup.Passe());
}

bool TFormMain::PeutAnnuler() const {
    if (!Partie || Partie->PhCrt == phIndefinie)
        return false;
    for (std::size_t i = 0; i < coupsJoues_; ++i)
        if (EstUnChoix(historique_[i]))
            return true;
    return false;
}

bool TFormMain::PeutRetablir() const {
    return Partie && Partie->PhCrt != phIndefinie && !retablir_.empty();
}

TFormMain::TPosition TFormMain::PositionActuelle() const {
    TPosition position;
    position.Coups = coupsJoues_;
    const TPartie& p = *Partie;
    switch (p.PhCrt) {
    case phResultatPose:
        position.Moment = EtatBouton() == ebOK ? mResultat : mVerdict;
        break;
    case phPoseDe:
        if (p.FMode == mjBlitz) {
            position.Moment = mDeArrete;
            position.Face = p.Des[p.DeCrt]->FFace;
        } else {
            position.Moment = mDePris;
            position.De = p.DeCrt;
        }
        break;
    default:
        position.Moment = mDeLance;
        break;
    }
    return position;
}

// Back to the moment the person was about to make his last move, with every computer move
// made since: in Blitz his die stopped on the face it showed, in Master no die picked yet.
// Between two people that is simply the last move.
void TFormMain::MenuItemAnnulerClick() {
    if (!PeutAnnuler())
        return;
    std::size_t k = coupsJoues_ - 1;
    while (!EstUnChoix(historique_[k]))
        --k;
    TPosition cible;
    cible.Coups = k;
    cible.Moment = Partie->FMode == mjBlitz ? mDeArrete : mDeLance;
    cible.Face = historique_[k].Face;
    retablir_.push_back(PositionActuelle());
    coupsRepris_ = true;
    Rejoue(cible);
}

void TFormMain::MenuItemRetablirClick() {
    if (!PeutRetablir())
        return;
    const TPosition cible = retablir_.back();
    retablir_.pop_back();
    Rejoue(cible);
}

void TFormMain::EnregistreCoup(int x, int y) {
    if (!Partie)
        return;
    // A move played again is the recorded one; it only counts again.
    if (rejeu_) {
        assert(coupsJoues_ < historique_.size());
        ++coupsJoues_;
        return;
    }
    historique_.resize(coupsJoues_);
    historique_.push_back(CoupDuTour(*Partie, x, y, !Partie->Jr[Partie->JrCrt]->Automate));
    ++coupsJoues_;
    retablir_.clear();
}

void TFormMain::RejoueCoupAffiche(const TCoupJoue& coup) {
    if (Partie->FMode == mjBlitz) {
        Partie->Des[Partie->DeCrt]->Change(coup.Face);
        ArreteDe();
    } else {
        ChoisitDe(coup.De);
    }
    if (!coup.Passe())
        ChoisitCase(coup.x, coup.y);
}

// The moves before the turn on screen are played on the game alone; that turn is played
// through the window's own steps, so its messages, button and captions are the ones it had.
void TFormMain::Rejoue(const TPosition& cible) {
    const TModeJeu mode = Partie->FMode;
    AbandonneTour();
    rejeu_ = true;
    Partie->Nouvelle(mode);
    const bool finDeTour = cible.Moment == mResultat || cible.Moment == mVerdict;
    const std::size_t muets = finDeTour ? cible.Coups - 1 : cible.Coups;
    for (std::size_t i = 0; i < muets; ++i) {
        [[maybe_unused]] const bool rejoue = RejoueCoup(*Partie, historique_[i]);
        assert(rejoue);
        Partie->JoueurSuivant();
    }
    coupsJoues_ = muets;
    AffichePartie();
    AfficheTour();
    LanceDe();
    switch (cible.Moment) {
    case mResultat:
        RejoueCoupAffiche(historique_[muets]);
        break;
    case mVerdict:
        RejoueCoupAffiche(historique_[muets]);
        PasseAuTourSuivant();
        break;
    case mDeArrete:
        Partie->Des[Partie->DeCrt]->Change(cible.Face);
        ArreteDe();
        break;
    case mDePris:
        ChoisitDe(cible.De);
        break;
    case mDeLance:
        break;
    }
    rejeu_ = false;
    MetAJourCommandes();
    Automate->Reprend();
}
