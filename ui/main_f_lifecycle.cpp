// Start-up, show and close of the main window, and the start of a new game.
#include "ui/main_f.h"

#include "ui/automaton_player.h"
#include "ui/hint.h"
#include "ui/history_review.h"
#include "ui/joueurs_f.h"
#include "ui/tutor.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

void TFormMain::FormCreate() {
    LitOptions();
    MetAJourCommandes();
    // A program without version data reports it and goes on with empty version strings, its
    // players' texts coloured all the same.
    try {
        LitVersion();
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    ColoreTexteJoueurs();
    // The idle board as the table holds it: its captions in their one form, its welcome.
    MontreTable();
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormMain::FormShow() {
    if (!placeFaite_) {
        placeFaite_ = true;
        PlaceFenetre();
    }
    if (const QScreen* ecran = screen()) {
        // Centred, but never with the title bar above the screen's free area.
        const QRect dispo = ecran->availableGeometry();
        QPoint coin = dispo.center() - frameGeometry().center() + pos();
        const QPoint marge = pos() - frameGeometry().topLeft();
        coin.setX(std::max(coin.x(), dispo.left() + marge.x()));
        coin.setY(std::max(coin.y(), dispo.top() + marge.y()));
        move(coin);
    }
    if (pleinEcranGarde_) {
        pleinEcranGarde_ = false;
        MenuItemPleinEcran->trigger();
    }
    TimerDe->stop();
    // The game the last run left comes back once the window is up, its die rolling again.
    if (!repriseFaite_) {
        repriseFaite_ = true;
        ReprendPartieEnCours();
        // The games whose review the last run did not finish.
        RevueHistorique->Relance();
    }
}

void TFormMain::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TFormMain::FormClose() {
    SauvePartieEnCours();
    AbandonneTour();
    EcritOptions(true);
}

void TFormMain::AbandonneTour() {
    Automate->Annule();
    Indice->Annule();
    Tuteur->Annule();
    CurseurTuteur();
    TimerDe->stop();
    for (const char* nom : {"Timer1SM", "Timer1SP", "Timer2SM", "Timer2SP"}) {
        TTimer* timer = Minuteur(nom);
        timer->stop();
        timer->Tag = 0;
    }
}

// A new game leaves nothing of an abandoned one on screen: no roll, no mark, no star, no
// stale caption.
void TFormMain::MenuItemPartieNouvelleClick() {
    if (!Partie)
        return;
    AbandonneTour();
    partieOuverte_ = false;
    CurseurVisible = false;
    table_->Nouvelle(MenuItemModeMaster->isChecked() ? mjMaster : mjBlitz,
                     QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString());
    MontreTable();
    Automate->Reprend();
}

// The dialog lives only while it is shown. The computer does not play behind it: a type
// changed there takes effect when it closes.
void TFormMain::MenuItemJoueursClick() {
    Automate->Annule();
    OteIndice();
    {
        TFormJoueurs FormJoueurs(*this);
        FormJoueurs.exec();
    }
    EcritOptions();
    AfficheInvitation();
    MetAJourCommandes();
    Automate->Reprend();
}
