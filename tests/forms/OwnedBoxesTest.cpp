// Every box and dialog a window opens through the real toolkit belongs to that
// window, and stays on top while a window that stays on top shows: a box of
// the Menu editor under the Colour editor would leave the program looking frozen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "Program.h"
#include "QtToolkit.h"
#include "TempFolder.h"

namespace {

struct RealToolkitProgram {
    TempFolder folder;
    QtToolkit toolkit;
    Program program{toolkit, AnsiCodePage("windows-1252")};
};

struct SeenDialog {
    bool opened = false;
    QWidget* owner = nullptr;
    bool staysOnTop = false;
};

// Runs open and closes the modal dialog it opens, noting what it was.
SeenDialog WhenDialogOpens(const std::function<void()>& open)
{
    SeenDialog seen;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = {true, dialog->parentWidget(), dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        dialog->reject();
    });
    look.start(0);
    open();
    return seen;
}

struct DialogCase {
    const char* name;
    QWidget* (*window)(Program&);
    void (*open)(Program&);
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

QWidget* MenuEditor(Program& program) { return program.menuEditor.get(); }
QWidget* ColourEditor(Program& program) { return program.colourEditor.get(); }
QWidget* SectionEditor(Program& program) { return program.sectionEditor.get(); }

const DialogCase kDialogs[] = {
    {"MenuEditorLoadMessage", MenuEditor, [](Program& p) { p.menuEditor->LoadClick(); }},
    {"MenuEditorLanguageDialog", MenuEditor, [](Program& p) { p.menuEditor->BitBtn1Click(); }},
    {"MenuEditorSaveQuestion", MenuEditor, [](Program& p) {
         p.menuEditor->SBClick(1);
         p.menuEditor->RedaktorClick();
     }},
    {"ColourEditorColourDialog", ColourEditor, [](Program& p) { p.colourEditor->FonClick(); }},
    {"ColourEditorLoadMessage", ColourEditor, [](Program& p) { p.colourEditor->LoadClick(); }},
    {"SectionEditorLoadMessage", SectionEditor, [](Program& p) { p.sectionEditor->LoadClick(); }},
    {"SectionEditorBrowseDialog", SectionEditor, [](Program& p) {
         p.model.SelectedSection = 1;
         p.model.SelectedEntry = 1;
         p.sectionEditor->BrowseClick();
     }},
};

class OwnedDialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(OwnedDialog, BelongsToItsWindowAndShowsAboveTheColourEditor)
{
    RealToolkitProgram run;
    Program& program = run.program;
    QWidget* window = GetParam().window(program);
    program.menuEditor->show();
    window->show();
    program.colourEditor->show();  // stays on top
    const SeenDialog seen = WhenDialogOpens([&] { GetParam().open(program); });
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.owner, window);
    EXPECT_TRUE(seen.staysOnTop);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, OwnedDialog, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// Above other programs only while it has to be.
TEST(OwnedBox, StaysOnTopOnlyWhileAWindowThatStaysOnTopShows)
{
    RealToolkitProgram run;
    run.program.menuEditor->show();
    const SeenDialog seen = WhenDialogOpens([&] { run.program.menuEditor->LoadClick(); });
    ASSERT_TRUE(seen.opened);
    EXPECT_FALSE(seen.staysOnTop);
}

}  // namespace
