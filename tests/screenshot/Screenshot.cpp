// Draws the program's windows, as a user first sees them, into PNG files for
// the README. Usage: varnadel_screenshot OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

#include "World.h"

namespace {

bool Show(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

bool Draw(QWidget& window, const QDir& output, const char* name)
{
    if (!window.grab().save(output.filePath(QString::fromLatin1(name)))) {
        std::fprintf(stderr, "could not write %s\n", name);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Absolute now: the world works in a temporary current directory.
    const QDir output(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    World world;
    world.model.Item(1).description = QByteArrayLiteral("Install the programmes of this disc").toStdString();
    if (!Show(*world.menuEditor)) {
        std::fprintf(stderr, "could not draw the Menu editor\n");
        return 1;
    }
    QTest::mouseMove(world.menuEditor->SB[0]);
    QTest::qWait(200);  // the pointer move arrives through the X server
    if (!Draw(*world.menuEditor, output, "menu-editor.png"))
        return 1;

    // The Colour editor as it first opens: the sample in its designed colours.
    if (!Show(*world.colourEditor)) {
        std::fprintf(stderr, "could not draw the Colour editor\n");
        return 1;
    }
    return Draw(*world.colourEditor, output, "colour-editor.png") ? 0 : 1;
}
