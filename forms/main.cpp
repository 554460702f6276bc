// Program entry: the application, the windows in their order, the message loop.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <sstream>

#include "CommandLine.h"
#include "Pictures.h"
#include "Program.h"
#include "QtToolkit.h"
#include "QtTranslations.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

namespace {

// A Windows program with windows starts with no console: its answer to the
// command line goes to the console it was started from, unless the caller
// took its output elsewhere.
void AnswerInTheStartingConsole()
{
    const bool outputFree = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN;
    const bool errorFree = GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_UNKNOWN;
    if (!(outputFree || errorFree) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (outputFree)
        std::freopen("CONOUT$", "w", stdout);
    if (errorFree)
        std::freopen("CONOUT$", "w", stderr);
}

}  // namespace
#endif

int main(int argc, char* argv[])
{
    // Before Qt starts, which would need a display and take arguments of its own.
    // Through strings, so that a start without arguments sets up no C++ streams
    // (the standard ones and their locale cost start-up 0.4 MiB).
    if (argc > 1) {
#ifdef _WIN32
        AnswerInTheStartingConsole();
#endif
        std::ostringstream out, err;
        const auto exitCode = AnswerArguments({argv + 1, argv + argc}, VARNADEL_VERSION, out, err);
        std::fputs(out.str().c_str(), stdout);
        std::fputs(err.str().c_str(), stderr);
        if (exitCode)
            return *exitCode;
    }
    QApplication application(argc, argv);
    LoadQtTranslations(application);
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
        toolkit.ShowError(nullptr, QString::fromUtf8(error.what()));
        return 1;
    }
}
