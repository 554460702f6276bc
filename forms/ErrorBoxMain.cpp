// Shows a failure of the launcher in the program's error box, for a start
// from the desktop menu, where no one reads the launcher's error output.
// Usage: error-box MESSAGE
#include <QApplication>
#include <cstdio>

#include "QtToolkit.h"
#include "QtTranslations.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: error-box MESSAGE\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varnadel"));
    LoadQtTranslations(application);
    QtToolkit toolkit;
    toolkit.ShowError(nullptr, QString::fromLocal8Bit(argv[1]));
    return 0;
}
