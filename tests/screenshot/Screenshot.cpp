// Draws the program's windows, as a user first sees them, into PNG files for
// the README. Usage: varnadel_screenshot OUTPUT_FOLDER
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <cstdio>

#include "DarkPalette.h"
#include "DiscWindow.h"
#include "World.h"

namespace {

bool Show(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

bool Save(QWidget& window, const QDir& output, const QString& name)
{
    if (window.grab().save(output.filePath(name)))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(name));
    return false;
}

// The Menu editor with the pointer on the first menu button, which shows its description.
bool DrawMenuEditor(World& world, const QDir& output, const QString& name)
{
    if (!Show(*world.menuEditor)) {
        std::fprintf(stderr, "could not draw the Menu editor\n");
        return false;
    }
    // From elsewhere first: a pointer already resting there sends no move.
    QTest::mouseMove(world.menuEditor->Edit1);
    QTest::mouseMove(world.menuEditor->SB[0]);
    QTest::qWait(200);  // the pointer move arrives through the X server
    return Save(*world.menuEditor, output, name);
}

// The preview in the default colours: the main menu with the pointer on the
// first item, then that item's section with the pointer on its second entry.
bool DrawPreview(World& world, const QDir& output)
{
    world.model.Item(2) = {"Music", "Listen to the songs on this disc"};
    world.model.SectionOf(1).Entry(1) = {"Setup", "Installs the programmes", "\\Setup.exe"};
    world.menuEditor->TryMenuClick();
    MenuPreview& preview = *world.menuPreview;
    if (!QTest::qWaitForWindowExposed(&preview)) {
        std::fprintf(stderr, "could not draw the menu preview\n");
        return false;
    }
    QTest::mouseMove(preview.Menu.strip);
    QTest::mouseMove(preview.Menu.buttons[0]);
    QTest::qWait(200);
    if (!Save(preview, output, "menu-preview.png"))
        return false;
    QTest::mouseClick(preview.Menu.buttons[0], Qt::LeftButton);
    QTest::mouseMove(preview.Section.strip);
    QTest::mouseMove(preview.Section.buttons[1]);
    QTest::qWait(200);
    return Save(preview, output, "menu-preview-section.png");
}

// The four windows in English, and the menu preview; each window's picture name ends in suffix.
bool DrawEnglish(const QDir& output, const QString& suffix)
{
    const auto name = [&suffix](const char* window) { return QString::fromLatin1(window) + suffix + ".png"; };
    World world;
    world.model.Item(1).description = QByteArrayLiteral("Install the programmes of this disc").toStdString();
    if (!DrawMenuEditor(world, output, name("menu-editor")))
        return false;
    if (!Show(*world.about)) {
        std::fprintf(stderr, "could not draw the About window\n");
        return false;
    }
    if (!Save(*world.about, output, name("about")))
        return false;
    // The Colour editor as it first opens: the sample in its starting colours.
    if (!Show(*world.colourEditor)) {
        std::fprintf(stderr, "could not draw the Colour editor\n");
        return false;
    }
    if (!Save(*world.colourEditor, output, name("colour-editor")))
        return false;
    world.colourEditor->hide();

    // The Section editor with the first item's section picked and its second entry chosen.
    world.model.Item(1).caption = "Programmes";
    world.model.SectionOf(1).Entry(2) = {"Office", "Word processor and spreadsheet", "\\Office\\setup.exe"};
    world.menuEditor->Redaktor->click();
    TForm3& sections = *world.sectionEditor;
    if (!QTest::qWaitForWindowExposed(&sections)) {
        std::fprintf(stderr, "could not draw the Section editor\n");
        return false;
    }
    sections.ComboBox1->setCurrentIndex(0);
    sections.ComboBox1Click();
    sections.SB[1]->click();
    QTest::mouseMove(sections.SB[1]);
    QTest::qWait(200);
    if (!Save(sections, output, name("section-editor")))
        return false;
    // The preview paints the player's colours, whatever the desktop's: one picture of each screen.
    if (!suffix.isEmpty())
        return true;
    QTest::mouseClick(sections.Back, Qt::LeftButton);
    return DrawPreview(world, output);
}

// The disc window on a project with its player chosen, one programme missing
// and a name a disc cannot hold.
bool DrawDisc(const QDir& output)
{
    World world;
    world.folder.Write("Project/Autorun/Autorun.auf", "");
    world.folder.Write("Project/Autorun/Player.exe", "MZ");
    world.folder.Write("Project/Office/setup.exe", "MZ");
    world.folder.Write("Project/Office/Read me first - the office programmes and how to install them.txt", "");
    world.folder.Write("Project/autorun.inf", "[autorun]\r\nopen=Autorun\\Player.exe\r\nlabel=Programmes\r\n");
    world.model.Item(1).caption = "Programmes";
    for (int e = 1; e <= kEntries; ++e)
        world.model.SectionOf(1).Entry(e) = {"Office", "Word processor and spreadsheet", "\\Office\\setup.exe"};
    world.model.SectionOf(1).Entry(4).path = "\\Games\\chess.exe";
    world.menuEditor->MakeDisc->click();
    // With its findings, once its check is done.
    if (!QTest::qWaitForWindowExposed(world.disc.get()) ||
        !QTest::qWaitFor([&world] { return !world.disc->Checking(); }, 60000)) {
        std::fprintf(stderr, "could not draw the disc window\n");
        return false;
    }
    return Save(*world.disc, output, "disc-window.png");
}

// Switched to Ukrainian by the language button, as a user under a Ukrainian locale would.
bool DrawUkrainian(const QDir& output)
{
    World world(true, "windows-1251");
    world.toolkit.fileAnswers = {QString::fromStdString(world.File("Languages/Ukrainian.lng"))};
    world.menuEditor->BitBtn1Click();
    world.model.Item(1).description = world.codePage.ToBytes(QStringLiteral("Встановити програми з цього диска"));
    return DrawMenuEditor(world, output, QStringLiteral("menu-editor-uk.png"));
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
    if (!DrawEnglish(output, QString()) || !DrawUkrainian(output) || !DrawDisc(output))
        return 1;
    // The same windows under a dark desktop colour scheme.
    QApplication::setPalette(DarkPalette());
    return DrawEnglish(output, QStringLiteral("-dark")) ? 0 : 1;
}
