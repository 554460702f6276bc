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
#include "MenuPreview.h"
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

void AddKey(QWidget& window, const QKeySequence& key, std::function<void()> run)
{
    auto* shortcut = new QShortcut(key, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(run));
    FieldsOf(window).Add(key);
}

// As a click on the button does; a disabled button takes no key.
void AddKey(QWidget& window, const QKeySequence& key, QAbstractButton* button)
{
    AddKey(window, key, [button] { button->click(); });
}

void AddNumberKeys(QWidget& window, const std::array<QToolButton*, 10>& buttons)
{
    for (std::size_t i = 0; i < buttons.size(); ++i)
        AddKey(window, QKeySequence(Qt::ControlModifier | kDigits[i]), buttons[i]);
}

void AddFileKeys(QWidget& window, QAbstractButton* save, QAbstractButton* load, QAbstractButton* fresh)
{
    AddKey(window, QKeySequence(Qt::ControlModifier | Qt::Key_S), save);
    AddKey(window, QKeySequence(Qt::ControlModifier | Qt::Key_O), load);
    AddKey(window, QKeySequence(Qt::ControlModifier | Qt::Key_N), fresh);
}

void OpenUserGuide(QWidget& window, Workspace& w)
{
    if (w.userGuide.isEmpty()) {
        ShowOrRaise(w.windows.about);
        return;
    }
    if (!w.toolkit.OpenUrl(QUrl::fromLocalFile(w.userGuide)))
        w.toolkit.ShowError(&window, QStringLiteral("The system has no program that opens the guide \"%1\"")
                                         .arg(w.userGuide));
}

}  // namespace

void AddStandardKeys(Workspace& w)
{
    TForm1& menuEditor = *w.windows.menuEditor;
    AddNumberKeys(menuEditor, menuEditor.SB);
    AddKey(menuEditor, QKeySequence(Qt::ControlModifier | Qt::Key_E), menuEditor.Redaktor);
    AddFileKeys(menuEditor, menuEditor.Save, menuEditor.Load, menuEditor.New);

    TForm3& sectionEditor = *w.windows.sectionEditor;
    AddNumberKeys(sectionEditor, sectionEditor.SB);
    AddKey(sectionEditor, QKeySequence(Qt::ControlModifier | Qt::Key_E), sectionEditor.Back);
    AddFileKeys(sectionEditor, sectionEditor.Save, sectionEditor.Load, sectionEditor.New);

    TForm2& colourEditor = *w.windows.colourEditor;
    AddFileKeys(colourEditor, colourEditor.Save, colourEditor.Load, colourEditor.New);

    for (QWidget* window : std::initializer_list<QWidget*>{&menuEditor, &colourEditor, &sectionEditor,
                                                           w.windows.about, w.windows.menuPreview})
        AddProgramKeys(*window, w);
}

void AddProgramKeys(QWidget& window, Workspace& w)
{
    // The Menu editor's close ends the program, from whichever window.
    AddKey(window, QKeySequence(Qt::ControlModifier | Qt::Key_Q), [&w] { w.windows.menuEditor->close(); });
    AddKey(window, QKeySequence(Qt::Key_F1), [&window, &w] { OpenUserGuide(window, w); });
}

QString InstalledUserGuide(const QString& programFolder)
{
    const QFileInfo guide(programFolder + QStringLiteral("/" VARNADEL_GUIDE_FROM_PROGRAM));
    return guide.isFile() ? guide.absoluteFilePath() : QString();
}
