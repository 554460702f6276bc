#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "DiscTexts.h"
#include "FileNameText.h"
#include "LanguageFile.h"

namespace {

// One finding of the check and what the disc window and the command say of
// it in English. The entries' findings are left out: they say where by the
// section and the entry, which the window's own tests show.
struct FindingCase {
    const char* name;
    Finding finding;
    const char16_t* text;
};

void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.name; }

// A name below the disc folder in the file system's bytes, as the check gives it.
std::string OnDisc(const char16_t* name)
{
    return FileNameBytes(QString::fromUtf16(name));
}

class FindingTexts : public ::testing::TestWithParam<FindingCase> {};

TEST_P(FindingTexts, SayWhatIsWrongAndWhere)
{
    const FindingCase& c = GetParam();
    const LanguageTable english;
    const ProjectModel model;
    EXPECT_EQ(FindingText(c.finding, model, english, AnsiCodePage("windows-1252")).toStdU16String(), c.text);
}

// The sizes in MB of 1,000,000 bytes, as a DVD's 4.7 GB counts: a CD holds
// 360,000 blocks of 2,048 bytes, a DVD 2,295,104.
INSTANTIATE_TEST_SUITE_P(
    EachKind, FindingTexts,
    ::testing::Values(
        FindingCase{"DiscFolderMissing", {FindingKind::DiscFolderMissing, 0, 0, "", OnDisc(u"/home/user/Project")},
                    u"The disc folder does not exist: /home/user/Project"},
        FindingCase{"NoPlayer", {FindingKind::NoPlayer}, u"autorun.inf names no player program."},
        FindingCase{"PlayerNotFound", {FindingKind::PlayerNotFound, 0, 0, "Start\\Men\xfc.exe"},
                    u"The player program is not on the disc: Start\\Menü.exe"},
        FindingCase{"IconNotFound", {FindingKind::IconNotFound, 0, 0, "menu.ico"}, u"The icon is not on the disc: menu.ico"},
        FindingCase{"NameTooLong", {FindingKind::NameTooLong, 0, 0, "", OnDisc(u"Tools/Café")},
                    u"This name is longer than 64 characters: \\Tools\\Café"},
        FindingCase{"FolderTooDeep", {FindingKind::FolderTooDeep, 0, 0, "", "A/B/C/D/E/F/G/H"},
                    u"This folder lies deeper than 8 levels: \\A\\B\\C\\D\\E\\F\\G\\H"},
        FindingCase{"PathTooLong", {FindingKind::PathTooLong, 0, 0, "", "Long/Path.txt"},
                    u"This path is longer than 240 characters: \\Long\\Path.txt"},
        FindingCase{"NameWithForbiddenCharacter", {FindingKind::NameWithForbiddenCharacter, 0, 0, "", "Tools/a;b.txt"},
                    u"This name holds a character that a disc cannot hold (* : ; ? \\): \\Tools\\a;b.txt"},
        FindingCase{"Link", {FindingKind::Link, 0, 0, "", "Tools/Shortcut"},
                    u"This link is not on the disc for Windows: \\Tools\\Shortcut"},
        FindingCase{"TemporaryFileLeft", {FindingKind::TemporaryFileLeft, 0, 0, "", "Autorun/.Autorun.auf.save"},
                    u"This file was left by a save that was cut short; delete it before the image is made: \\Autorun\\.Autorun.auf.save"},
        FindingCase{"LargerThanCd", {FindingKind::LargerThanCd, 0, 0, "", "", 737280001},
                    u"The files do not fit on a CD (700 MB): 737.3 MB"},
        FindingCase{"LargerThanDvd", {FindingKind::LargerThanDvd, 0, 0, "", "", 4700372993},
                    u"The files do not fit on a DVD (4.7 GB): 4700.4 MB"}),
    [](const auto& info) { return std::string(info.param.name); });

// Against a CD of 360,000 and a DVD of 2,295,104 blocks of 2,048 bytes, written out here.
TEST(SpaceText, SaysWhatTheFilesTakeOfACdAndADvd)
{
    const LanguageTable english;
    const AnsiCodePage codePage("windows-1252");
    EXPECT_EQ(SpaceText(0, english, codePage), "On the disc: 0.0 MB: 0 % of a CD, 0 % of a DVD");
    EXPECT_EQ(SpaceText(73728000, english, codePage), "On the disc: 73.7 MB: 10 % of a CD, 2 % of a DVD");
    EXPECT_EQ(SpaceText(737280000ull * 2, english, codePage), "On the disc: 1474.6 MB: 200 % of a CD, 31 % of a DVD");
}

