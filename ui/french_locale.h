// The whole program in French, whatever the system's language: dates, sizes and numbers as French
// writes them, and Qt's own texts (the buttons of a question, the file dialogs) from Qt's French
// translation when it is installed (Debian's qt6-translations-l10n).
#pragma once

// After the application object is made, before any window. False when Qt's translation was not
// found: its dialogs then keep their English words, and the rest is French all the same.
bool InstalleFrancais();
