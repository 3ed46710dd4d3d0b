// The version numbers of the program, the About text and the help page's place.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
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

// What opens a page in the desktop's browser. It calls `echec` when the page could not be
// opened: at once when nothing could start, or later, once the program that opens documents says
// that it failed (xdg-open does when the browser refuses to start, as Chromium does for root).
// What it starts belongs to `contexte`. Replaceable so that a test can stand in for the desktop.
using TOuvreDocument =
    std::function<void(const QUrl& page, QObject* contexte, const std::function<void()>& echec)>;
TOuvreDocument& OuvreDocument();

// The program that opens documents on the desktop, xdg-open; replaceable so that a test can give
// one that fails. Where there is none, the platform's own way is taken.
QString& ProgrammeOuvreur();

inline constexpr const char* TexteAideFermee =
    "Aucun programme n'a pu ouvrir la règle du jeu.\nVous la trouverez ici :";

// Opens the first page of `emplacements` that exists. A missing page shows nothing, as a
// missing browser once did; a page that no program could open is named in a message to
// `parent`, so the player can open it himself, also when the failure comes after the start.
void OuvreAide(QWidget* parent, const QStringList& emplacements);
