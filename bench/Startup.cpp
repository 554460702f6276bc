// The program's own start-up, from the application object to the Menu
// editor's first paint, then it quits. Run it in a folder holding Languages/.
#include <QApplication>

#include "FirstPaint.h"
#include "Program.h"
#include "QtToolkit.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setQuitOnLastWindowClosed(false);
    QtToolkit toolkit;
    Program program(toolkit, AnsiCodePage::ForSystem());
    QuitAfterFirstPaint quit;
    program.menuEditor->installEventFilter(&quit);
    program.menuEditor->show();
    return application.exec();
}
