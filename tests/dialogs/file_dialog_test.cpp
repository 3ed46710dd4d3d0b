// The dialog that picks a game file: French words and French conventions whatever the system's
// language (the tests run in the C locale), and every column as wide as its content.
#include "ui/file_dialog.h"
#include "ui/french_locale.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

TEST(FileDialogTest, SpeaksFrenchAndShowsItsColumnsWhole) {
    InstalleFrancais();
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir("Parties anciennes"));
    const QString chemin =
        QDir(dossier.path()).filePath("Partie du 13 décembre avec un nom assez long.dorvane");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 20,000 bytes is 20000 / 1024 ≈ 19.53 KiB, which French formatting must show as "19,5
        // Kio" in the size column.
        f.write(QByteArray(20'000, '#'));
        // A fixed modification time makes the date column predictable, so it can be checked as
        // "13/12/2025 06:10".
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2025, 12, 13), QTime(6, 10)), QFileDevice::FileModificationTime));
    }
    std::map<QString, QStringList> lignes;
    bool vu = false;
    // A zero-delay timer runs once the event loop turns, which here happens inside the modal loop
    // of the dialog opened below, so it must be queued before that call.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << "no file dialog";
        auto* vue = d->findChild<QTreeView*>("treeView");
        ASSERT_NE(vue, nullptr) << "not Qt's own dialog";
        d->setViewMode(QFileDialog::Detail);
        // The listing fills in asynchronously. Each pass rebuilds the four visible columns per
        // row, keyed by name, and succeeds once both entries are present and the first, the file,
        // has its date. The space in "Partie du" sorts before the 's' of "Parties".
        const auto lignesVues = [&] {
            lignes.clear();
            const QModelIndex racine = vue->rootIndex();
            for (int r = 0; r < vue->model()->rowCount(racine); ++r) {
                QStringList cellules;
                for (int c = 0; c < 4; ++c)
                    cellules << vue->model()->index(r, c, racine).data().toString();
                lignes[cellules.front()] = cellules;
            }
            return lignes.size() == 2 && !lignes.begin()->second[3].isEmpty();
        };
        ASSERT_TRUE(QTest::qWaitFor(lignesVues, 10'000));
        // Once the folder is in, the columns are sized on the next turn of the loop.
        QTest::qWait(50);
        QHeaderView* entete = vue->header();
        // Each column must be at least as wide as the larger of its content hint and its header
        // hint.
        for (int c = 0; c < 4; ++c)
            EXPECT_GE(vue->columnWidth(c),
                      std::max(static_cast<QAbstractItemView*>(vue)->sizeHintForColumn(c),
                               entete->sectionSizeHint(c)))
                << "column " << c << " is cut";
        // The header's total length within the viewport means no column is scrolled away.
        EXPECT_LE(entete->length(), vue->viewport()->width()) << "a column is out of sight";
        vu = true;
        // Rejecting the dialog makes the call below return an empty path.
        d->reject();
    });
    EXPECT_EQ(FichierAOuvrir(nullptr, "Ouvrir une partie", dossier.path(), "Tous les fichiers (*)"), "");
    // An ASSERT failing inside the lambda only leaves the lambda, so this flag shows it ran to the
    // end.
    ASSERT_TRUE(vu);
    const QStringList fichier = lignes[QFileInfo(chemin).fileName()];
    ASSERT_EQ(fichier.size(), 4);
    EXPECT_EQ(fichier[1], QString::fromUtf8("19,5 Kio"));
    EXPECT_EQ(fichier[3], "13/12/2025 06:10");
    const QStringList sousDossier = lignes["Parties anciennes"];
    ASSERT_EQ(sousDossier.size(), 4);
    EXPECT_EQ(sousDossier[1], "");
    EXPECT_EQ(sousDossier[2], "Dossier");
    // The default locale groups digits with a narrow no-break space.
    EXPECT_EQ(QLocale().toString(1234.5), QString::fromUtf8("1\u202F234,5"))
        << "numbers as French writes them";
}

} // namespace
