#include "Shortcuts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QUrl>
#include <array>
#include <functional>

#include "Controls.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Workspace.h"

namespace {

constexpr std::array<Qt::Key, 10> kDigits = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                             Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};

// A field keeps none of the window's keys for itself: on X11 desktops Ctrl+E
// would move its cursor to the end of the line, and the field is where the
// focus mostly is.
class FieldPassesOn : public QObject {
public:
    explicit FieldPassesOn(QObject* parent) : QObject(parent) {}

    void Add(const QKeySequence& key) { keys_.push_back(key); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
            for (const QKeySequence& key : keys_)
                if (pressed == key) {
                    event->ignore();
                    return true;
                }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<QKeySequence> keys_;
};

FieldPassesOn& FieldsOf(QWidget& window)
{
    for (QObject* child : window.children())
        if (auto* filter = dynamic_cast<FieldPassesOn*>(child))
            return *filter;
    auto* filter = new FieldPassesOn(&window);
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        field->installEventFilter(filter);
    return *filter;
}

// A window's keys, added through the one filter of its fields.
class WindowKeys {
public:
    explicit WindowKeys(QWidget& window) : window_(window), fields_(FieldsOf(window)) {}

    void Add(const QKeySequence& key, std::function<void()> run)
    {
        auto* shortcut = new QShortcut(key, &window_);
        QObject::connect(shortcut, &QShortcut::activated, &window_, std::move(run));
        fields_.Add(key);
    }

    // As a click on the button does; a disabled button takes no key.
    void Add(const QKeySequence& key, QAbstractButton* button)
    {
        Add(key, [button] { button->click(); });
    }

    void AddNumbers(const std::array<QToolButton*, 10>& buttons)
    {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            Add(QKeySequence(Qt::ControlModifier | kDigits[i]), buttons[i]);
    }

    void AddFileKeys(QAbstractButton* save, QAbstractButton* load, QAbstractButton* fresh)
    {
        Add(QKeySequence(Qt::ControlModifier | Qt::Key_S), save);
        Add(QKeySequence(Qt::ControlModifier | Qt::Key_O), load);
        Add(QKeySequence(Qt::ControlModifier | Qt::Key_N), fresh);
    }

    void AddProgramKeys(Workspace& w);

private:
    QWidget& window_;
    FieldPassesOn& fields_;
};

void OpenUserGuide(QWidget& window, Workspace& w)
{
    if (w.userGuide.isEmpty()) {
        ShowOrRaise(w.windows.about.get());
        return;
    }
    if (!w.toolkit.OpenUrl(QUrl::fromLocalFile(w.userGuide)))
        w.toolkit.ShowError(&window, QStringLiteral("The system has no program that opens the guide \"%1\"")
                                         .arg(w.userGuide));
}

void WindowKeys::AddProgramKeys(Workspace& w)
{
    // The Menu editor's close ends the program, from whichever window.
    Add(QKeySequence(Qt::ControlModifier | Qt::Key_Q), [&w] { w.windows.menuEditor->close(); });
    Add(QKeySequence(Qt::Key_F1), [&window = window_, &w] { OpenUserGuide(window, w); });
}

// The Menu editor's and the Section editor's: their ten buttons, Ctrl+E for the
// button that goes to the other editor, the file keys.
void AddEditorKeys(QWidget& window, const std::array<QToolButton*, 10>& numbered, QAbstractButton* otherEditor,
                   QAbstractButton* save, QAbstractButton* load, QAbstractButton* fresh, Workspace& w)
{
    WindowKeys keys(window);
    keys.AddNumbers(numbered);
    keys.Add(QKeySequence(Qt::ControlModifier | Qt::Key_E), otherEditor);
    keys.AddFileKeys(save, load, fresh);
    keys.AddProgramKeys(w);
}

}  // namespace

void AddMenuEditorKeys(TForm1& menuEditor, Workspace& w)
{
    AddEditorKeys(menuEditor, menuEditor.SB, menuEditor.Redaktor, menuEditor.Save, menuEditor.Load, menuEditor.New, w);
}

void AddSectionEditorKeys(TForm3& sectionEditor, Workspace& w)
{
    AddEditorKeys(sectionEditor, sectionEditor.SB, sectionEditor.Back, sectionEditor.Save, sectionEditor.Load,
                  sectionEditor.New, w);
}

void AddColourEditorKeys(TForm2& colourEditor, Workspace& w)
{
    WindowKeys keys(colourEditor);
    keys.AddFileKeys(colourEditor.Save, colourEditor.Load, colourEditor.New);
    keys.AddProgramKeys(w);
}

void AddProgramKeys(QWidget& window, Workspace& w)
{
    WindowKeys(window).AddProgramKeys(w);
}

QString InstalledUserGuide(const QString& programFolder)
{
    const QFileInfo guide(programFolder + QStringLiteral("/" VARNADEL_GUIDE_FROM_PROGRAM));
    return guide.isFile() ? guide.absoluteFilePath() : QString();
}
