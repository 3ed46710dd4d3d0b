// The dialogs that pick a game file to open or a place to save one. They are Qt's own rather
// than the desktop's, so that on every desktop they speak French and write sizes, dates and
// types as French does (Qt's file list takes those from the system's conventions, which may be
// English), and their columns show their content whole.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The file chosen, "" when the dialog was cancelled.
QString FichierAOuvrir(QWidget* parent, const QString& titre, const QString& dossier, const QString& filtre);
QString FichierOuEnregistrer(QWidget* parent, const QString& titre, const QString& chemin,
                             const QString& filtre);

// The dialog's list in French with its columns sized to their content; done by the two above,
// public so that tests can check it on a dialog of their own.
void FrancaiseListeFichiers(QFileDialog& dialogue);
