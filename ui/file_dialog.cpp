#include "ui/file_dialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// The columns of Qt's file list.
enum TColonneFichiers { cfNom, cfTaille, cfType, cfDate };

// Rewrites what Qt's file list writes in the system's conventions: a file's size and date, and
// the type of a folder, which Qt's own French translation leaves in English.
class TFichiersEnFrancais : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !fichiers || index.column() == cfNom)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = fichiers->fileInfo(mapToSource(index));
        const QLocale francais;
        switch (index.column()) {
        case cfTaille:
            return info.isDir() ? QString() : francais.formattedDataSize(info.size(), 1);
        case cfType:
            return info.isDir() ? QString::fromUtf8("Dossier") : QIdentityProxyModel::data(index, role);
        case cfDate:
            return francais.toString(info.lastModified(), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

// Each column as wide as its widest text, and the dialog wide enough for all of them, within
// its screen.
void AjusteColonnes(QFileDialog& dialogue, QTreeView& vue) {
    QHeaderView* entete = vue.header();
    entete->setStretchLastSection(false);
    for (int c = cfNom; c <= cfDate; ++c)
        vue.resizeColumnToContents(c);
    const int manque = entete->length() - vue.viewport()->width();
    if (manque <= 0)
        return;
    const int avant = dialogue.width();
    int largeur = avant + manque;
    QRect dispo;
    if (const QScreen* ecran = dialogue.screen()) {
        dispo = ecran->availableGeometry();
        largeur = std::min(largeur, dispo.width() - (dialogue.frameGeometry().width() - avant));
    }
    if (largeur <= avant)
        return;
    dialogue.resize(largeur, dialogue.height());
    // Grown on both sides, so that it stays centred where it opened.
    if (dispo.isValid()) {
        const int x =
            std::clamp(dialogue.x() - (largeur - avant) / 2, dispo.left(),
                       std::max(dispo.left(), dispo.right() + 1 - dialogue.frameGeometry().width()));
        dialogue.move(x, dialogue.y());
    }
}

void Prepare(QFileDialog& dialogue) {
    // Qt's own dialog: the desktop's would keep the desktop's language and conventions.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    FrancaiseListeFichiers(dialogue);
}

} // namespace

void FrancaiseListeFichiers(QFileDialog& dialogue) {
    dialogue.setProxyModel(new TFichiersEnFrancais(&dialogue));
    auto* vue = dialogue.findChild<QTreeView*>("treeView");
    auto* fichiers = dialogue.findChild<QFileSystemModel*>();
    if (!vue || !fichiers)
        return;
    // The folder's files come in on a thread of Qt's; once they are in, and whenever another
    // folder's are, the columns are sized again.
    QObject::connect(fichiers, &QFileSystemModel::directoryLoaded, &dialogue, [&dialogue, vue] {
        QTimer::singleShot(0, &dialogue, [&dialogue, vue] { AjusteColonnes(dialogue, *vue); });
    });
}

QString FichierAOuvrir(QWidget* parent, const QString& titre, const QString& dossier, const QString& filtre) {
    QFileDialog dialogue(parent, titre, dossier, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    Prepare(dialogue);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    return dialogue.selectedFiles().constFirst();
}

QString FichierOuEnregistrer(QWidget* parent, const QString& titre, const QString& chemin,
                             const QString& filtre) {
    QFileDialog dialogue(parent, titre, chemin, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    Prepare(dialogue);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    return dialogue.selectedFiles().constFirst();
}
