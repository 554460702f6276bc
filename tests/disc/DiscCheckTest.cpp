#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DiscCheck.h"
#include "DiscPath.h"
#include "FileNames.h"
#include "TempFolder.h"

namespace {

std::string Same(std::string_view text) { return std::string(text); }

}  // namespace

void PrintTo(const Finding& f, std::ostream* os)
{
    *os << "{kind " << static_cast<int>(f.kind) << ", " << f.section << "." << f.entry << ", \"" << f.storedPath
        << "\", \"" << f.file << "\", " << f.size << "}";
}

namespace {

// A disc folder with the player and one programme; MenuItem 1 "Programmes" is
// in use and each of its ten entries starts the programme; MenuItem 2 is not
// in use, so its empty entries are no finding.
class DiscCheckFixture {
public:
    DiscCheckFixture()
    {
        folder.Write("Project/Autorun/Autorun.auf", "");
        folder.Write("Project/Player.exe", "MZ");
        folder.Write("Project/menu.ico", "icon");
        folder.Write("Project/Tools/Run.exe", "MZ");
        folder.Write("Outside.exe", "MZ");
        for (int n = 1; n <= kMenuItems; ++n)
            model.defaultMenuCaptions[static_cast<std::size_t>(n - 1)] = model.Item(n).caption =
                "Menu item " + std::to_string(n);
        model.Item(1).caption = "Programmes";
        for (SectionEntry& entry : model.SectionOf(1).entries)
            entry.path = "\\Tools\\Run.exe";
        autorun.emplace();
        autorun->SetValue("open", "Player.exe");
        autorun->SetValue("icon", "menu.ico");
    }

    std::vector<Finding> Check() const
    {
        return CheckDisc(ProjectFolderName(folder.Base()), model, autorun, Same);
    }

