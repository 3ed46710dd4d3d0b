// Start-up and shut-down in order: the generator, the game, the window; on the way out the
// game goes before the windows.
#include "game/base.h"
#include "settings/data_folder.h"
#include "ui/fonts.h"
#include "ui/french_locale.h"
#include "ui/main_f.h"
#include "ui/random_face.h"

#include <QApplication>
#include <QIcon>
#include <chrono>

namespace {

// The program's name and icon, which the desktop shows with its window.
void Presente() {
    QApplication::setApplicationName("Dorvane");
    QApplication::setOrganizationName("Tessarine");
    QApplication::setDesktopFileName("org.tessarine.Dorvane");
    QIcon icone;
    icone.addFile(":/app/dorvane-64.png");
    icone.addFile(":/app/dorvane-256.png");
    QApplication::setWindowIcon(icone);
}

} // namespace

int main(int argc, char* argv[]) {
    InitialiseGenerateur(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    InitialiseRepertoire();
    Partie = std::make_unique<TPartie>(mjBlitz);
    int code = 0;
    {
        QApplication application(argc, argv);
        Presente();
        InstalleFrancais();
        EnregistrePolices();
        TFormMain FormMain;
        FormMain.show();
        // A game file given on the command line, as a file manager opens one, replaces the game
        // the last run left.
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() > 1)
            FormMain.OuvrePartie(arguments.at(1));
        code = QApplication::exec();
        Partie.reset();
        LibereRepertoire();
    }
    return code;
}
