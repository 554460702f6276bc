#include "Program.h"

#include <QCoreApplication>

#include "Shortcuts.h"

namespace {

// What makes the window on first use: the window and its keys.
template <typename Window, typename AddKeys>
std::function<std::unique_ptr<Window>()> WithKeys(Workspace& workspace, AddKeys addKeys)
{
    return [&workspace, addKeys] {
        auto window = std::make_unique<Window>(workspace);
        addKeys(*window, workspace);
        return window;
    };
}

}  // namespace

Program::Program(Toolkit& toolkit, AnsiCodePage codePage)
    : Workspace(toolkit, std::move(codePage)),
      colourEditor(WithKeys<TForm2>(*this, AddColourEditorKeys)),
      sectionEditor(WithKeys<TForm3>(*this, AddSectionEditorKeys)),
      about(WithKeys<TForm4>(*this, AddProgramKeys)),
      menuPreview(WithKeys<MenuPreview>(*this, AddProgramKeys)),
      disc(WithKeys<DiscWindow>(*this, AddProgramKeys))
{
    menuEditor = std::make_unique<TForm1>(*this);
    windows.menuEditor = menuEditor.get();
    windows.colourEditor = WindowOnFirstUse(colourEditor);
    windows.sectionEditor = WindowOnFirstUse(sectionEditor);
    windows.about = WindowOnFirstUse(about);
    windows.menuPreview = WindowOnFirstUse(menuPreview);
    windows.disc = WindowOnFirstUse(disc);
    userGuide = InstalledUserGuide(QCoreApplication::applicationDirPath());
    AddMenuEditorKeys(*menuEditor, *this);
}
