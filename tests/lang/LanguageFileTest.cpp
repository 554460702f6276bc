#include <gtest/gtest.h>

#include <string>

#include "Composition.h"
#include "FileNames.h"
#include "LanguageFile.h"
#include "LineReader.h"
#include "TempFolder.h"

namespace {

// A table whose every entry says which it was, so kept entries show.
LanguageTable Previous()
{
    LanguageTable table;
    for (int n = 1; n <= kLanguageLines; ++n)
        table.entries[static_cast<std::size_t>(n - 1)] = "old" + std::to_string(n);
    return table;
}

std::string Lines(int count, const char* end = "\r\n")
{
    std::string bytes;
    for (int n = 1; n <= count; ++n)
        bytes += "line" + std::to_string(n) + end;
    return bytes;
}

TEST(ReadLanguageFile, AFullFileFillsTheTableAndLaterLinesAreIgnored)
{
    TempFolder folder;
    LanguageTable table = Previous();
    ASSERT_TRUE(ReadLanguageFile(table, folder.Write("l.lng", Lines(kLanguageLines + 10))));
    for (int n = 1; n <= kLanguageLines; ++n)
        EXPECT_EQ(table.LanguageText(n), "line" + std::to_string(n));
}

// The shipped files have every line; English gives the built-in texts.
TEST(ShippedLanguageFiles, HoldEveryLine)
{
    for (const char* name : {"English", "German", "Ukrainian"}) {
        LanguageTable table = Previous();
        ASSERT_TRUE(ReadLanguageFile(table, std::string(VARNADEL_SHIPPED_LANGUAGES) + "/" + name + ".lng")) << name;
        for (int n = 1; n <= kLanguageLines; ++n)
            EXPECT_NE(table.LanguageText(n), "old" + std::to_string(n)) << name << " line " << n;
        for (int n = kFirstLanguageLines + 1; n <= kLanguageLines; ++n) {
            EXPECT_NE(table.LanguageText(n), "") << name << " line " << n;
            if (std::string(name) == "English") {
                EXPECT_EQ(table.LanguageText(n), LanguageTable().LanguageText(n)) << "line " << n;
            }
        }
    }
}

TEST(ReadLanguageFile, ShortFileEmptiesTheNextEntryAndKeepsTheRest)
{
    TempFolder folder;
    LanguageTable table = Previous();
    ASSERT_TRUE(ReadLanguageFile(table, folder.Write("l.lng", Lines(3, "\n"))));
    EXPECT_EQ(table.LanguageText(3), "line3");
    EXPECT_EQ(table.LanguageText(4), "");
    EXPECT_EQ(table.LanguageText(5), "old5");
    EXPECT_EQ(table.LanguageText(30), "old30");
}

TEST(ReadLanguageFile, LastLineWithoutBreakIsReadWhole)
{
    TempFolder folder;
    LanguageTable table = Previous();
    std::string bytes = Lines(30);
    bytes.resize(bytes.size() - 2);
    ASSERT_TRUE(ReadLanguageFile(table, folder.Write("l.lng", bytes)));
    EXPECT_EQ(table.LanguageText(30), "line30");
}

// Lines 31 on came after the first 30: a file that ends before one of them
// keeps its text, where a missing one of the first 30 is emptied.
struct LaterLinesCase {
    const char* name;
    std::string bytes;
    const char* entry30;
    const char* entry31;
    const char* entry32;
    std::string entryLast;
};

void PrintTo(const LaterLinesCase& c, std::ostream* os) { *os << c.name; }

const std::string kOldLast = "old" + std::to_string(kLanguageLines);

class LaterLines : public ::testing::TestWithParam<LaterLinesCase> {};

TEST_P(LaterLines, AreTakenOnlyWhereTheFileHasThem)
{
    const LaterLinesCase& c = GetParam();
    TempFolder folder;
    LanguageTable table = Previous();
    ASSERT_TRUE(ReadLanguageFile(table, folder.Write("l.lng", c.bytes)));
    EXPECT_EQ(table.LanguageText(30), c.entry30);
    EXPECT_EQ(table.LanguageText(31), c.entry31);
    EXPECT_EQ(table.LanguageText(32), c.entry32);
    EXPECT_EQ(table.LanguageText(kLanguageLines), c.entryLast);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaterLines,
    ::testing::Values(LaterLinesCase{"ThirtyLines", Lines(30), "line30", "old31", "old32", kOldLast},
                      LaterLinesCase{"ThirtyLinesTheLastWithoutBreak", Lines(30).substr(0, Lines(30).size() - 2),
                                     "line30", "old31", "old32", kOldLast},
                      LaterLinesCase{"ThirtyOneLines", Lines(31), "line30", "line31", "old32", kOldLast},
                      LaterLinesCase{"Line31WithoutBreak", Lines(30) + "last", "line30", "last", "old32", kOldLast},
                      LaterLinesCase{"EmptyLine31", Lines(30) + "\r\n", "line30", "", "old32", kOldLast},
                      LaterLinesCase{"ThirtyTwoLines", Lines(32), "line30", "line31", "line32", kOldLast},
                      LaterLinesCase{"AllButTheLast", Lines(kLanguageLines - 1), "line30", "line31", "line32",
                                     kOldLast},
                      LaterLinesCase{"EveryLine", Lines(kLanguageLines), "line30", "line31", "line32",
                                     "line" + std::to_string(kLanguageLines)},
                      LaterLinesCase{"ShortFileEmptiesTheNextOfTheFirstLines", Lines(29), "", "old31", "old32",
                                     kOldLast}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageTable, StartsEmptyButForTheLaterLinesInEnglish)
{
    const LanguageTable table;
    for (int n = 1; n <= kFirstLanguageLines; ++n)
        EXPECT_EQ(table.LanguageText(n), "") << "entry " << n;
    EXPECT_EQ(table.LanguageText(31), "&Try the menu");
    EXPECT_EQ(table.LanguageText(32), "This programme is not on the disc:");
    EXPECT_EQ(table.LanguageText(33), "Make the disc");
    EXPECT_EQ(table.LanguageText(60), "The disc folder does not exist:");
    EXPECT_TRUE(table.LanguageText(61).starts_with("This build makes no image.")) << table.LanguageText(61);
    EXPECT_EQ(table.LanguageText(62), "This file was left by a save that was cut short; delete it before the image is made:");
    EXPECT_EQ(table.LanguageText(71), "&Put Varnadel's player on the disc");
}

TEST(ReadLanguageFile, UnopenableFileChangesNothing)
{
    TempFolder folder;
    LanguageTable table = Previous();
    EXPECT_FALSE(ReadLanguageFile(table, folder.Base() + "/missing.lng"));
    EXPECT_FALSE(ReadLanguageFile(table, folder.Base()));
    EXPECT_FALSE(ReadLanguageFile(table, ""));
    EXPECT_EQ(table.entries, Previous().entries);
}

// Which language LoadRememberedLanguage ends up with, by the program settings file.
struct RememberCase {
    const char* name;
    const char* settings;  // nullptr: no program settings file
    bool withEnglish;
    const char* expectedEntry1;
};

void PrintTo(const RememberCase& c, std::ostream* os) { *os << c.name; }

class RememberedLanguage : public ::testing::TestWithParam<RememberCase> {};

TEST_P(RememberedLanguage, ChoosesTheFileByTheRule)
{
    const RememberCase& c = GetParam();
    TempFolder folder;
    const std::string chosen = folder.Write("Elsewhere/Chosen.lng", "Chosen\r\n");
    if (c.withEnglish)
        folder.Write("Languages/English.lng", "English\r\n");
    if (c.settings) {
        std::string content = c.settings;
        if (const auto at = content.find("CHOSEN"); at != std::string::npos)
            content.replace(at, 6, chosen);
        folder.Write("Settings.auf", content);
    }
    LanguageTable table = Previous();
    LoadRememberedLanguage(table, folder.Base());
    EXPECT_EQ(table.LanguageText(1), c.expectedEntry1);
    EXPECT_EQ(folder.Exists("Settings.auf"), c.settings != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RememberedLanguage,
    ::testing::Values(RememberCase{"NoSettingsFile", nullptr, true, "English"},
                      RememberCase{"NamedFile", "CHOSEN", true, "Chosen"},
                      RememberCase{"NamedFromTheBaseFolder", "Elsewhere/Chosen.lng", true, "Chosen"},
                      RememberCase{"OnlyTheFirstLineCounts", "CHOSEN\r\nmore\r\nlines", true, "Chosen"},
                      RememberCase{"EmptyFirstLine", "\r\nCHOSEN", true, "English"},
                      RememberCase{"DeletedFile", "/no/such/file.lng", true, "English"},
                      RememberCase{"NamesAFolder", "/", true, "English"},
                      RememberCase{"NoEnglishEither", nullptr, false, "old1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RememberedLanguage, PathIsReadToItsFirst255Bytes)
{
    TempFolder folder;
    folder.Write("Languages/English.lng", "English\r\n");
    // A language file whose full name is 255 bytes; the settings file names it and 45 bytes more.
    const std::string fixed = folder.Base() + "/" + "/x.lng";
    ASSERT_LT(fixed.size(), 255u);
    const std::string chosen = folder.Write(std::string(255 - fixed.size(), 'd') + "/x.lng", "Chosen\r\n");
    ASSERT_EQ(chosen.size(), 255u);
    folder.Write("Settings.auf", chosen + std::string(45, 'e') + "\r\n");
    LanguageTable table = Previous();
    LoadRememberedLanguage(table, folder.Base());
    EXPECT_EQ(table.LanguageText(1), "Chosen");
}

TEST(SaveLanguageChoice, WritesThePathAloneWithoutLineEnd)
{
    TempFolder folder;
    folder.Write("Settings.auf", "a much longer previous content\r\n");
    EXPECT_TRUE(SaveLanguageChoice(folder.Base(), "/x/German.lng"));
    EXPECT_EQ(folder.Read("Settings.auf"), "/x/German.lng");
}

// A start reads the path back by the reading rule: the refusal must match
// exactly the paths that would not come back whole, and so name another file.
struct PathCase {
    const char* name;
    std::string path;
    bool remembered;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class RememberingAPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(RememberingAPath, IsRefusedExactlyWhenItWouldNotComeBackWhole)
{
    const PathCase& c = GetParam();
    TempFolder folder;
    ASSERT_TRUE(SaveLanguageChoice(folder.Base(), c.path));
    std::string back;
    LineReader::Open(ProgramSettingsFileName(folder.Base()))->Read(back, kTextLimit);
    EXPECT_EQ(back == c.path, c.remembered);
    const auto refusal = LanguageChoiceRefusal(c.path);
    EXPECT_EQ(!refusal, c.remembered) << refusal.value_or("");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RememberingAPath,
    ::testing::Values(PathCase{"FitsExactly", "/" + std::string(250, 'l') + ".lng", true},
                      PathCase{"OneByteTooLong", "/" + std::string(251, 'l') + ".lng", false},
                      PathCase{"LineFeed", "/l/a\nb.lng", false},
                      PathCase{"CrLf", "/l/a\r\nb.lng", false},
                      PathCase{"EndOfFileByte", "/l/a\x1a" "b.lng", false},
                      PathCase{"LoneCarriageReturns", "/l/a\rb.lng\r", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveLanguageChoice, ReportsAFileThatCannotBeWritten)
{
    TempFolder folder;
    const WriteResult saved = SaveLanguageChoice(folder.Base() + "/missing-folder", "/x/German.lng");
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.Failure().file, ProgramSettingsFileName(folder.Base() + "/missing-folder"));
    EXPECT_FALSE(saved.Failure().reason.empty());
}

TEST(Composition, CaptionsAndDefaultNames)
{
    LanguageTable table;
    table.entries[4] = "Section Editor";
    table.entries[5] = "Menu Editor";
    table.entries[6] = "Knopf";
    table.entries[8] = "Description";
    EXPECT_EQ(MenuEditorCaption(table), "Varnadel 1.6 [Menu Editor]");
    EXPECT_EQ(SectionEditorCaption(table), "Varnadel 1.6  [Section Editor]");
    EXPECT_EQ(DescriptionLabel(table), "Description:");
    EXPECT_EQ(DefaultMenuCaption(table, 10, LeadBytes{}), "Knopf 10");
    EXPECT_EQ(DefaultEntryName(table, 1, LeadBytes{}), " 1");
    EXPECT_EQ(MenuEditorCaption(LanguageTable{}), "Varnadel 1.6 []");
    EXPECT_EQ(MenuPreviewCaption(LanguageTable{}), "Varnadel 1.6 [Try the menu]");
}

TEST(Composition, ShortcutMarksGoAndADoubledOneStays)
{
    EXPECT_EQ(WithoutShortcutMark("&Try the menu"), "Try the menu");
    EXPECT_EQ(WithoutShortcutMark("Men\xFC &testen"), "Men\xFC testen");
    EXPECT_EQ(WithoutShortcutMark("Save && &quit"), "Save & quit");
    EXPECT_EQ(WithoutShortcutMark("trailing&"), "trailing");
    EXPECT_EQ(WithoutShortcutMark(""), "");
}

}  // namespace
