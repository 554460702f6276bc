// Program entry: the application, the windows in their order, the message loop.
#include <QApplication>
#include <exception>

#include "Pictures.h"
#include "Program.h"
#include "QtToolkit.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    // The windows say when the program ends: the Menu editor's or the Section editor's close.
    QApplication::setQuitOnLastWindowClosed(false);
    // The pictures built in, the same on every desktop, with no icon theme look-up at start.
    QApplication::setWindowIcon(FolderIcon(QStringLiteral(":/varnadel/window-icon")));
    // Lets the desktop match the windows with the menu entry that started them.
    QGuiApplication::setDesktopFileName(QStringLiteral(VARNADEL_APP_ID));

    QtToolkit toolkit;
    try {
        Program program(toolkit, AnsiCodePage::ForSystem());
        program.menuEditor->show();
        return application.exec();
    } catch (const std::exception& error) {
        toolkit.ShowError(nullptr, QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
