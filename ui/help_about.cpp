// Help page, About box and the version numbers they show.
#include "ui/help_about.h"

#include "ui/main_f.h"
#include "ui/version_data.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

void LitVersion(const QString& donnees, QString& stVersion, QString& stSousVersion) {
    const QStringList n = donnees.split('.');
    bool ok = n.size() == 4;
    for (const QString& s : n) {
        bool nombre = false;
        s.toUInt(&nombre);
        ok = ok && nombre;
    }
    if (!ok)
        throw std::runtime_error(ErreurVersion);
    stVersion = QString("%1.%2.%3").arg(n[0].toUInt()).arg(n[1].toUInt()).arg(n[2].toUInt());
    stSousVersion = QString(".%1").arg(n[3].toUInt());
}

QString TexteAPropos(const QString& stVersion, const QString& stSousVersion) {
    // The pointer width in bits, so a 64-bit build writes "64 bits".
    constexpr int bits = static_cast<int>(sizeof(void*) * 8);
    return QString::asprintf("Dorvane %s%s version %d bits", qUtf8Printable(stVersion),
                             qUtf8Printable(stSousVersion), bits) +
           "\n" + QString::fromUtf8("11/02/2021") + "\n\n" +
           QString::fromUtf8("Conçu et programmé par Tessarine.") + "\n" +
           QString::fromUtf8("Logiciel libre distribué sous licence GNU GPL, version 3 ou ultérieure.");
}

QStringList EmplacementsAide(const QString& dossierProgramme) {
    // Order matters: OuvreAide opens the first one that exists.
    return {dossierProgramme + "/html/index.html", dossierProgramme + "/../share/dorvane/html/index.html"};
}

QString& DonneesVersionProgramme() {
    // Built once from the compiled data; it is returned by reference so that a test can replace
    // it.
    static QString donnees = QString::fromUtf8(DonneesVersion);
    return donnees;
}

void TFormMain::LitVersion() {
    ::LitVersion(DonneesVersionProgramme(), stVersion, stSousVersion);
}

QString TFormMain::TexteAPropos() const {
    return ::TexteAPropos(stVersion, stSousVersion);
}

QString& ProgrammeOuvreur() {
    static QString programme = "xdg-open";
    return programme;
}

namespace {

// The desktop's program is watched to its end: it starts whatever the page is opened with, and
// only its exit status says whether that worked.
void OuvreParLeBureau(const QUrl& page, QObject* contexte, const std::function<void()>& echec) {
    // Searches PATH for the name; when nothing is found, the platform's own way is tried and a
    // refusal is reported at once.
    const QString programme = QStandardPaths::findExecutable(ProgrammeOuvreur());
    if (programme.isEmpty()) {
        if (!QDesktopServices::openUrl(page))
            echec();
        return;
    }
    auto* ouvreur = new QProcess(contexte);
    ouvreur->setProgram(programme);
    // A local page is passed as a file path, any other as its URL text.
    ouvreur->setArguments({page.isLocalFile() ? page.toLocalFile() : page.toString()});
    // The browser it starts may outlive the game: it must hold no pipe of the game's.
    ouvreur->setStandardInputFile(QProcess::nullDevice());
    ouvreur->setStandardOutputFile(QProcess::nullDevice());
    ouvreur->setStandardErrorFile(QProcess::nullDevice());
    // Shared by both signals; deleteLater frees the process once its signal handling has returned.
    const auto fin = [ouvreur, echec](bool rate) {
        if (rate)
            echec();
        ouvreur->deleteLater();
    };
    QObject::connect(ouvreur, &QProcess::finished, ouvreur, [fin](int code, QProcess::ExitStatus statut) {
        fin(statut != QProcess::NormalExit || code != 0);
    });
    // A program that starts and crashes ends through `finished` as well.
    QObject::connect(ouvreur, &QProcess::errorOccurred, ouvreur, [fin](QProcess::ProcessError erreur) {
        // Handling only FailedToStart keeps fin from running twice for one process.
        if (erreur == QProcess::FailedToStart)
            fin(true);
    });
    ouvreur->start();
}

} // namespace

TOuvreDocument& OuvreDocument() {
    // OuvreParLeBureau by default; a test may assign its own.
    static TOuvreDocument ouvre = OuvreParLeBureau;
    return ouvre;
}

void OuvreAide(QWidget* parent, const QStringList& emplacements) {
    for (const QString& page : emplacements)
        if (QFileInfo::exists(page)) {
            // The canonical path resolves the ".." of the installed layout, so the message names
            // the real file.
            const QString chemin = QFileInfo(page).canonicalFilePath();
            // The failure may come once the window is gone: then nobody is left to tell.
            const QPointer<QWidget> fenetre(parent);
            OuvreDocument()(QUrl::fromLocalFile(chemin), parent, [fenetre, chemin, orphelin = !parent] {
                // With no parent given, fenetre is null from the start and the message still
                // shows; with a parent that is gone, nothing is shown.
                if (!fenetre && !orphelin)
                    return;
                QMessageBox box(QMessageBox::Information, QString::fromUtf8("Règle du jeu"),
                                QString::fromUtf8(TexteAideFermee) + "\n" + QDir::toNativeSeparators(chemin),
                                QMessageBox::Ok, fenetre);
                box.setObjectName("BoiteAide");
                box.setTextInteractionFlags(Qt::TextSelectableByMouse);
                box.exec();
            });
            // Only the first existing page is tried; when none exists, nothing happens.
            return;
        }
}

void TFormMain::MenuItemAideClick() {
    // The help pages are looked for relative to the program's own folder.
    OuvreAide(this, EmplacementsAide(QCoreApplication::applicationDirPath()));
}

void TFormMain::MenuItemAProposClick() {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8("À propos de Dorvane"), TexteAPropos(),
                    QMessageBox::Ok, this);
    box.setObjectName("BoiteAPropos");
    box.exec();
}
