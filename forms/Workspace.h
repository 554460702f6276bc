// What every window works on: the process-wide records, the toolkit, and the
// code page of stored texts. Created once by the program entry (or a test).
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "AnsiCodePage.h"
#include "ColourScheme.h"
#include "LanguageTable.h"
#include "ProjectModel.h"
#include "Toolkit.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class DiscWindow;

// The windows, filled in as they are created.
struct Windows {
    TForm1* menuEditor = nullptr;
    TForm2* colourEditor = nullptr;
    TForm3* sectionEditor = nullptr;
    TForm4* about = nullptr;
    DiscWindow* disc = nullptr;
};

struct Workspace {
    ProjectModel& model;
    LanguageTable& language;
    ColourScheme& colours;
    std::string& baseDirectory;
    Toolkit& toolkit;
    const AnsiCodePage& codePage;
    Windows& windows;

    // LanguageTable entry n as the toolkit shows it.
    QString Text(int n) const { return codePage.ToText(language.LanguageText(n)); }
    QString ToText(std::string_view bytes) const { return codePage.ToText(bytes); }
};
