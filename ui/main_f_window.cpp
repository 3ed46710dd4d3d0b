// The window at any size: placed so that it fits the screen, resizable, full screen on and off,
// its size kept from one run to the next. The picture itself is scaled by AppliqueEchelle.
#include "ui/main_f.h"

#include "ui/client_area.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

void TFormMain::PlaceFenetre() {
    const QScreen* ecran = screen();
    if (!ecran)
        return;
    const QRect dispo = ecran->availableGeometry();
    const int barre = menuBar()->sizeHint().height();
    // No smaller than where the texts stay readable, unless the screen itself is smaller.
    const QSize minimum = TailleMinimumSur(barre, dispo);
    if (auto* client = qobject_cast<TZoneClient*>(centralWidget()); client && client->Minimum != minimum) {
        client->Minimum = minimum;
        client->updateGeometry();
        if (QLayout* l = layout()) {
            l->invalidate();
            l->activate();
        }
    }
    // The size the last run left, if it still fits; else the designed one, or what fits of it.
    TPlacement p = PlaceDansEcran(TaillePicture, barre, dispo);
    if (tailleGardee_.isValid())
        if (const TPlacement gardee = PlaceDansEcran(tailleGardee_.expandedTo(minimum), barre, dispo);
            !gardee.Deplacer)
            p = gardee;
    tailleOuverte_ = p.Client;
    resize(p.Client.width(), p.Client.height() + barre);
}

// The window manager may take the window in or out of full screen itself: the menu's tick
// follows, so that the next F11 does what it says.
void TFormMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && MenuItemPleinEcran)
        MenuItemPleinEcran->setChecked(isFullScreen());
}

void TFormMain::MenuItemPleinEcranClick() {
    if (MenuItemPleinEcran->isChecked())
        showFullScreen();
    else
        showNormal();
    EcritOptions();
}