// Why an image was not made: the files of the disc named as the check names
// them, the image file and the disc folder as given, the system's reason as it says it.
struct FailureCase {
    const char* name;
    ImageOutcome outcome;
    const char16_t* text;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

ImageOutcome Failed(ImageProblem problem, std::string file, std::string reason = {},
                    FindingKind refusedAs = FindingKind::NotAFileOrFolder)
{
    return {ImageResult::Failed, problem, std::move(file), std::move(reason), refusedAs};
}

const FailureCase kFailures[] = {
    {"DiscFolderMissing", Failed(ImageProblem::DiscFolderMissing, "/home/user/Project"),
     u"The image cannot be made: The disc folder does not exist: /home/user/Project"},
    {"InsideDiscFolder", Failed(ImageProblem::InsideDiscFolder, "/home/user/Project/disc.iso"),
     u"The image cannot be made: The image file would lie inside the disc folder: /home/user/Project/disc.iso"},
    {"Refused", Failed(ImageProblem::Refused, "Tools/pipe", {}, FindingKind::NotAFileOrFolder),
     u"The image cannot be made: This is no file or folder (a FIFO, a device or a socket); a disc cannot hold it: \\Tools\\pipe"},
    {"Library", Failed(ImageProblem::Library, {}, "Error on file source"),
     u"The image cannot be made: Error on file source"},
    {"NotCreated", Failed(ImageProblem::NotCreated, "/media/disc.iso", "Permission denied"),
     u"The image cannot be made: The image file cannot be created: /media/disc.iso: Permission denied"},
    {"NotWritten", Failed(ImageProblem::NotWritten, "/media/disc.iso", "File too large"),
     u"The image cannot be made: The image file cannot be written: /media/disc.iso: File too large"},
    {"CameOutShort", Failed(ImageProblem::CameOutShort, {}),
     u"The image cannot be made: The image came out shorter than libisofs announced."},
    {"NotVerifiable", Failed(ImageProblem::NotVerifiable, "Zz/big.bin"),
     u"The image cannot be made: This file cannot be compared in the image: \\Zz\\big.bin"},
    {"GoneFromDisc", Failed(ImageProblem::GoneFromDisc, "Zz/big.bin"),
     u"The image cannot be made: This file is gone from the disc folder: \\Zz\\big.bin"},
    {"ChangedWhileMade", Failed(ImageProblem::ChangedWhileMade, "Zz/big.bin"),
     u"The image cannot be made: This file changed while the image was made: \\Zz\\big.bin"},
    {"NotReadAgain", Failed(ImageProblem::NotReadAgain, "Zz/big.bin", "Input/output error"),
     u"The image cannot be made: This file cannot be read again to compare it: \\Zz\\big.bin: Input/output error"},
    {"DiffersInImage", Failed(ImageProblem::DiffersInImage, "Zz/big.bin"),
     u"The image cannot be made: This file differs in the image from the disc folder: \\Zz\\big.bin"},
};

class ImageFailureTexts : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ImageFailureTexts, SayWhyInEnglish)
{
    const FailureCase& c = GetParam();
    EXPECT_EQ(ImageFailureText(c.outcome, LanguageTable(), AnsiCodePage("windows-1252")).toStdU16String(), c.text);
}

// In German nothing of the English text is left but the system's own words
// and the names: the reasons are no longer composed in English.
TEST_P(ImageFailureTexts, SayWhyInTheLanguageInUse)
{
    const FailureCase& c = GetParam();
    LanguageTable german;
    ASSERT_TRUE(ReadLanguageFile(german, VARNADEL_SHIPPED_LANGUAGES "/German.lng"));
    const QString text = ImageFailureText(c.outcome, german, AnsiCodePage("windows-1252"));
    const QString english = QString::fromStdU16String(c.text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Das Abbild kann nicht erstellt werden: "))) << text.toStdString();
    const QString said = english.section(QStringLiteral(": "), 1, 1);
    if (c.outcome.problem != ImageProblem::Library) {
        EXPECT_FALSE(text.contains(said)) << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QString::fromStdString(c.outcome.reason))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachProblem, ImageFailureTexts, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
