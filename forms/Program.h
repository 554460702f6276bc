// One run of the program: the world record and its windows. The Menu editor
// is made at once; the others when they are first asked for, so that start-up
// pays only for the window it shows. The program entry builds one, and so do
// the window tests and the start-up benchmark, so that each gets the same world.
#pragma once

#include <memory>

#include "DiscWindow.h"
#include "MadeOnFirstUse.h"
#include "MenuPreview.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Workspace.h"

// The windows are members and the records the base, so the windows, which
// hold references into the records, go first.
struct Program : Workspace {
    // Creating the Menu editor runs the start-up sequence in the current directory.
    Program(Toolkit& toolkit, AnsiCodePage codePage);

    std::unique_ptr<TForm1> menuEditor;
    MadeOnFirstUse<TForm2> colourEditor;
    MadeOnFirstUse<TForm3> sectionEditor;
    MadeOnFirstUse<TForm4> about;
    MadeOnFirstUse<MenuPreview> menuPreview;
    MadeOnFirstUse<DiscWindow> disc;
};
