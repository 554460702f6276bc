// The desktop's standard keys on the program's windows, beside their Alt
// letters and Tab orders, which they leave as they are: Ctrl+1 … Ctrl+9 and
// Ctrl+0 for the ten menu items or entries, Ctrl+E for the Section Editor
// button (Back in the Section editor), Ctrl+S, Ctrl+O and Ctrl+N for Save,
// Load and New, Ctrl+Q to end the program and F1 for the user's guide.
#pragma once

#include <QString>

class QWidget;
class TForm1;
class TForm2;
class TForm3;
struct Workspace;

// The keys of the three editors, each with Ctrl+Q and F1.
void AddMenuEditorKeys(TForm1& menuEditor, Workspace& workspace);
void AddSectionEditorKeys(TForm3& sectionEditor, Workspace& workspace);
void AddColourEditorKeys(TForm2& colourEditor, Workspace& workspace);
// Ctrl+Q and F1, which every window has.
void AddProgramKeys(QWidget& window, Workspace& workspace);

// The installed guide, docs/using.md, where the program finds it from its own
// folder; empty where there is none.
QString InstalledUserGuide(const QString& programFolder);
