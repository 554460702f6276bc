#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <filesystem>
#include <optional>

#include "BrowsePath.h"
#include "TempFolder.h"

namespace {

struct Mapping {
    const char* name;
    const char16_t* canonicalPath;
    const char16_t* volumeRoot;
    const char16_t* stored;
};

void PrintTo(const Mapping& c, std::ostream* os) { *os << c.name; }

class VolumeRootMapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(VolumeRootMapping, GivesThePathFromTheVolumeRoot)
{
    const Mapping& c = GetParam();
    EXPECT_EQ(PathFromVolumeRoot(QString::fromUtf16(c.canonicalPath), QString::fromUtf16(c.volumeRoot)),
              QString::fromUtf16(c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Table, VolumeRootMapping,
    ::testing::Values(
        Mapping{"MountedDisc", u"/media/cd/Tools/run.exe", u"/media/cd", u"\\Tools\\run.exe"},
        Mapping{"RootWithSeparator", u"/media/cd/Tools/run.exe", u"/media/cd/", u"\\Tools\\run.exe"},
        Mapping{"SystemRoot", u"/home/ann/run.exe", u"/", u"\\home\\ann\\run.exe"},
        Mapping{"FileAtTheVolumeRoot", u"/media/cd/setup.exe", u"/media/cd", u"\\setup.exe"},
        Mapping{"RootOnlyANamePrefix", u"/media/cdrom/run.exe", u"/media/cd", u"\\media\\cdrom\\run.exe"},
        Mapping{"UnknownVolume", u"/srv/run.exe", u"", u"\\srv\\run.exe"},
        Mapping{"BlanksAndAccentsKept", u"/media/cd/My Games/Spiel ü.exe", u"/media/cd",
                u"\\My Games\\Spiel ü.exe"}),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef _WIN32

// Windows keeps a name chosen outside the disc folder without its drive, with
// "\\" whatever the dialog gives between the parts.
TEST(BrowsePathOnWindows, DropsTheDriveAndKeepsTheRestWithBackslashes)
{
    const QString disc = QStringLiteral("D:/Project");
    EXPECT_EQ(BrowsePath(QStringLiteral("E:/Tools/run.exe"), disc), QStringLiteral("\\Tools\\run.exe"));
    EXPECT_EQ(BrowsePath(QStringLiteral("E:\\Tools\\run.exe"), disc), QStringLiteral("\\Tools\\run.exe"));
    EXPECT_EQ(BrowsePath(QStringLiteral("C:/My Games/Spiel \u00fc.exe"), disc),
              QStringLiteral("\\My Games\\Spiel \u00fc.exe"));
}

#endif

// A file below the disc folder is stored from it, on every platform.
struct DiscCase {
    const char* name;
    const char* chosen;  // below the test folder; the disc folder is Project/
    const char* stored;  // empty: the rule for files elsewhere applies
};

void PrintTo(const DiscCase& c, std::ostream* os) { *os << c.name; }

class BelowTheDiscFolder : public ::testing::TestWithParam<DiscCase> {
protected:
    void SetUp() override
    {
        folder.Write("Project/Autorun/Autorun.auf", "");
        folder.Write("Project/Tools/run.exe", "");
        folder.Write("Project/Player.exe", "");
        folder.Write("Project2/run.exe", "");
    }
    QString Disc() const { return QString::fromStdString(folder.Base() + "/Project"); }

    TempFolder folder;
};

TEST_P(BelowTheDiscFolder, IsStoredFromTheDiscFolder)
{
    const DiscCase& c = GetParam();
    const QString chosen = QString::fromStdString(folder.Base() + "/" + c.chosen);
    const std::optional<QString> below = PathBelowFolder(chosen, Disc());
    if (*c.stored) {
        ASSERT_TRUE(below.has_value());
        EXPECT_EQ(*below, QString::fromLatin1(c.stored));
        EXPECT_EQ(BrowsePath(chosen, Disc()), QString::fromLatin1(c.stored));
    } else {
        EXPECT_FALSE(below.has_value()) << below->toStdString();
        EXPECT_TRUE(BrowsePath(chosen, Disc()).endsWith(QString::fromStdString("\\" + folder.Path().filename().string() + "\\") +
                                                         QString::fromLatin1(c.chosen).replace('/', '\\')));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BelowTheDiscFolder,
    ::testing::Values(DiscCase{"AtTheDiscRoot", "Project/Player.exe", "\\Player.exe"},
                      DiscCase{"InAFolderOfTheDisc", "Project/Tools/run.exe", "\\Tools\\run.exe"},
                      DiscCase{"NotYetThere", "Project/Later/run.exe", "\\Later\\run.exe"},
                      DiscCase{"DotPartsCleaned", "Project/Tools/../Player.exe", "\\Player.exe"},
                      DiscCase{"AFolderWhoseNameBeginsTheSame", "Project2/run.exe", ""},
                      DiscCase{"OutsideTheDisc", "Outside.exe", ""},
                      DiscCase{"TheDiscFolderItself", "Project", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BelowTheDiscFolderMissing, ElsewhereRuleApplies)
{
    TempFolder folder;
    folder.Write("run.exe", "");
    const QString chosen = QString::fromStdString(folder.Base() + "/run.exe");
    EXPECT_FALSE(PathBelowFolder(chosen, QString::fromStdString(folder.Base() + "/Project")).has_value());
}

#ifndef _WIN32

// Linux tells letter cases apart: project/ beside Project/ is another folder, not the disc.
TEST(BelowTheDiscFolderCase, AFolderOfAnotherCaseIsNotTheDisc)
{
    TempFolder folder;
    folder.Write("Project/Autorun/Autorun.auf", "");
    folder.Write("project/run.exe", "");
    const QString chosen = QString::fromStdString(folder.Base() + "/project/run.exe");
    EXPECT_FALSE(PathBelowFolder(chosen, QString::fromStdString(folder.Base() + "/Project")).has_value());
}

TEST(BelowTheDiscFolderLinks, ALinkIntoTheDiscIsStoredFromTheDiscAndOneOutOfItIsNot)
{
    TempFolder folder;
    folder.Write("Project/Tools/run.exe", "");
    folder.Write("Elsewhere/run.exe", "");
    std::filesystem::create_directory_symlink(folder.Path() / "Project" / "Tools", folder.Path() / "Shortcut");
    std::filesystem::create_directory_symlink(folder.Path() / "Elsewhere", folder.Path() / "Project" / "Out");
    const QString disc = QString::fromStdString(folder.Base() + "/Project");
    EXPECT_EQ(BrowsePath(QString::fromStdString(folder.Base() + "/Shortcut/run.exe"), disc), "\\Tools\\run.exe");
    EXPECT_FALSE(PathBelowFolder(QString::fromStdString(folder.Base() + "/Project/Out/run.exe"), disc).has_value());
}

#endif

// The stored path of a file below the test folder ends with the folder's own
// name and what lies below it, whatever volume the folder is on.
class ChosenFile : public ::testing::Test {
protected:
    QString Chosen(const std::string& relative) const
    {
        return QString::fromStdString(folder.Base() + "/" + relative);
    }
    QString StoredTail(const std::string& below) const
    {
        return QLatin1Char('\\') + QString::fromStdString(folder.Path().filename().string()) + QLatin1Char('\\')
               + QString::fromStdString(below);
    }
    QString Stored(const std::string& relative) const
    {
        return BrowsePath(Chosen(relative), Chosen("Project"));
    }

    TempFolder folder;
};

TEST_F(ChosenFile, IsStoredFromItsVolumeRootWithBackslashes)
{
    folder.Write("Tools/run.exe", "");
    const QString stored = Stored("Tools/run.exe");
    EXPECT_TRUE(stored.startsWith('\\'));
    EXPECT_FALSE(stored.contains('/'));
    EXPECT_TRUE(stored.endsWith(StoredTail("Tools\\run.exe"))) << stored.toStdString();
}

#ifndef _WIN32
TEST_F(ChosenFile, ThroughALinkIsStoredWhereItReallyLies)
{
    folder.Write("real/run.exe", "");
    std::filesystem::create_directory_symlink(folder.Path() / "real", folder.Path() / "link");
    EXPECT_TRUE(Stored("link/run.exe").endsWith(StoredTail("real\\run.exe")));
}
#endif

TEST_F(ChosenFile, NotYetExistingIsStoredAsTyped)
{
    EXPECT_TRUE(Stored("later/run.exe").endsWith(StoredTail("later\\run.exe")));
}

// Where Browse opens: the folder of the entry's file, sought below each root in
// turn, else the folder of the file chosen last.
TEST_F(ChosenFile, BrowseOpensInTheFolderOfTheStoredFileElseInTheLastOne)
{
    folder.Write("disc/Tools/run.exe", "");
    folder.Write("volume/Setup/setup.exe", "");
    // Qt names files with "/" on Windows too.
    const QString base = QDir::fromNativeSeparators(QString::fromStdString(folder.Base()));
    const QStringList roots{base + "/disc", base + "/volume"};
    const QString last = base + "/last";
    struct Case {
        const char* stored;
        QString opens;
    };
    for (const auto& [stored, opens] :
         {Case{"\\Tools\\run.exe", base + "/disc/Tools"}, Case{"\\Setup\\setup.exe", base + "/volume/Setup"},
          Case{"\\Tools\\other.exe", base + "/disc/Tools"},  // the file gone, its folder still there
          Case{"\\Gone\\run.exe", last}, Case{"", last}, Case{"\\", base + "/disc"}})
        EXPECT_EQ(BrowseFolder(QString::fromLatin1(stored), roots, last), opens) << stored;
    // The system's root as a volume root: no doubled separator. On Windows
    // that is the drive's root, and the stored path has no drive.
#ifdef _WIN32
    const QString systemRoot = base.left(3);
    const QString fromSystemRoot = base.mid(2);
#else
    const QString systemRoot = QStringLiteral("/");
    const QString fromSystemRoot = base;
#endif
    EXPECT_EQ(BrowseFolder(QString(fromSystemRoot).replace('/', '\\') + "\\disc\\Tools\\run.exe", {systemRoot}, last),
              base + "/disc/Tools");
    EXPECT_EQ(BrowseFolder("\\Tools\\run.exe", {}, QString()), QString());  // the first Browse
}

}  // namespace
