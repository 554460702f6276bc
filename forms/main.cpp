// Program entry: the application, the windows in their order, the message loop.
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <exception>

#include "Program.h"
#include "QtToolkit.h"

namespace {

// The icon theme's, so that a theme may restyle it; else the pictures built in.
QIcon ProgramIcon()
{
    QIcon builtIn;
    for (QDirIterator it(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        builtIn.addFile(it.next());
    return QIcon::fromTheme(QStringLiteral("varnadel"), builtIn);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    // The windows say when the program ends: the Menu editor's or the Section editor's close.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ProgramIcon());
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
