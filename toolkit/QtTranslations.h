// Qt's own texts (the Yes and No of the boxes, the file and colour dialogs)
// in the user's language, from the Qt translations the system has.
#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

// The translator installed, owned by the application; nullptr when the system
// has no Qt translation for the locale, and Qt's texts stay English.
QTranslator* LoadQtTranslations(QCoreApplication& application, const QLocale& locale = QLocale::system());
