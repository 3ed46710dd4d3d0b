// The settings read when the window is created, written after every change and when it closes.
#include "ui/main_f.h"

#include "settings/data_folder.h"
#include "settings/options.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QMessageBox>

void TFormMain::LitOptions() {
    const TOptions o = LitFichierOptions(CheminFichierOptions());
    for (TIdJoueur j : {jGauche, jDroite}) {
        CouleurJoueur[j] = o.Couleur[j];
        if (Partie)
            Partie->Jr[j]->Automate = o.Automate[j];
    }
    (o.Master ? MenuItemModeMaster : MenuItemModeBlitz)->setChecked(true);
    MenuItemAffichageCasesJouables->setChecked(o.Poses);
    MenuItemAffichageScoresCaptures->setChecked(o.Scores);
    MenuItemAffichageDernierDe->setChecked(o.DernierDe);
    NiveauAutomate = o.NiveauAutomate;
    MenuItemNiveau[NiveauAutomate]->setChecked(true);
    MenuItemAvertir->setChecked(o.Avertir);
    if (o.LargeurFenetre > 0 && o.HauteurFenetre > 0)
        tailleGardee_ = QSize(o.LargeurFenetre, o.HauteurFenetre);
    pleinEcranGarde_ = o.PleinEcran;
}

// A failed write must not keep the window open: the player is told, the old file stays.
void TFormMain::EcritOptions(bool fermeture) {
    TOptions o;
    for (TIdJoueur j : {jGauche, jDroite}) {
        o.Couleur[j] = CouleurJoueur[j];
        if (Partie)
            o.Automate[j] = Partie->Jr[j]->Automate;
    }
    o.Master = MenuItemModeMaster->isChecked();
    o.Poses = MenuItemAffichageCasesJouables->isChecked();
    o.Scores = MenuItemAffichageScoresCaptures->isChecked();
    o.DernierDe = MenuItemAffichageDernierDe->isChecked();
    o.NiveauAutomate = NiveauAutomate;
    o.Avertir = MenuItemAvertir->isChecked();
    // The size the player gave the window in this run, else the one he gave it before: a size
    // the program chose for a screen too small, or instead of a kept one that did not fit, is
    // not his choice and must not replace it. Written once it differs from the designed size.
    QSize taille = tailleGardee_;
    if (tailleNormale_.isValid() && tailleNormale_ != tailleOuverte_)
        taille = tailleNormale_;
    if (taille.isValid() && (taille != TaillePicture || tailleGardee_.isValid())) {
        o.LargeurFenetre = taille.width();
        o.HauteurFenetre = taille.height();
    }
    o.PleinEcran = isFullScreen();
    std::string erreur;
    if (EcritFichierOptions(CheminFichierOptions(), o, &erreur)) {
        optionsSignalees_ = false;
    } else if (fermeture || !optionsSignalees_) {
        optionsSignalees_ = true;
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(erreur));
    }
}
