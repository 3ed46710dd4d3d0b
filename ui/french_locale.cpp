/*
 * Makes French the default locale, then loads and installs Qt's qtbase translation for that
 * locale.
 */
#include "ui/french_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstalleFrancais() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* traduction = new QTranslator(QCoreApplication::instance());
    if (traduction->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(traduction))
        return true;
    // Freed when it could not be loaded or installed; on success the application object owns it.
    delete traduction;
    return false;
}
