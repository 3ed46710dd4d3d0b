// Playing from the keyboard: the arrows move a cell cursor over the board, Space or Enter does
// what the action of the moment is, and in Master the digits pick a die by its face. Each key
// goes through the same steps as the press it stands for.
#include "ui/main_f.h"

#include "ui/automaton_player.h"
#include "ui/hint.h"

#include <QKeyEvent>

void TFormMain::keyPressEvent(QKeyEvent* event) {
    // Combinations with Ctrl, Alt or Shift belong to the menus.
    if (!Partie || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const int touche = event->key();
    // Escape leaves full screen, as it does in every program that fills the screen.
    if (touche == Qt::Key_Escape && isFullScreen()) {
        MenuItemPleinEcran->trigger();
        return;
    }
    switch (touche) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        OteIndice();
        // The first arrow only shows the cursor where it is.
        if (CurseurVisible) {
            xCurseur = std::clamp(xCurseur + (touche == Qt::Key_Right) - (touche == Qt::Key_Left), 0,
                                  TailleGrille - 1);
            yCurseur =
                std::clamp(yCurseur + (touche == Qt::Key_Down) - (touche == Qt::Key_Up), 0, TailleGrille - 1);
        }
        CurseurVisible = true;
        AfficheGrille();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // In Master a hint names the die to pick too: the key plays the whole hinted move.
        const TNumDe indique = DeIndique();
        const int x = Indice->x();
        const int y = Indice->y();
        OteIndice();
        if (indique != ndIndefini) {
            ChoisitDe(indique);
            ChoisitCase(x, y);
            Automate->Reprend();
        } else if (EtatBouton() == ebStop || EtatBouton() == ebOK) {
            PaintBoxActionClick(*PaintBoxAction);
        } else if (Partie->PhCrt == phPoseDe && !Automate->JoueLeTour()) {
            // Without a cursor on screen nobody knows where the die would go: show it first.
            if (!CurseurVisible) {
                CurseurVisible = true;
                AfficheGrille();
                return;
            }
            ChoisitCase(xCurseur, yCurseur);
            Automate->Reprend();
        }
        return;
    }
    default:
        break;
    }
    if (touche >= Qt::Key_1 && touche <= Qt::Key_6) {
        const TPartie& p = *Partie;
        if (p.FMode != mjMaster || p.PhCrt != phLanceDes || Automate->JoueLeTour()) {
            OteIndice();
            return;
        }
        const int face = touche - Qt::Key_0;
        for (int d = ndG01; d <= NbDes; ++d)
            if (p.Des[d]->Jr == p.JrCrt && p.Des[d]->Etat == edEnAttente && p.Des[d]->FFace == face) {
                Indice->DePris(static_cast<TNumDe>(d));
                ChoisitDe(static_cast<TNumDe>(d));
                Automate->Reprend();
                return;
            }
        OteIndice();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
