#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* LoadQtTranslations(QCoreApplication& application, const QLocale& locale)
{
    // Qt's texts are English already: an English or C locale has nothing to load.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return nullptr;
    // Owned by the application, so that it lasts as long as the texts it gives.
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
