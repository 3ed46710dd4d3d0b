#include "ui/menu_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// The keys the board plays: the arrows, Space, Enter and the digits of a die's face.
bool ToucheDuPlateau(int touche) {
    switch (touche) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return touche >= Qt::Key_1 && touche <= Qt::Key_6;
    }
}

} // namespace

TRetourAuPlateau::TRetourAuPlateau(QMenuBar& barre, QWidget& fenetre)
    : QObject(&fenetre), barre_(barre), fenetre_(fenetre) {
    barre_.installEventFilter(this);
    for (QMenu* menu : barre_.findChildren<QMenu*>())
        menu->installEventFilter(this);
}

bool TRetourAuPlateau::eventFilter(QObject* objet, QEvent* event) {
    if (objet != &barre_) {
        // A menu of the bar: Escape closes it and leaves the bar holding the keyboard.
        if (event->type() == QEvent::Show)
            apresEchap_ = false;
        else if (const auto* menu = qobject_cast<QMenu*>(objet); menu && event->type() == QEvent::KeyPress)
            apresEchap_ = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                          barre_.actions().contains(menu->menuAction());
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        apresEchap_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress || !apresEchap_ || QApplication::activePopupWidget())
        return false;
    auto* touche = static_cast<QKeyEvent*>(event);
    if ((touche->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !ToucheDuPlateau(touche->key()))
        return false;
    apresEchap_ = false;
    // The bar's own way out of its keyboard mode gives the focus back to where it was.
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&barre_, &echap);
    if (barre_.hasFocus())
        fenetre_.setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(&fenetre_, touche);
    return true;
}
