// Taking moves back and playing them again: the table keeps each move with the face its die
// showed and plays the game again through the same steps, so that a move taken back never rolls
// a die again and the screen shows what it showed at that moment.
#include "ui/main_f.h"

#include "game/table.h"
#include "ui/automaton_player.h"
#include "ui/hint.h"

bool TFormMain::PeutAnnuler() const {
    return table_->PeutAnnuler();
}

bool TFormMain::PeutRetablir() const {
    return table_->PeutRetablir();
}

const std::vector<TCoupJoue>& TFormMain::Historique() const {
    return table_->Historique();
}

std::size_t TFormMain::NbCoupsJoues() const {
    return table_->NbCoupsJoues();
}

void TFormMain::MenuItemAnnulerClick() {
    if (!PeutAnnuler())
        return;
    AbandonneTour();
    table_->Annule();
    MontreTable();
    Automate->Reprend();
}

void TFormMain::MenuItemRetablirClick() {
    if (!PeutRetablir())
        return;
    AbandonneTour();
    table_->Retablit();
    MontreTable();
    Automate->Reprend();
}
