// The main window's client area: black, of any size, the game's picture scaled inside it by
// the window whenever it is resized.
#pragma once

#include "ui/screen_fit.h"

#include <QWidget>

#include <functional>

class TZoneClient : public QWidget {
    Q_OBJECT
public:
    explicit TZoneClient(QWidget* parent) : QWidget(parent) {}

    // Called after every change of size, once the new size is known.
    std::function<void()> Redimensionnee;
    // The smallest it may be: where every text stays readable, unless the screen is smaller.
    QSize Minimum = TailleMinimum;

    QSize sizeHint() const override { return TaillePicture; }
    QSize minimumSizeHint() const override { return Minimum; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (Redimensionnee)
            Redimensionnee();
    }
};
