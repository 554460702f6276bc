// Run under a Cyrillic and a Western locale (see tests/CMakeLists.txt), each
// with the code page it must give in EXPECTED_CODE_PAGE: the system's code
// page is Windows' ANSI code page there, and elsewhere the one Windows uses
// for the locale of the characters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "AnsiCodePage.h"
#include "World.h"

namespace {

struct SystemPage {
    const char* name;
    std::string bytes;
    const char16_t* text;
    // Characters the page lacks, each of which has a look-alike in it that
    // Windows' conversion would pick unless told not to.
    const char16_t* lacking;
};

constexpr const char16_t* kWestern = u"Gr\u00fc\u00dfe \u20ac";

const SystemPage kPages[] = {
    {"windows-1251", "\xcc\xe5\xed\xfe \x88", u"\u041c\u0435\u043d\u044e \u20ac", u"\u00fc\u0101"},
    {"windows-1252", "Gr\xfc\xdf\x65 \x80", kWestern, u"\u0101\u0141"},
};

// The page this run's environment must give.
const SystemPage* ExpectedPage()
{
    for (const SystemPage& candidate : kPages)
        if (qgetenv("EXPECTED_CODE_PAGE") == candidate.name)
            return &candidate;
    return nullptr;
}

TEST(SystemCodePage, StoredBytesAreReadAndWrittenInTheSystemsCodePage)
{
    const SystemPage* page = ExpectedPage();
    ASSERT_NE(page, nullptr) << "EXPECTED_CODE_PAGE names no page of this test";
    const AnsiCodePage system = AnsiCodePage::ForSystem();
    ASSERT_EQ(system.Name().toStdString(), page->name);

    const QString text = QString::fromUtf16(page->text);
    EXPECT_EQ(system.ToText(page->bytes), text);
    EXPECT_EQ(system.ToBytes(text), page->bytes);
    EXPECT_EQ(system.ToBytes(QString::fromUtf16(page->lacking)), "??");
}

// The program as it starts: a caption pasted into the Menu editor is saved
// in the system's code page.
TEST(SystemCodePage, APastedCaptionIsSavedInTheSystemsCodePage)
{
    const SystemPage* page = ExpectedPage();
    ASSERT_NE(page, nullptr) << "EXPECTED_CODE_PAGE names no page of this test";
    World world(true, AnsiCodePage::ForSystem().Name());
    std::filesystem::create_directories(world.folder.Path() / "Project/Autorun");
    QTest::mouseClick(world.menuEditor->SB[0], Qt::LeftButton);
    QApplication::clipboard()->setText(QString::fromUtf16(page->text));
    world.menuEditor->Edit1->selectAll();
    world.menuEditor->Edit1->paste();
    QTest::mouseClick(world.menuEditor->Save, Qt::LeftButton);
    const std::string saved = world.folder.Read("Project/Autorun/Autorun.auf");
    EXPECT_EQ(saved.substr(0, saved.find('\r')), page->bytes);
}

}  // namespace
