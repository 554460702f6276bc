// Program entry: the application, the windows in their order, the message loop.
#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Pictures.h"
#include "Program.h"
#include "QtToolkit.h"
#include "QtTranslations.h"
#include "ReplaceFile.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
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
#endif

bool ErrorOutputIsATerminal()
{
#ifdef _WIN32
    // A program started without a console has no valid descriptor here.
    const int descriptor = _fileno(stderr);
    return descriptor >= 0 && _isatty(descriptor);
#else
    return isatty(STDERR_FILENO);
#endif
}

// Qt has taken its own options out of the arguments; the rest are named, on
// the error output and, where no terminal shows that (a file dropped on the
// program, a file manager's "open with"), in a box, and the program starts.
void TellOfUnusedArguments(Toolkit& toolkit, const std::vector<std::string>& unused)
{
    const std::string message = UnusedArgumentsMessage(unused);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    if (!ErrorOutputIsATerminal())
        toolkit.ShowMessage(nullptr, QString::fromLocal8Bit(message));
}

}  // namespace

int main(int argc, char* argv[])
{
    platform::FailWritesPastTheFileSizeLimit();
    // Before Qt starts, which would need a display.
    // Through strings, so that a start without arguments sets up no C++ streams
    // (the standard ones and their locale cost start-up 0.4 MiB).
    if (argc > 1) {
#ifdef _WIN32
        AnswerInTheStartingConsole();
#endif
        std::ostringstream out;
        const auto exitCode = AnswerArguments({argv + 1, argv + argc}, VARNADEL_VERSION, out);
        std::fputs(out.str().c_str(), stdout);
        if (exitCode)
            return *exitCode;
    }
    // Takes Qt's own options (-style, -platform, -session, ...) out of argc and argv.
    QApplication application(argc, argv);
    LoadQtTranslations(application);
    // The window class (WM_CLASS on X11) that the desktop entry's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("varnadel"));
    // The windows say when the program ends: the Menu editor's or the Section editor's close.
    QApplication::setQuitOnLastWindowClosed(false);
    // The pictures built in, the same on every desktop, with no icon theme look-up at start.
    QApplication::setWindowIcon(FolderIcon(QStringLiteral(":/varnadel/window-icon")));
    // Lets the desktop match the windows with the menu entry that started them.
    QGuiApplication::setDesktopFileName(QStringLiteral(VARNADEL_APP_ID));
#if QT_CONFIG(sessionmanager)
    // The session manager would restart the program in a folder of its own
    // choosing, not the one it works below, and its work is all in its files:
    // it is started again as at first, never brought back.
    QObject::connect(&application, &QGuiApplication::saveStateRequest, &application,
                     [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
#endif

    QtToolkit toolkit;
    if (argc > 1)
        TellOfUnusedArguments(toolkit, {argv + 1, argv + argc});
    try {
        Program program(toolkit, AnsiCodePage::ForSystem());
        program.menuEditor->show();
        return application.exec();
    } catch (const std::exception& error) {
        toolkit.ShowError(nullptr, QString::fromUtf8(error.what()));
        return 1;
    }
}
