// The review of a game in its dialog. A move chosen there is shown on the board as it stood once
// played, the table playing the game again as an undo does, with the die played dotted and
// Expert's choice ringed; closing the dialog gives the game back where it was. Nothing of the
// review is kept: no undo step, no game in progress written, no result counted again.
#include "ui/main_f.h"

#include "game/table.h"
#include "ui/automaton_player.h"
#include "ui/hint.h"
#include "ui/review_dialog.h"

#include <QAction>
#include <QMessageBox>

bool TFormMain::AnalyseDisponible() const {
    return table_->Finie() || partieOuverte_;
}

void TFormMain::MenuItemAnalyserClick() {
    if (!AnalyseDisponible())
        return;
    const std::vector<TCoupJoue>& historique = table_->Historique();
    const std::vector<TCoupJoue> coups(
        historique.begin(), historique.begin() + static_cast<std::ptrdiff_t>(table_->NbCoupsJoues()));
    Automate->Annule();
    // An unfinished game is refused at once, before any window of the review opens; the
    // computer does not play behind the message.
    if (const std::string refus = RefusAnalyse(Partie->FMode, coups); !refus.empty()) {
        QMessageBox::warning(this, QString::fromUtf8("Analyse de la partie"),
                             QString::fromUtf8("Cette partie ne peut pas être analysée.\n%1")
                                 .arg(QString::fromStdString(refus)));
        Automate->Reprend();
        return;
    }
    OteIndice();
    TJoueursAnalyse joueurs;
    for (TIdJoueur j : {jGauche, jDroite}) {
        joueurs.Noms[j] = QString::fromUtf8(NomCouleur[CouleurJoueur[j]]);
        joueurs.Couleurs[j] = ValeurCouleur[CouleurJoueur[j]];
    }
    {
        TFormAnalyse dialogue(this, Partie->FMode, coups, joueurs, BudgetRevue);
        dialogue.CoupChoisi = [this](int coup, const TAnalyseCoup& k) { MontreCoupAnalyse(coup, k); };
        dialogue.PlaceACote(QRect(PaintBoxGrille->mapToGlobal(QPoint(0, 0)), PaintBoxGrille->size()));
        dialogue.exec();
    }
    if (table_->RevueActive()) {
        Revue = {};
        AbandonneTour();
        table_->RendPartie();
        MontreTable();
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
    AbandonneTour();
    table_->MontreCoup(static_cast<std::size_t>(coup));
    MontreTable();
}
