// The About text, the version numbers it shows, the help page's places, and the message when
// no program opens the page.
#include "tests/support/window_fixture.h"

#include "ui/help_about.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <stdexcept>

TEST(VersionTest, SplitsTheFourNumbers) {
    QString v, sv;
    LitVersion("2.0.3.104", v, sv);
    EXPECT_EQ(v, "2.0.3");
    EXPECT_EQ(sv, ".104");
}

TEST(VersionTest, MissingVersionDataRaisesTheProgramsError) {
    for (const char* donnees : {"", "1.1.0", "1.x.0.21"}) {
        QString v, sv;
        try {
            LitVersion(donnees, v, sv);
            ADD_FAILURE() << donnees;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Erreur inattendue : aucune information de version incluse.");
        }
        EXPECT_TRUE(v.isEmpty() && sv.isEmpty());
    }
}

TEST(AboutTest, FirstLineNamesTheVersionAndTheWordSize) {
    const QString bits = QString::number(sizeof(void*) * 8);
    const QStringList lignes = TexteAPropos("1.1.0", ".21").split('\n');
    EXPECT_EQ(lignes[0], "Dorvane 1.1.0.21 version " + bits + " bits");
    EXPECT_EQ(lignes[1], "11/02/2021");
    EXPECT_EQ(TexteAPropos("", "").split('\n')[0], "Dorvane  version " + bits + " bits");
}

TEST_F(FenetreTest, AboutBoxShowsTheProgramsOwnVersion) {
    EXPECT_EQ(Fenetre->stVersion, "1.1.0");
    EXPECT_EQ(Fenetre->stSousVersion, ".21");
    QString titre, texte;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            titre = box->windowTitle();
            texte = box->text();
            box->accept();
        }
    });
    Fenetre->MenuItemAPropos->trigger();
    EXPECT_EQ(titre, QString::fromUtf8("À propos de Dorvane"));
    EXPECT_TRUE(texte.startsWith("Dorvane 1.1.0.21 version "));
}

TEST(HelpTest, PageIsLookedForBesideTheProgramThenInAnInstalledLayout) {
    EXPECT_EQ(EmplacementsAide("/opt/d/bin"),
              (QStringList{"/opt/d/bin/html/index.html", "/opt/d/bin/../share/dorvane/html/index.html"}));
}

TEST_F(FenetreTest, MissingHelpPageShowsNoMessage) {
    bool boite = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            boite = true;
            w->close();
        }
    });
    Fenetre->MenuItemAide->trigger(); // the test program has no page beside it
    QApplication::processEvents();
    EXPECT_FALSE(boite);
}

// A page found but that no program opens is named in a message, so the player can open it
// himself; a page that opens shows no message.
TEST_F(FenetreTest, APageNoProgramOpensIsNamedInAMessage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString page = dossier.path() + "/index.html";
    QFile fichier(page);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    const auto ouvreAvant = OuvreDocument();
    for (const bool ouvre : {false, true}) {
        SCOPED_TRACE(ouvre ? "opened" : "not opened");
        QUrl demandee;
        OuvreDocument() = [&](const QUrl& url, QObject*, const std::function<void()>& echec) {
            demandee = url;
            if (!ouvre)
                echec();
        };
        QString message;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        OuvreAide(Fenetre.get(), {dossier.path() + "/absente.html", page});
        QApplication::processEvents();
        EXPECT_EQ(demandee, QUrl::fromLocalFile(QFileInfo(page).canonicalFilePath()));
        if (ouvre)
            EXPECT_TRUE(message.isEmpty());
        else
            EXPECT_EQ(message, Texte(TexteAideFermee) + "\n" + QFileInfo(page).canonicalFilePath());
    }
    OuvreDocument() = ouvreAvant;
}

// The desktop's program that opens pages may start and then fail: xdg-open answers 4 when the
// browser refuses to run, as Chromium does for root. That failure, and one to start at all, names
// the page in the message; a program that opens it shows none.
TEST_F(FenetreTest, AnOpenerThatFailsAfterItsStartNamesThePage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString page = dossier.path() + "/index.html";
    QFile fichier(page);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    const QString programme = dossier.path() + "/ouvreur";
    const auto ecrit = [&](const char* script) {
        QFile f(programme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(script);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    const QString ouvreurAvant = ProgrammeOuvreur();
    ProgrammeOuvreur() = programme;
    struct Cas {
        const char* Nom;
        const char* Script;
        bool Message;
    };
    for (const Cas& c :
         {Cas{"refused", "#!/bin/sh\necho 'Running as root is not supported.' >&2\nexit 4\n", true},
          Cas{"killed", "#!/bin/sh\nkill -9 $$\n", true},
          Cas{"cannot start", "#!/nonexistent/interpreter\n", true},
          Cas{"opened", "#!/bin/sh\n[ -f \"$1\" ] || exit 2\nexit 0\n", false}}) {
        SCOPED_TRACE(c.Nom);
        ecrit(c.Script);
        QString message;
        QTimer repondeur;
        QObject::connect(&repondeur, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        repondeur.start(5);
        OuvreAide(Fenetre.get(), {page});
        // The opener runs on its own; its end is what tells, however long it takes.
        for (QProcess* p : Fenetre->findChildren<QProcess*>())
            p->waitForFinished(-1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Fenetre->findChildren<QProcess*>().isEmpty()) << "the opener is not left behind";
        if (c.Message)
            EXPECT_EQ(message, Texte(TexteAideFermee) + "\n" + QFileInfo(page).canonicalFilePath());
        else
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    }
    ProgrammeOuvreur() = ouvreurAvant;
}

namespace {

// A program built without version data: the start-up reports it in an error box and goes on.
class NoVersionTest : public FenetreTest {
protected:
    void AvantFenetre() override {
        DonneesVersionProgramme().clear();
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
    }
    void TearDown() override {
        FenetreTest::TearDown();
        DonneesVersionProgramme() = "1.1.0.21";
    }
    QString message;
};

} // namespace

TEST_F(NoVersionTest, StartUpReportsTheMissingVersionAndTheWindowStillComesUp) {
    // The box is modal inside the window's creation, so it is answered from the event loop.
    EXPECT_EQ(message, QString::fromUtf8("Erreur inattendue : aucune information de version incluse."));
    EXPECT_TRUE(Fenetre->isVisible());
    EXPECT_TRUE(Fenetre->stVersion.isEmpty());
    EXPECT_TRUE(Fenetre->TexteAPropos().startsWith("Dorvane  version "));
    // The players' texts take their colours all the same, not the white they were created in.
    for (const auto& [j, chiffre] : {std::pair{jGauche, "1"}, std::pair{jDroite, "2"}}) {
        const QColor attendue(static_cast<QRgb>(ValeurCouleur[CouleurJoueur[j]]));
        ASSERT_NE(attendue, QColor(Qt::white));
        for (const char* suffixe : {"DRAJ", "DC", "DNJ"}) {
            const auto* label = Fenetre->findChild<QLabel*>(QString("Label%1%2").arg(chiffre, suffixe));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), attendue) << chiffre << suffixe;
        }
        EXPECT_EQ(Fenetre->findChild<TPaintBox*>(QString("PaintBox%1Msg").arg(chiffre))->CouleurTexte,
                  attendue);
    }
}
