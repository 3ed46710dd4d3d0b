// The yardstick for the start-up benchmark: a bare Qt main window of the game's client size,
// with a menu bar of as many menus, and nothing else.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle("Fenêtre nue");
    auto* client = new QWidget(&fenetre);
    client->setFixedSize(896, 627);
    fenetre.setCentralWidget(client);
    for (const char* titre : {"&Partie", "&Options", "&Affichage", "&?"})
        fenetre.menuBar()->addMenu(QString::fromUtf8(titre))->addAction("&Nouvelle");
    fenetre.show();
    return QApplication::exec();
}
