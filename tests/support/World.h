// A fresh program world for window tests: a temporary base folder, a
// scripted toolkit, and the program's records and windows created there.
#pragma once

#include <string>

#include "Program.h"
#include "ScriptedToolkit.h"
#include "TempFolder.h"

struct World {
    // withShippedLanguages: Languages/ holds the repository's language files.
    explicit World(bool withShippedLanguages = true, QByteArray codePageName = "windows-1252");

    // The base folder's file as the program names it.
    std::string File(const std::string& relative) const { return folder.Base() + "/" + relative; }

    TempFolder folder;
    const bool hasShippedLanguages;  // copied before the program starts in the folder
    ScriptedToolkit toolkit;
    Program program;

    ProjectModel& model = program.model;
    LanguageTable& language = program.language;
    ColourScheme& colours = program.colours;
    std::string& baseDirectory = program.baseDirectory;
    AnsiCodePage& codePage = program.codePage;
    Windows& windows = program.windows;
    Workspace& workspace = program.workspace;
    std::unique_ptr<TForm1>& menuEditor = program.menuEditor;
    std::unique_ptr<TForm2>& colourEditor = program.colourEditor;
    std::unique_ptr<TForm3>& sectionEditor = program.sectionEditor;
    std::unique_ptr<TForm4>& about = program.about;
    std::unique_ptr<MenuPreview>& menuPreview = program.menuPreview;
};
