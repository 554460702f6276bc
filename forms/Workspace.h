// The world of one run: the process-wide records, the code page of stored
// texts and the windows, with the toolkit handed in. The program entry
// (or a test) creates one; every window works on it by reference.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "AnsiCodePage.h"
#include "ColourScheme.h"
#include "LanguageTable.h"
#include "MadeOnFirstUse.h"
#include "ProjectModel.h"
#include "Toolkit.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class MenuPreview;
class DiscWindow;

// The windows. The Menu editor is there from the start; each of the others is
// made when it is first asked for, so that start-up does not pay for it.
struct Windows {
    TForm1* menuEditor = nullptr;
    WindowOnFirstUse<TForm2> colourEditor;
    WindowOnFirstUse<TForm3> sectionEditor;
    WindowOnFirstUse<TForm4> about;
    WindowOnFirstUse<MenuPreview> menuPreview;
    WindowOnFirstUse<DiscWindow> disc;
};

struct Workspace {
    Workspace(Toolkit& toolkit, AnsiCodePage codePage) : toolkit(toolkit), codePage(std::move(codePage)) {}
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    ProjectModel model;
    LanguageTable language;
    ColourScheme colours;
    std::string baseDirectory;  // set by the Menu editor's start-up alone
    QString userGuide;  // the installed docs/using.md that F1 opens; empty where there is none
    Toolkit& toolkit;
    const AnsiCodePage codePage;
    Windows windows;

    // A line of the language as the toolkit shows it.
    QString Text(LanguageLine line) const { return codePage.ToText(language.LanguageText(line)); }
    QString ToText(std::string_view bytes) const { return codePage.ToText(bytes); }
};
