// Draws the program's windows, as a user first sees them, into PNG files for
// the README. Usage: varnadel_screenshot OUTPUT_FOLDER
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <cstdio>

#include "World.h"

namespace {

bool Show(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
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
    if (!world.menuEditor->grab().save(output.filePath(QStringLiteral("menu-editor.png"))))
        return 1;

    // The Section editor with the first item's section picked and its second entry chosen.
    world.model.Item(1).caption = "Programmes";
    SectionEntry& office = world.model.SectionOf(1).Entry(2);
    office = {"Office", "Word processor and spreadsheet", "\\Office\\setup.exe"};
    world.menuEditor->Redaktor->click();
    TForm3& sections = *world.sectionEditor;
    if (!QTest::qWaitForWindowExposed(&sections)) {
        std::fprintf(stderr, "could not draw the Section editor\n");
        return 1;
    }
    sections.ComboBox1->setCurrentIndex(0);
    sections.ComboBox1Click();
    sections.SB[1]->click();
    QTest::mouseMove(sections.SB[1]);
    QTest::qWait(200);
    return sections.grab().save(output.filePath(QStringLiteral("section-editor.png"))) ? 0 : 1;
}
