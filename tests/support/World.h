// A fresh program world for window tests: the records, a scripted toolkit and
// the four windows, created in their order inside a temporary base folder.
#pragma once

#include <memory>
#include <string>

#include "AnsiCodePage.h"
#include "ColourScheme.h"
#include "LanguageTable.h"
#include "ProjectModel.h"
#include "ScriptedToolkit.h"
#include "TempFolder.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Workspace.h"

struct World {
    // withShippedLanguages: Languages/ holds the repository's language files.
    explicit World(bool withShippedLanguages = true, QByteArray codePageName = "windows-1252");
    ~World();

    // The base folder's file as the program names it.
    std::string File(const std::string& relative) const { return folder.Base() + "/" + relative; }

    TempFolder folder;
    ProjectModel model;
    LanguageTable language;
    ColourScheme colours;
    std::string baseDirectory;
    ScriptedToolkit toolkit;
    AnsiCodePage codePage;
    Windows windows;
    Workspace workspace;
    std::unique_ptr<TForm1> menuEditor;
    std::unique_ptr<TForm2> colourEditor;
    std::unique_ptr<TForm3> sectionEditor;
    std::unique_ptr<TForm4> about;

private:
    void CreateWindows();
};
