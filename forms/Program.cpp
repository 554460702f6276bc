#include "Program.h"

Program::Program(Toolkit& toolkit, AnsiCodePage codePage)
    : codePage(std::move(codePage)), workspace{model, language, colours, baseDirectory, toolkit, this->codePage, windows}
{
    menuEditor = std::make_unique<TForm1>(workspace);
    windows.menuEditor = menuEditor.get();
    colourEditor = std::make_unique<TForm2>(workspace);
    windows.colourEditor = colourEditor.get();
    sectionEditor = std::make_unique<TForm3>(workspace);
    windows.sectionEditor = sectionEditor.get();
    about = std::make_unique<TForm4>(workspace);
    windows.about = about.get();
    disc = std::make_unique<DiscWindow>(workspace);
    windows.disc = disc.get();
}

// The windows go first: they hold references into the records.
Program::~Program()
{
    disc.reset();
    about.reset();
    sectionEditor.reset();
    colourEditor.reset();
    menuEditor.reset();
}
