// The version numbers of the program, the About text and the help page's place.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

inline constexpr const char* ErreurVersion = "Erreur inattendue : aucune information de version incluse.";

// Splits "major.minor.release.build" into "major.minor.release" and ".build"; throws
// std::runtime_error with ErreurVersion when the data is empty or malformed.
void LitVersion(const QString& donnees, QString& stVersion, QString& stSousVersion);

// The version data compiled into the program, "1.1.0.21"; replaceable so that a test can
// start a window without it.
QString& DonneesVersionProgramme();

QString TexteAPropos(const QString& stVersion, const QString& stSousVersion);

// Where the help page may lie: beside the program, then in an installed layout.
QStringList EmplacementsAide(const QString& dossierProgramme);

// What opens a page in the desktop's browser, false when nothing could; replaceable so that a
// test can stand in for the desktop.
std::function<bool(const QUrl&)>& OuvreDocument();

inline constexpr const char* TexteAideFermee =
    "Aucun programme n'a pu ouvrir la règle du jeu.\nVous la trouverez ici :";

// Opens the first page of `emplacements` that exists. A missing page shows nothing, as a
// missing browser once did; a page that no program could open is named in a message to
// `parent`, so the player can open it himself.
void OuvreAide(QWidget* parent, const QStringList& emplacements);
