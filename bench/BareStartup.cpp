// The baseline of the start-up: a plain Qt Widgets program that creates five
// windows with as many controls of each kind as the program's five windows,
// with captions, in the same fonts (the window's, bold and Tahoma bold as the
// program's windows use them), and nothing else; it quits after the first
// window's first paint by itself, so that the library that ends the real
// program there can be measured on it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <vector>

#include "FirstPaint.h"
#include "Fonts.h"

namespace {

struct Controls {
    int width, height;
    int labels, edits, pushButtons, toolButtons, plainWidgets, lists;
};

// Counted from the Menu editor, Colour editor, Section editor, About window and menu preview.
constexpr Controls kWindows[] = {
    {564, 347, 4, 2, 10, 12, 3, 0},
    {508, 338, 2, 0, 9, 12, 2, 0},
    {508, 393, 6, 3, 5, 12, 3, 1},
    {281, 146, 4, 0, 2, 0, 1, 0},
    {492, 247, 4, 0, 0, 24, 6, 0},
};

// Controls with captions, as the program's have.
template <typename Control>
void Add(QWidget* window, int count, int& top)
{
    for (int i = 0; i < count; ++i, top += 3) {
        auto* control = new Control(window);
        control->setGeometry(8, top % 300, 120, 20);
        if constexpr (requires { control->setText(QString()); })
            control->setText(QStringLiteral("Caption %1").arg(i + 1));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::vector<std::unique_ptr<QWidget>> windows;
    for (const Controls& c : kWindows) {
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(c.width, c.height);
        window->setFont(MsSansSerif(11));
        int top = 0;
        Add<QLabel>(window.get(), c.labels, top);
        Add<QLineEdit>(window.get(), c.edits, top);
        Add<QPushButton>(window.get(), c.pushButtons, top);
        Add<QToolButton>(window.get(), c.toolButtons, top);
        Add<QWidget>(window.get(), c.plainWidgets, top);
        Add<QComboBox>(window.get(), c.lists, top);
        const auto labels = window->findChildren<QLabel*>();
        labels.front()->setFont(MsSansSerif(11, true));
        labels.back()->setFont(Tahoma(13, true));
        windows.push_back(std::move(window));
    }
    QuitAfterFirstPaint quit;
    windows.front()->installEventFilter(&quit);
    windows.front()->show();
    return application.exec();
}
