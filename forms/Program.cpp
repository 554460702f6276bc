#include "Program.h"

#include <QCoreApplication>

#include "Shortcuts.h"

Program::Program(Toolkit& toolkit, AnsiCodePage codePage) : Workspace(toolkit, std::move(codePage))
{
    menuEditor = std::make_unique<TForm1>(*this);
    windows.menuEditor = menuEditor.get();
    colourEditor = std::make_unique<TForm2>(*this);
    windows.colourEditor = colourEditor.get();
    sectionEditor = std::make_unique<TForm3>(*this);
    windows.sectionEditor = sectionEditor.get();
    about = std::make_unique<TForm4>(*this);
    windows.about = about.get();
    menuPreview = std::make_unique<MenuPreview>(*this);
    windows.menuPreview = menuPreview.get();
    windows.disc = [this]() -> DiscWindow& {
        if (!disc) {
            disc = std::make_unique<DiscWindow>(*this);
            AddProgramKeys(*disc, *this);
        }
        return *disc;
    };
    userGuide = InstalledUserGuide(QCoreApplication::applicationDirPath());
    AddStandardKeys(*this);
}
