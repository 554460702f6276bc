#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "DiscPath.h"
#include "FileNames.h"
#include "Platform.h"
#include "TempFolder.h"
#include "Unprivileged.h"

namespace {

struct LookupCase {
    const char* name;
    const char* storedPath;
    DiscLookup outcome;
    const char* found;  // below the disc folder, "/" between names
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

// A disc folder that holds Autorun/, a programme, a folder and a file one level down.
class DiscFolder : public ::testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override
    {
        folder.Write("Project/Autorun/Autorun.auf", "");
        folder.Write("Project/Player.exe", "MZ");
        folder.Write("Project/Tools/Run.exe", "MZ");
        folder.Write("Project/Tools/readme.txt", "text");
        folder.Write("Outside.exe", "MZ");
    }

    std::string Disc() const { return ProjectFolderName(folder.Base()); }

    TempFolder folder;
};

TEST_P(DiscFolder, PathLeadsWhereThePlayerLooks)
{
    const LookupCase& c = GetParam();
    const DiscFile result = FindOnDisc(Disc(), c.storedPath);
    EXPECT_EQ(result.outcome, c.outcome);
    if (c.outcome == DiscLookup::Found) {
        std::string expected = Disc() + platform::kSeparator + c.found;
        std::replace(expected.begin(), expected.end(), '/', platform::kSeparator);
        EXPECT_EQ(result.file, expected);
    } else {
        EXPECT_EQ(result.file, "");
    }
}

const LookupCase kLookupCases[] = {
    {"FromTheRoot", "\\Player.exe", DiscLookup::Found, "Player.exe"},
    {"OneFolderDown", "\\Tools\\Run.exe", DiscLookup::Found, "Tools/Run.exe"},
    {"LettersOfAnotherCase", "\\TOOLS\\run.EXE", DiscLookup::Found, "Tools/Run.exe"},
    {"WithoutLeadingSeparator", "Tools\\Run.exe", DiscLookup::Found, "Tools/Run.exe"},
    {"ForwardSlashes", "/Tools/Run.exe", DiscLookup::Found, "Tools/Run.exe"},
    {"DoubledAndDotParts", "\\\\Tools\\.\\Run.exe", DiscLookup::Found, "Tools/Run.exe"},
    {"Empty", "", DiscLookup::EmptyPath, ""},
    {"Missing", "\\Tools\\Gone.exe", DiscLookup::NotFound, ""},
    {"BelowAFile", "\\Player.exe\\Run.exe", DiscLookup::NotFound, ""},
    {"Folder", "\\Tools", DiscLookup::NotAFile, ""},
    {"TheRootItself", "\\", DiscLookup::NotAFile, ""},
    {"DotDotOut", "\\..\\Outside.exe", DiscLookup::LeadsOut, ""},
    {"DotDotThatWouldComeBack", "\\Tools\\..\\Player.exe", DiscLookup::LeadsOut, ""},
};

INSTANTIATE_TEST_SUITE_P(Paths, DiscFolder, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
TEST(DiscFolderLinks, LinkEndingOutsideLeadsOut)
{
    TempFolder folder;
    folder.Write("Project/Autorun/Autorun.auf", "");
    folder.Write("Secret.txt", "mine");
    std::filesystem::create_symlink(folder.Path() / "Secret.txt", folder.Path() / "Project" / "Notes.txt");
    std::filesystem::create_directory_symlink(folder.Path(), folder.Path() / "Project" / "Up");

    const std::string disc = ProjectFolderName(folder.Base());
    EXPECT_EQ(FindOnDisc(disc, "\\Notes.txt").outcome, DiscLookup::LeadsOut);
    EXPECT_EQ(FindOnDisc(disc, "\\Up\\Secret.txt").outcome, DiscLookup::LeadsOut);
}

TEST(DiscFolderCase, OfNamesThatDifferOnlyInCaseTheFirstInByteOrderIsTaken)
{
    TempFolder folder;
    // Made in reverse byte order, so a listing order that follows creation or a hash seldom matches.
    const char* names[] = {"run.exe", "ruN.exe", "rUn.exe", "rUN.exe", "Run.exe", "RuN.exe", "RUn.exe", "RUN.exE"};
    for (const char* name : names)
        folder.Write(std::string("Project/Tools/") + name, name);
    const std::string disc = ProjectFolderName(folder.Base());
    const DiscFile result = FindOnDisc(disc, "\\tools\\RUN.EXE");
    EXPECT_EQ(result.outcome, DiscLookup::Found);
    EXPECT_EQ(result.file, disc + "/Tools/RUN.exE");
}

TEST(DiscFolderLinks, LinkInsideIsFollowed)
{
    TempFolder folder;
    folder.Write("Project/Tools/Run.exe", "MZ");
    std::filesystem::create_symlink("Tools/Run.exe", folder.Path() / "Project" / "Start.exe");
    EXPECT_EQ(FindOnDisc(ProjectFolderName(folder.Base()), "\\start.exe").outcome, DiscLookup::Found);
}

TEST(DiscFolderLinks, RelativeLinkIsResolvedFromItsOwnFolder)
{
    TempFolder folder;  // the current directory: a target resolved from there would be missed
    folder.Write("Project/Bin/run.exe", "MZ");
    std::filesystem::create_directories(folder.Path() / "Project" / "Tools");
    std::filesystem::create_symlink("../Bin/run.exe", folder.Path() / "Project" / "Tools" / "Start.exe");
    EXPECT_EQ(FindOnDisc(ProjectFolderName(folder.Base()), "\\Tools\\Start.exe").outcome, DiscLookup::Found);
}

// Names that are no link are taken as below the disc folder without resolving
// them again: that holds only against the disc folder's own resolved path.
TEST(DiscFolderLinks, DiscFolderReachedThroughALinkFindsItsNamesAndFolderLinks)
{
    TempFolder folder;
    folder.Write("Real/Tools/Run.exe", "MZ");
    std::filesystem::create_directory_symlink("Tools", folder.Path() / "Real" / "Linked");
    std::filesystem::create_directory_symlink("Real", folder.Path() / "Project");
    const std::string disc = ProjectFolderName(folder.Base());
    const DiscFile result = FindOnDisc(disc, "\\tools\\Run.exe");
    EXPECT_EQ(result.outcome, DiscLookup::Found);
    EXPECT_EQ(result.file, disc + "/Tools/Run.exe");
    EXPECT_EQ(FindOnDisc(disc, "\\Linked\\Run.exe").outcome, DiscLookup::Found);
    EXPECT_EQ(FindOnDisc(disc, "\\Linked").outcome, DiscLookup::NotAFile);
}

// A folder that can be listed but not entered names its files, which still
// cannot be reached; one that can be entered but not listed finds a name spelt exactly.
TEST(DiscFolderPermissions, ListingAndEnteringAreTakenApart)
{
    TempFolder folder;
    const UnprivilegedScope user(folder.Path());
    folder.Write("Project/Listed/Run.exe", "MZ");
    folder.Write("Project/Entered/Run.exe", "MZ");
    const auto project = folder.Path() / "Project";
    std::filesystem::permissions(project / "Listed", std::filesystem::perms::owner_read);
    std::filesystem::permissions(project / "Entered", std::filesystem::perms::owner_exec);
    const std::string disc = ProjectFolderName(folder.Base());
    EXPECT_NE(FindOnDisc(disc, "\\Listed\\Run.exe").outcome, DiscLookup::Found);
    EXPECT_EQ(FindOnDisc(disc, "\\Entered\\Run.exe").outcome, DiscLookup::Found);
    EXPECT_EQ(FindOnDisc(disc, "\\Entered\\run.exe").outcome, DiscLookup::NotFound);
    std::filesystem::permissions(project / "Listed", std::filesystem::perms::owner_all);
    std::filesystem::permissions(project / "Entered", std::filesystem::perms::owner_all);
}

TEST(DiscFolderLinks, LinkIntoTheSiblingFolderWhoseNameBeginsTheSameLeadsOut)
{
    TempFolder folder;
    folder.Write("Project/Autorun/Autorun.auf", "");
    folder.Write("Project2/run.exe", "MZ");
    std::filesystem::create_symlink("../Project2/run.exe", folder.Path() / "Project" / "Start.exe");
    EXPECT_EQ(FindOnDisc(ProjectFolderName(folder.Base()), "\\Start.exe").outcome, DiscLookup::LeadsOut);
}
#endif

}  // namespace
