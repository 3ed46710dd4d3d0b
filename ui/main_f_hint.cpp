// The hint and the commands whose availability follows the moment of the game.
#include "ui/main_f.h"

#include "game/table.h"
#include "ui/automaton_player.h"
#include "ui/hint.h"

#include <QAction>

bool TFormMain::IndiceDisponible() const {
    if (!Partie || Partie->JrCrt == jIndefini || Partie->Jr[Partie->JrCrt]->Automate)
        return false;
    const TPartie& p = *Partie;
    if (p.PhCrt == phPoseDe)
        return p.DeCrt != ndIndefini && p.Des[p.DeCrt]->Etat == edLance;
    // A rolling die has no face to judge yet; a Master player still to pick his die has.
    return p.FMode == mjMaster && p.PhCrt == phLanceDes;
}

void TFormMain::MenuItemIndiceClick() {
    if (IndiceDisponible())
        Indice->Demande();
}

// A hint shown brings the keyboard's cursor onto its cell, so Space or Enter plays it.
void TFormMain::AfficheIndice() {
    if (Indice->Montre() && DansGrille(Indice->x(), Indice->y())) {
        xCurseur = Indice->x();
        yCurseur = Indice->y();
        CurseurVisible = true;
    }
    AfficheGrille();
    for (const char* nom : {"PaintBox1DRAJ", "PaintBox2DRAJ"})
        Zone(nom)->update();
}

void TFormMain::OteIndice() {
    Indice->Annule();
}

void TFormMain::MetAJourCommandes() {
    if (!MenuItemIndice)
        return;
    MenuItemIndice->setEnabled(IndiceDisponible());
    MenuItemAnnuler->setEnabled(PeutAnnuler());
    MenuItemRetablir->setEnabled(PeutRetablir());
    MenuItemEnregistrer->setEnabled(table_->Moment() != mtRepos);
    MenuItemAnalyser->setEnabled(AnalyseDisponible());
    // Every step comes here: the tutor's search follows the moment of the game.
    SuitTuteur();
    // Every step of a turn comes here: the game in progress is kept after each.
    DemandeSauvegarde();
}

TNumDe TFormMain::DeIndique() const {
    const bool avantLeChoix = Partie && Partie->FMode == mjMaster && Partie->PhCrt == phLanceDes;
    return avantLeChoix && Indice->Montre() && !Automate->JoueLeTour() ? Indice->De() : ndIndefini;
}

TNumDe TFormMain::DernierDePose() const {
    if (!Partie)
        return ndIndefini;
    // A die is stamped with the turn it was placed on and keeps it until it is captured, which
    // only a later placement does.
    TNumDe dernier = ndIndefini;
    for (int n = ndG01; n <= NbDes; ++n) {
        const TDe& d = *Partie->Des[n];
        if (d.Etat == edPose && (dernier == ndIndefini || d.Tour > Partie->Des[dernier]->Tour))
            dernier = static_cast<TNumDe>(n);
    }
    return dernier;
}