    TempFolder folder;
    ProjectModel model;
    std::optional<AutorunInf> autorun;
};

struct CheckCase {
    const char* name;
    void (*plant)(DiscCheckFixture&);
    std::vector<Finding> expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

void EntryThree(DiscCheckFixture& f, const char* path) { f.model.SectionOf(1).Entry(3).path = path; }

Finding OfEntry(FindingKind kind, int e, const char* path) { return {.kind = kind, .section = 1, .entry = e, .storedPath = path}; }
Finding OfFile(FindingKind kind, const std::string& file) { return {.kind = kind, .file = file}; }

const std::string kDeep = "a/b/c/d/e/f/g";  // with the root, 8 levels: as deep as a disc goes

class Check : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Check, FindsWhatTheDiscCannotDo)
{
    DiscCheckFixture fixture;
    GetParam().plant(fixture);
    EXPECT_EQ(fixture.Check(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Check,
    ::testing::Values(
        CheckCase{"AllOnTheDisc", [](DiscCheckFixture&) {}, {}},
        CheckCase{"MissingFile", [](DiscCheckFixture& f) { EntryThree(f, "\\Tools\\Gone.exe"); },
                  {OfEntry(FindingKind::EntryNotFound, 3, "\\Tools\\Gone.exe")}},
        CheckCase{"FolderInsteadOfFile", [](DiscCheckFixture& f) { EntryThree(f, "\\Tools"); },
                  {OfEntry(FindingKind::EntryNotAFile, 3, "\\Tools")}},
        CheckCase{"WrongCaseIsFoundAsWindowsFindsIt", [](DiscCheckFixture& f) { EntryThree(f, "\\TOOLS\\run.EXE"); }, {}},
        CheckCase{"DotDotLeadsOut", [](DiscCheckFixture& f) { EntryThree(f, "\\..\\Outside.exe"); },
                  {OfEntry(FindingKind::EntryLeadsOut, 3, "\\..\\Outside.exe")}},
        CheckCase{"EmptyPath", [](DiscCheckFixture& f) { EntryThree(f, ""); },
                  {OfEntry(FindingKind::EntryPathEmpty, 3, "")}},
        CheckCase{"EveryEntryOfASectionInUse",
                  [](DiscCheckFixture& f) {
                      EntryThree(f, "");
                      f.model.SectionOf(1).Entry(10).path = "\\gone";
                  },
                  {OfEntry(FindingKind::EntryPathEmpty, 3, ""), OfEntry(FindingKind::EntryNotFound, 10, "\\gone")}},
        CheckCase{"SectionNotInUseIsNotChecked", [](DiscCheckFixture& f) { f.model.SectionOf(2).Entry(1).path = "\\gone"; }, {}},
        CheckCase{"JolietNameOf65Characters",
                  [](DiscCheckFixture& f) {
                      f.folder.Write("Project/Tools/" + std::string(64, 'n'), "fits");
                      f.folder.Write("Project/Tools/" + std::string(65, 'n'), "too long");
                  },
                  {OfFile(FindingKind::NameTooLong, "Tools/" + std::string(65, 'n'))}},
        CheckCase{"FolderDeeperThanEightLevels",
                  [](DiscCheckFixture& f) {
                      f.folder.Write("Project/" + kDeep + "/fits.txt", "");
                      f.folder.Write("Project/" + kDeep + "/h/i/deeper.txt", "");
                  },
                  {OfFile(FindingKind::FolderTooDeep, kDeep + "/h")}},
        CheckCase{"PathLongerThan240Characters",
                  [](DiscCheckFixture& f) {
                      const std::string folder = std::string(60, 'p') + "/" + std::string(60, 'q') + "/" + std::string(60, 'r');
                      f.folder.Write("Project/" + folder + "/" + std::string(56, 's'), "");  // 240 with the root's "/"
                      f.folder.Write("Project/" + folder + "/" + std::string(57, 's') + "/x", "");
                  },
                  {OfFile(FindingKind::PathTooLong, std::string(60, 'p') + "/" + std::string(60, 'q') + "/" +
                                                        std::string(60, 'r') + "/" + std::string(57, 's'))}},
        CheckCase{"TemporaryFileOfASaveCutShort",
                  [](DiscCheckFixture& f) {
                      f.folder.Write("Project/Autorun/.Autorun.auf.k3j4h5g6", "left");
                      f.folder.Write("Project/.notes.txt", "a hidden file of the user's");
                  },
                  {OfFile(FindingKind::TemporaryFileLeft, "Autorun/.Autorun.auf.k3j4h5g6")}},
        CheckCase{"PlayerMissing", [](DiscCheckFixture& f) { f.autorun->SetValue("open", "Gone.exe /menu"); },
                  {{.kind = FindingKind::PlayerNotFound, .storedPath = "Gone.exe"}}},
        CheckCase{"PlayerFoundInQuotesAndAnyCase",
                  [](DiscCheckFixture& f) { f.autorun->SetValue("open", "\"player.EXE\" /menu"); }, {}},
        CheckCase{"NoAutorunInf", [](DiscCheckFixture& f) { f.autorun.reset(); }, {{.kind = FindingKind::NoPlayer}}},
        CheckCase{"AutorunInfWithoutOpen", [](DiscCheckFixture& f) { f.autorun->SetValue("open", ""); },
                  {{.kind = FindingKind::NoPlayer}}},
        CheckCase{"IconMissing", [](DiscCheckFixture& f) { f.autorun->SetValue("icon", "gone.ico,0"); },
                  {{.kind = FindingKind::IconNotFound, .storedPath = "gone.ico"}}},
        CheckCase{"IconInsideTheProgramme", [](DiscCheckFixture& f) { f.autorun->SetValue("icon", "Player.exe,0"); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckDiscFolder, MissingDiscFolderIsTheOneFinding)
{
    TempFolder folder;
    ProjectModel model;
    const std::string disc = ProjectFolderName(folder.Base());
    EXPECT_EQ(CheckDisc(disc, model, std::nullopt, Same),
              (std::vector<Finding>{{.kind = FindingKind::DiscFolderMissing, .file = disc}}));
}

TEST(CheckDiscFolder, StoredPathsAreConvertedBeforeTheyAreLookedFor)
{
    DiscCheckFixture fixture;
    fixture.folder.Write("Project/Tools/Caf\xc3\xa9.exe", "MZ");  // as the file system spells it
    EntryThree(fixture, "\\Tools\\Caf\xe9.exe");                   // as the project stores it
    auto fromLatin1 = [](std::string_view text) {
        std::string utf8;
        for (unsigned char c : text)
            utf8 += c < 0x80 ? std::string(1, static_cast<char>(c))
                             : std::string{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        return utf8;
    };
    EXPECT_EQ(CheckDisc(ProjectFolderName(fixture.folder.Base()), fixture.model, fixture.autorun, fromLatin1),
              std::vector<Finding>{});
}

#ifndef _WIN32
TEST(CheckDiscFolder, NamesWindowsCannotReadAndLinksAreFound)
{
    DiscCheckFixture fixture;
    fixture.folder.Write("Project/what?.txt", "");
    std::filesystem::create_symlink("Tools/Run.exe", fixture.folder.Path() / "Project" / "Start.exe");
    EXPECT_EQ(fixture.Check(), (std::vector<Finding>{{.kind = FindingKind::Link, .file = "Start.exe"},
                                                     {.kind = FindingKind::NameWithForbiddenCharacter, .file = "what?.txt"}}));
}
#endif

// A check stopped from its start walks no folder: the entries are still
// looked up, what lies in the folder is not found and takes no bytes.
TEST(CheckDiscFolder, AStoppedCheckWalksNoFurther)
{
    DiscCheckFixture fixture;
    fixture.folder.Write("Project/what;.txt", "");
    fixture.model.SectionOf(1).Entry(2).path = "\\Tools\\Gone.exe";
    std::uint64_t bytes = 1;
    EXPECT_EQ(CheckDisc(ProjectFolderName(fixture.folder.Base()), fixture.model, fixture.autorun, Same, &bytes,
                        [] { return false; }),
              (std::vector<Finding>{
                  {.kind = FindingKind::EntryNotFound, .section = 1, .entry = 2, .storedPath = "\\Tools\\Gone.exe"}}));
    EXPECT_EQ(bytes, 0u);
}

#ifndef _WIN32
// The walk settles most entries itself; each must come out as its own look-up
// on the disc finds it, on a disc with what makes the look-up think twice.
struct LookUpCase {
    const char* name;
    const char* path;
    std::optional<FindingKind> expected;
};

void PrintTo(const LookUpCase& c, std::ostream* os) { *os << c.name; }

class EntryAsItsLookUp : public ::testing::TestWithParam<LookUpCase> {};

TEST_P(EntryAsItsLookUp, FindsIt)
{
    DiscCheckFixture fixture;
    const auto disc = fixture.folder.Path() / "Project";
    fixture.folder.Write("Project/Twice/A.exe/inside", "");  // a folder first in byte order,
    fixture.folder.Write("Project/Twice/a.exe", "MZ");       // then a file in other letter case
    fixture.folder.Write("Project/Twice/B.exe", "MZ");
    std::filesystem::create_directory_symlink("Tools", disc / "Through");
    std::filesystem::create_symlink("../Outside.exe", disc / "Out.exe");
    ASSERT_EQ(::mkfifo((disc / "Pipe").c_str(), 0600), 0);
    EntryThree(fixture, GetParam().path);

    std::vector<Finding> entries;
    for (const Finding& finding : fixture.Check())
        if (finding.section != 0)
            entries.push_back(finding);
    std::vector<Finding> expected;
    if (GetParam().expected)
        expected.push_back(OfEntry(*GetParam().expected, 3, GetParam().path));
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(FindOnDisc(disc.string(), GetParam().path).outcome == DiscLookup::Found, !GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EntryAsItsLookUp,
    ::testing::Values(LookUpCase{"SpeltAsStored", "\\Tools\\Run.exe", std::nullopt},
                      LookUpCase{"InOtherLetterCase", "\\tools\\RUN.exe", std::nullopt},
                      LookUpCase{"WithDotsAndDoubleSeparators", ".\\Tools\\\\.\\Run.exe", std::nullopt},
                      LookUpCase{"ExactNameBesideOneInOtherCase", "\\Twice\\a.exe", std::nullopt},
                      LookUpCase{"FirstInByteOrderOfTwoInOtherCase", "\\Twice\\a.EXE", FindingKind::EntryNotAFile},
                      LookUpCase{"OneInOtherCaseInAFolderWithTwo", "\\twice\\b.exe", std::nullopt},
                      LookUpCase{"ThroughALinkedFolder", "\\Through\\Run.exe", std::nullopt},
                      LookUpCase{"LinkLeadingOut", "\\Out.exe", FindingKind::EntryLeadsOut},
                      LookUpCase{"DotDot", "\\Tools\\..\\..\\Outside.exe", FindingKind::EntryLeadsOut},
                      LookUpCase{"AFolder", "\\Tools", FindingKind::EntryNotAFile},
                      LookUpCase{"TheDiscItself", "\\", FindingKind::EntryNotAFile},
                      LookUpCase{"AFifo", "\\Pipe", FindingKind::EntryNotAFile},
                      LookUpCase{"BelowAFile", "\\Tools\\Run.exe\\Run.exe", FindingKind::EntryNotFound},
                      LookUpCase{"Missing", "\\Tools\\Gone\\Run.exe", FindingKind::EntryNotFound}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

TEST(CheckDiscFolder, SizeIsCheckedAgainstACdAndADvd)
{
    // Written out, not taken from the program: a wrong figure there must show.
    constexpr std::uint64_t cd = 360000ull * 2048;    // 80 minutes of CD-R
    constexpr std::uint64_t dvd = 2295104ull * 2048;  // a single-layer DVD
    DiscCheckFixture fixture;
    const auto big = fixture.folder.Path() / "Project" / "big.bin";
    fixture.folder.Write("Project/big.bin", "");
    const std::uint64_t others = 3 * 2048;  // the player, the icon and the programme: a block each
    std::filesystem::resize_file(big, cd - others);  // sparse: no disc space taken
    EXPECT_EQ(fixture.Check(), std::vector<Finding>{});
    std::filesystem::resize_file(big, cd - others + 1);
    EXPECT_EQ(fixture.Check(), (std::vector<Finding>{{.kind = FindingKind::LargerThanCd, .size = cd + 2048}}));
    std::filesystem::resize_file(big, dvd - others);
    EXPECT_EQ(fixture.Check(), (std::vector<Finding>{{.kind = FindingKind::LargerThanCd, .size = dvd}}));
    std::filesystem::resize_file(big, dvd - others + 1);
    EXPECT_EQ(fixture.Check(), (std::vector<Finding>{{.kind = FindingKind::LargerThanDvd, .size = dvd + 2048}}));
}

#ifndef _WIN32
// Each character Joliet cannot hold in a name, on its own; the others pass.
class ForbiddenCharacter : public ::testing::TestWithParam<char> {};

TEST_P(ForbiddenCharacter, InANameIsFound)
{
    DiscCheckFixture fixture;
    const std::string name = std::string("a") + GetParam() + "b.txt";
    fixture.folder.Write("Project/Tools/" + name, "");
    fixture.folder.Write("Project/Tools/a-b_c!d,e=f+g[h]i'j.txt", "");
    EXPECT_EQ(fixture.Check(), (std::vector<Finding>{{.kind = FindingKind::NameWithForbiddenCharacter, .file = "Tools/" + name}}));
}

INSTANTIATE_TEST_SUITE_P(Joliet, ForbiddenCharacter, ::testing::Values('*', ':', ';', '?', '\\'),
                         [](const auto& info) { return "Character" + std::to_string(static_cast<int>(info.param)); });
#endif

TEST(DiscLabel, IsAutorunsLabelElseTheFirstCaptionInUse)
{
    DiscCheckFixture fixture;
    fixture.model.Item(3).caption = "Games";
    EXPECT_EQ(DiscLabel(fixture.model, fixture.autorun), "Programmes");
    fixture.model.Item(1).caption = fixture.model.DefaultMenuCaption(1);
    EXPECT_EQ(DiscLabel(fixture.model, fixture.autorun), "Games");
    fixture.autorun->SetValue("label", "My Disc");
    EXPECT_EQ(DiscLabel(fixture.model, fixture.autorun), "My Disc");
    EXPECT_EQ(DiscLabel(fixture.model, std::nullopt), "Games");
}

TEST(JolietLength, CountsUtf16Characters)
{
    EXPECT_EQ(JolietLength("run.exe"), 7u);
#ifndef _WIN32
    EXPECT_EQ(JolietLength("Caf\xc3\xa9"), 4u);
    EXPECT_EQ(JolietLength("\xf0\x9f\x8e\xb5"), 2u);  // beyond the 16-bit plane: two units
#endif
}

}  // namespace
