// One run of the program: its records and its windows, created in their
// order (the four designed ones, then the disc window). The program entry builds one, and so do the window tests and the
// start-up benchmark, so that each gets the same world.
#pragma once

#include <memory>
#include <string>

#include "AnsiCodePage.h"
#include "ColourScheme.h"
#include "LanguageTable.h"
#include "ProjectModel.h"
#include "Toolkit.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "DiscWindow.h"
#include "Workspace.h"

struct Program {
    // Creating the Menu editor runs the start-up sequence in the current directory.
    Program(Toolkit& toolkit, AnsiCodePage codePage);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ProjectModel model;
    LanguageTable language;
    ColourScheme colours;
    std::string baseDirectory;
    AnsiCodePage codePage;
    Windows windows;
    Workspace workspace;
    std::unique_ptr<TForm1> menuEditor;
    std::unique_ptr<TForm2> colourEditor;
    std::unique_ptr<TForm3> sectionEditor;
    std::unique_ptr<TForm4> about;
    std::unique_ptr<DiscWindow> disc;
};
