// Program entry: the application, the four windows in their order, the message loop.
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <exception>

#include "AnsiCodePage.h"
#include "ColourScheme.h"
#include "LanguageTable.h"
#include "ProjectModel.h"
#include "QtToolkit.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Workspace.h"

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

    ProjectModel model;
    LanguageTable language;
    ColourScheme colours;
    std::string baseDirectory;
    QtToolkit toolkit;
    const AnsiCodePage codePage = AnsiCodePage::ForSystem();
    Windows windows;
    Workspace workspace{model, language, colours, baseDirectory, toolkit, codePage, windows};

    try {
        TForm1 menuEditor(workspace);
        windows.menuEditor = &menuEditor;
        TForm2 colourEditor(workspace);
        windows.colourEditor = &colourEditor;
        TForm3 sectionEditor(workspace);
        windows.sectionEditor = &sectionEditor;
        TForm4 about(workspace);
        windows.about = &about;

        menuEditor.show();
        application.exec();
    } catch (const std::exception& error) {
        toolkit.ShowError(nullptr, QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
