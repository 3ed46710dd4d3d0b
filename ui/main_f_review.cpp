// The review of a game in its dialog. A move chosen there is shown on the board as it stood once
// played, through the same replay as an undo, with the die played dotted and Expert's choice
// ringed; closing the dialog plays the game back to where it was. Nothing of the review is kept:
// no undo step, no game in progress written, no result counted again.
#include "ui/main_f.h"

#include "ui/automaton_player.h"
#include "ui/hint.h"
#include "ui/review_dialog.h"

#include <QAction>

bool TFormMain::AnalyseDisponible() const {
    return PartieFinie() || partieOuverte_;
}

void TFormMain::MenuItemAnalyserClick() {
    if (!AnalyseDisponible())
        return;
    Automate->Annule();
    OteIndice();
    const TPosition avant = PositionActuelle();
    TJoueursAnalyse joueurs;
    for (TIdJoueur j : {jGauche, jDroite}) {
        joueurs.Noms[j] = QString::fromUtf8(NomCouleur[CouleurJoueur[j]]);
        joueurs.Couleurs[j] = ValeurCouleur[CouleurJoueur[j]];
    }
    {
        TFormAnalyse dialogue(
            this, Partie->FMode,
            {historique_.begin(), historique_.begin() + static_cast<std::ptrdiff_t>(coupsJoues_)}, joueurs,
            BudgetRevue);
        dialogue.CoupChoisi = [this](int coup, const TAnalyseCoup& k) { MontreCoupAnalyse(coup, k); };
        dialogue.PlaceACote(QRect(PaintBoxGrille->mapToGlobal(QPoint(0, 0)), PaintBoxGrille->size()));
        dialogue.exec();
    }
    if (Revue.Active) {
        Revue = {};
        Rejoue(avant);
    }
    MetAJourCommandes();
    Automate->Reprend();
}

void TFormMain::MontreCoupAnalyse(int coup, const TAnalyseCoup& k) {
    Revue.Active = true;
    Revue.xJoue = k.Coup.x;
    Revue.yJoue = k.Coup.y;
    Revue.xExpert = k.Meilleur.Passe ? -1 : k.Meilleur.x;
    Revue.yExpert = k.Meilleur.Passe ? -1 : k.Meilleur.y;
    TPosition p;
    p.Coups = static_cast<std::size_t>(coup) + 1;
    p.Moment = mResultat;
    Rejoue(p);
    // The computer does not go on from a move on view.
    Automate->Annule();
    AfficheGrille();
}
