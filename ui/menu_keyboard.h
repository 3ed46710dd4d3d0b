// Once a menu is closed with Escape, the menu bar keeps the keyboard: the arrows walk its titles
// and Enter opens one again. The board is what the player goes back to, so the keys that play
// leave the bar and reach the window at once.
#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

class TRetourAuPlateau : public QObject {
    Q_OBJECT
public:
    // Watches `barre` and the menus it holds now; the keys that play go to `fenetre`.
    TRetourAuPlateau(QMenuBar& barre, QWidget& fenetre);

    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    QMenuBar& barre_;
    QWidget& fenetre_;
    bool apresEchap_ = false; // the bar holds the keyboard because a menu was closed with Escape
};
