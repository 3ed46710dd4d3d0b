// The history of the person's results against the computer (settings/results_history.h): a
// game finished against the computer enters it at its verdict with its record of moves, written
// to the disk before its review starts in the background, so that closing or killing the program
// before the review ends loses nothing: the next start reviews what is still waiting. A game
// taken back past its verdict and finished again stays one game, marked as taken back, as the
// statistics count it.
#include "ui/main_f.h"

#include "game/table.h"
#include "ui/history_review.h"

#include <QDateTime>
#include <QMessageBox>
#include <QTimer>

void TFormMain::NoteDansLHistorique(const TFinDePartie& fin, TIdJoueur personne) {
    std::string messages;
    if (fin.Reprise) {
        if (entreeHistorique_)
            ModifieHistorique(
                [this](THistorique& h) {
                    TEntreeHistorique* e = EntreeDe(h, entreeHistorique_->first, entreeHistorique_->second);
                    if (!e || e->CoupsRepris)
                        return false;
                    e->CoupsRepris = true;
                    return true;
                },
                &messages);
    } else {
        const std::string date = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString();
        const TEntreeHistorique entree =
            EntreeEnAttente(date, PartieActuelle(), fin.Scores[personne] - fin.Scores[Adversaire[personne]]);
        int numero = 0;
        entreeHistorique_.reset();
        if (ModifieHistorique(
                [&](THistorique& h) {
                    numero = AjouteAHistorique(h, entree);
                    return true;
                },
                &messages))
            entreeHistorique_.emplace(numero, date);
    }
    if (!messages.empty())
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(messages));
    RevueHistorique->Relance();
}

void TFormMain::SignaleHistorique(const QString& message) {
    // Told once the window is on the screen and the step at hand is done, as the game in
    // progress's own message is.
    QTimer::singleShot(0, this, [this, message] { QMessageBox::warning(this, windowTitle(), message); });
}
