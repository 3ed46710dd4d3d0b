// The window's lettering. The game was designed around Impact, which Linux lacks: a heavy
// condensed sans-serif with full Latin-1, compiled into the program, stands in for it.
#pragma once

#include <QFont>
#include <QString>

// Registers the fonts compiled into the program. Call once after the QGuiApplication exists and
// before the first window; later calls do nothing.
void EnregistrePolices();

// The family standing in for Impact, as registered.
QString FamillePoliceFenetre();

// The window font as the layout names it, Impact at `impactPx` pixels (the window uses 19, 24
// and 12): the stand-in drawn at the largest size whose line is no taller than Impact's at
// that size (23 pixels at 19), so that every text keeps the room the layout gives it.
QFont PoliceFenetre(int impactPx);
