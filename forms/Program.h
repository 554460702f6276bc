// One run of the program: the world record and its windows, created in
// their order (the four of the menu, the menu preview; the disc window when
// it is first opened). The program entry builds one, and so do the window
// tests and the start-up benchmark, so that each gets the same world.
#pragma once

#include <memory>

#include "DiscWindow.h"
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
    std::unique_ptr<TForm2> colourEditor;
    std::unique_ptr<TForm3> sectionEditor;
    std::unique_ptr<TForm4> about;
    std::unique_ptr<MenuPreview> menuPreview;
    std::unique_ptr<DiscWindow> disc;  // none until first opened
};
