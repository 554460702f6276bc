#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "DiscImage.h"
#include "FileNames.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What a command printed on its standard output; its exit status in status.
std::string Output(const std::string& command, int& status)
{
    std::string out;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer;
    while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), got);
    status = ::pclose(pipe);
    return out;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The names below a folder, "/" between them, and whether each is a file.
std::set<std::string> FilesBelow(const fs::path& folder)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

class DiscImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("Project/Autorun/Autorun.auf", "Programmes\r\n");
        folder.Write("Project/Player.exe", std::string("MZ\0\x90\xff", 5));
        folder.Write("Project/Tools/Run.exe", std::string(100000, '\x5a') + "end");
        folder.Write("Project/Caf\xc3\xa9 Menu.txt", "accents");
        folder.Write("Project/Empty/.keep", "");
        // A time of its own, which the disc must keep.
        const std::string dated = (folder.Path() / "Project/Tools/Run.exe").string();
        const struct timespec times[2] = {{1577934245, 0}, {1577934245, 0}};
        ::utimensat(AT_FDCWD, dated.c_str(), times, 0);
    }

    std::string Disc() const { return ProjectFolderName(folder.Base()); }
    fs::path Image() const { return folder.Path() / "out" / "disc.iso"; }

    TempFolder folder;
};

TEST_F(DiscImage, XorrisoReadsBackEveryFileByteForByteWithTheLabelAndTimes)
{
    fs::create_directory(folder.Path() / "out");
    std::uint64_t lastWritten = 0, lastTotal = 0;
    const ImageOutcome outcome = MakeDiscImage(Disc(), Image().string(), "My Disc", [&](std::uint64_t written, std::uint64_t total) {
        EXPECT_GE(written, lastWritten);
        lastWritten = written;
        lastTotal = total;
        return true;
    });
    ASSERT_EQ(outcome.result, ImageResult::Made) << outcome.reason;
    EXPECT_EQ(lastWritten, lastTotal);
    EXPECT_EQ(fs::file_size(Image()), lastTotal);
    EXPECT_EQ(FilesBelow(folder.Path() / "out"), std::set<std::string>{"disc.iso"});  // no temporary file left

    int status = -1;
    const std::string found = Output("xorriso -indev " + Quoted(Image()) + " -find / -type f", status);
    ASSERT_EQ(status, 0);
    for (const char* name : {"'/Player.exe'", "'/Tools/Run.exe'", "'/Autorun/Autorun.auf'", "'/Caf\xc3\xa9 Menu.txt'"})
        EXPECT_NE(found.find(name), std::string::npos) << name << " not in\n" << found;

    const fs::path extracted = folder.Path() / "extracted";
    Output("osirrox -indev " + Quoted(Image()) + " -extract / " + Quoted(extracted), status);
    ASSERT_EQ(status, 0);
    const fs::path disc = folder.Path() / "Project";
    EXPECT_EQ(FilesBelow(extracted), FilesBelow(disc));
    for (const std::string& file : FilesBelow(disc))
        EXPECT_EQ(Bytes(extracted / file), Bytes(disc / file)) << file;
    struct stat info {};
    ASSERT_EQ(::stat((extracted / "Tools/Run.exe").c_str(), &info), 0);
    EXPECT_EQ(info.st_mtime, 1577934245);

    // Windows reads the Joliet tree: the names as on disk, not the ISO 9660 ones.
    const std::string joliet = Output("osirrox -rockridge off -joliet on -indev " + Quoted(Image()) + " -find / -type f", status);
    EXPECT_NE(joliet.find("'/Tools/Run.exe'"), std::string::npos) << joliet;
    EXPECT_NE(joliet.find("'/Caf\xc3\xa9 Menu.txt'"), std::string::npos) << joliet;

    // ISO 9660 holds the label in its upper-case letters, Joliet as given.
    const std::string info9660 = Output("xorriso -indev " + Quoted(Image()) + " -pvd_info", status);
    EXPECT_NE(info9660.find("Volume Id    : MY_DISC"), std::string::npos) << info9660;
    const std::string image = Bytes(Image());
    const std::string jolietLabel = image.substr(17 * 2048 + 40, 14);
    EXPECT_EQ(jolietLabel, std::string("\0M\0y\0 \0D\0i\0s\0c", 14));
}

// What the image cannot hold as it is in the disc folder is refused, named,
// rather than left off: no image, and the one there before kept.
struct Refusal {
    const char* name;
    void (*plant)(TempFolder&);
    FindingKind refusedAs;
    const char* named;  // below the disc folder
};

class RefusedDisc : public DiscImage, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedDisc, LeavesNoImageAndNamesTheFile)
{
    GetParam().plant(folder);
    folder.Write("out/disc.iso", "old image");
    const ImageOutcome outcome = MakeDiscImage(Disc(), Image().string(), "My Disc", {});
    EXPECT_EQ(outcome.result, ImageResult::Failed);
    EXPECT_EQ(outcome.problem, ImageProblem::Refused);
    EXPECT_EQ(outcome.refusedAs, GetParam().refusedAs);
    EXPECT_EQ(outcome.file, GetParam().named);
    EXPECT_TRUE(Bytes(Image()) == "old image") << "the old image was replaced";
    EXPECT_EQ(FilesBelow(folder.Path() / "out"), std::set<std::string>{"disc.iso"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedDisc,
    ::testing::Values(
        Refusal{"TemporaryFileOfASave", [](TempFolder& f) { f.Write("Project/Autorun/.Autorun.auf.k3j4h5g6", "Program"); },
                FindingKind::TemporaryFileLeft, "Autorun/.Autorun.auf.k3j4h5g6"},
        Refusal{"Fifo", [](TempFolder& f) { ::mkfifo((f.Path() / "Project/Tools/pipe").c_str(), 0644); },
                FindingKind::NotAFileOrFolder, "Tools/pipe"},
        Refusal{"NamesThatDifferInCaseAlone", [](TempFolder& f) { f.Write("Project/tools/other.txt", "x"); },
                FindingKind::SameNameInOtherCase, "tools"},
        Refusal{"TooDeep", [](TempFolder& f) { f.Write("Project/1/2/3/4/5/6/7/8/deep.txt", "x"); },
                FindingKind::FolderTooDeep, "1/2/3/4/5/6/7/8"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that changes while the image is made fails the image: what went in
// no longer is the disc folder. Once the first bytes are out, libisofs has not
// read the file yet; near the end it has, so that the image holds bytes the
// file no longer has, as after a read error, which only the verification sees.
struct Change {
    const char* name;
    void (*change)(const fs::path& file);
    bool nearTheEnd = false;
};

class ChangedDisc : public DiscImage, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangedDisc, FailsTheImageNamingTheFile)
{
    // Last in the order of writing and larger than what libisofs reads ahead.
    const fs::path big = folder.Path() / "Project/Zz/big.bin";
    folder.Write("Project/Zz/big.bin", std::string(32 << 20, '\x7e'));
    folder.Write("out/disc.iso", "old image");
    bool changed = false;
    const ImageOutcome outcome = MakeDiscImage(Disc(), Image().string(), "My Disc", [&](std::uint64_t written, std::uint64_t total) {
        // (0, 0) while the folder is read: the change comes once the writing has begun.
        const bool now = total > 0 && (GetParam().nearTheEnd ? written + (1 << 20) >= total : true);
        if (now && !std::exchange(changed, true))
            GetParam().change(big);
        return true;
    });
    EXPECT_TRUE(changed);
    EXPECT_EQ(outcome.result, ImageResult::Failed);
    // Named by the verification, or in libisofs' own words when it saw the change.
    EXPECT_TRUE(outcome.file == "Zz/big.bin" || (outcome.problem == ImageProblem::Library && outcome.reason.find("big.bin") != std::string::npos))
        << outcome.file << " " << outcome.reason;
    EXPECT_TRUE(Bytes(Image()) == "old image") << "the old image was replaced";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangedDisc,
    ::testing::Values(Change{"Shrinks", [](const fs::path& file) { fs::resize_file(file, 1000); }},
                      Change{"SameSizeNewTime",
                             [](const fs::path& file) {
                                 const struct timespec times[2] = {{1577934245, 0}, {1577934245, 0}};
                                 ::utimensat(AT_FDCWD, file.c_str(), times, 0);
                             }},
                      Change{"SameSizeAndTimeOtherBytesOnceRead",
                             [](const fs::path& file) {
                                 struct stat before {};
                                 ::stat(file.c_str(), &before);
                                 {
                                     std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
                                     out.seekp(20 << 20);
                                     out.write("changed", 7);
                                 }
                                 const struct timespec times[2] = {before.st_atim, before.st_mtim};
                                 ::utimensat(AT_FDCWD, file.c_str(), times, 0);
                             },
                             true}),
    [](const auto& info) { return std::string(info.param.name); });

// As every file the program writes: a link named as the image is kept and
// the file behind it replaced; a read-only image is refused and left as it was.
TEST_F(DiscImage, KeepsALinkAndRefusesAReadOnlyImage)
{
    folder.Write("out/real.iso", "old image");
    fs::create_symlink("real.iso", folder.Path() / "out/link.iso");
    const ImageOutcome linked = MakeDiscImage(Disc(), (folder.Path() / "out/link.iso").string(), "L", {});
    ASSERT_EQ(linked.result, ImageResult::Made) << linked.reason;
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "out/link.iso"));
    EXPECT_GT(fs::file_size(folder.Path() / "out/real.iso"), 16u * 2048);

    folder.Write("out/locked.iso", "old image");
    fs::permissions(folder.Path() / "out/locked.iso", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const ImageOutcome locked = MakeDiscImage(Disc(), (folder.Path() / "out/locked.iso").string(), "L", {});
    EXPECT_EQ(locked.result, ImageResult::Failed);
    EXPECT_EQ(locked.problem, ImageProblem::NotCreated);
    EXPECT_NE(locked.reason.find("read-only"), std::string::npos) << locked.reason;
    EXPECT_EQ(folder.Read("out/locked.iso"), "old image");
    EXPECT_EQ(FilesBelow(folder.Path() / "out"), (std::set<std::string>{"locked.iso", "real.iso"}));  // no temporary file
}

TEST_F(DiscImage, CancelledLeavesNoFileAndAnExistingOneAsItWas)
{
    folder.Write("Project/big.bin", std::string(4 << 20, 'b'));
    fs::create_directory(folder.Path() / "out");
    int calls = 0;
    auto cancelSoon = [&](std::uint64_t, std::uint64_t) { return ++calls < 3; };
    EXPECT_EQ(MakeDiscImage(Disc(), Image().string(), "L", cancelSoon).result, ImageResult::Cancelled);
    EXPECT_TRUE(fs::is_empty(folder.Path() / "out"));

    folder.Write("out/disc.iso", "old image");
    calls = 0;
    EXPECT_EQ(MakeDiscImage(Disc(), Image().string(), "L", cancelSoon).result, ImageResult::Cancelled);
    EXPECT_EQ(FilesBelow(folder.Path() / "out"), std::set<std::string>{"disc.iso"});
    EXPECT_EQ(folder.Read("out/disc.iso"), "old image");
}

// A write that fails half way (here the file size limit) leaves no temporary
// file behind and the old image as it was.
TEST_F(DiscImage, FailedWriteLeavesNoFileAndAnExistingOneAsItWas)
{
    folder.Write("Project/big.bin", std::string(4 << 20, 'b'));
    folder.Write("out/disc.iso", "old image");
    rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 1 << 20;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const ImageOutcome outcome = MakeDiscImage(Disc(), Image().string(), "L", nullptr);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(outcome.result, ImageResult::Failed);
    EXPECT_EQ(outcome.problem, ImageProblem::NotWritten);
    EXPECT_EQ(outcome.reason, std::strerror(EFBIG));
    EXPECT_EQ(FilesBelow(folder.Path() / "out"), std::set<std::string>{"disc.iso"});
    EXPECT_EQ(folder.Read("out/disc.iso"), "old image");
}

TEST_F(DiscImage, RefusesAFileInsideTheDiscFolderOrInAMissingFolder)
{
    const ImageOutcome inside = MakeDiscImage(Disc(), (folder.Path() / "Project/Tools/disc.iso").string(), "L", nullptr);
    EXPECT_EQ(inside.result, ImageResult::Failed);
    EXPECT_EQ(inside.problem, ImageProblem::InsideDiscFolder);
    EXPECT_FALSE(folder.Exists("Project/Tools/disc.iso"));

    const ImageOutcome missing = MakeDiscImage(Disc(), (folder.Path() / "nowhere/disc.iso").string(), "L", nullptr);
    EXPECT_EQ(missing.result, ImageResult::Failed);
    EXPECT_FALSE(missing.reason.empty());

    const ImageOutcome noDisc = MakeDiscImage(Disc() + "-gone", (folder.Path() / "disc.iso").string(), "L", nullptr);
    EXPECT_EQ(noDisc.result, ImageResult::Failed);
    EXPECT_FALSE(folder.Exists("disc.iso"));
}

// The recording time of the directory record that names a file, as seconds
// since 1970; -1 when no record has that name. Read from the image's bytes:
// a reader that looks at Rock Ridge would find the file's time either way.
long long RecordTime(const std::string& image, const std::string& name)
{
    for (std::size_t at = image.find(name); at != std::string::npos; at = image.find(name, at + 1)) {
        if (at < 33 || static_cast<unsigned char>(image[at - 1]) != name.size())
            continue;
        const auto* record = reinterpret_cast<const unsigned char*>(image.data() + at - 33);
        struct tm when {};
        when.tm_year = record[18];
        when.tm_mon = record[19] - 1;
        when.tm_mday = record[20];
        when.tm_hour = record[21];
        when.tm_min = record[22];
        when.tm_sec = record[23];
        const int quarterHours = static_cast<signed char>(record[24]);
        return static_cast<long long>(::timegm(&when)) - quarterHours * 15 * 60;
    }
    return -1;
}

// Windows reads the Joliet records, and a plain ISO 9660 reader the others:
// each must hold the file's own time, not the time the image was made.
TEST_F(DiscImage, FileTimesAreInTheIso9660AndJolietRecords)
{
    const ImageOutcome outcome = MakeDiscImage(Disc(), (folder.Path() / "disc.iso").string(), "L", nullptr);
    ASSERT_EQ(outcome.result, ImageResult::Made) << outcome.reason;
    const std::string image = Bytes(folder.Path() / "disc.iso");
    EXPECT_EQ(RecordTime(image, "RUN.EXE;1"), 1577934245);
    EXPECT_EQ(RecordTime(image, std::string("\0R\0u\0n\0.\0e\0x\0e\0;\0" "1", 18)), 1577934245);
}

// The image comes from libisofs in many pieces, the last one short, and, as
// libisofs leaves the last block unwritten, padded by the program: the file
// lies in it whole, and the image is as long as its volume descriptor says.
TEST_F(DiscImage, AnImageOfManyPiecesIsWholeAndAsLongAsItsVolumeDescriptorSays)
{
    std::string big((5 << 20) + 3, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 % 251);
    folder.Write("Project/Data/big.bin", big);
    const fs::path file = folder.Path() / "disc.iso";
    const ImageOutcome outcome = MakeDiscImage(Disc(), file.string(), "L", nullptr);
    ASSERT_EQ(outcome.result, ImageResult::Made) << outcome.reason;
    const std::string image = Bytes(file);
    constexpr std::size_t kDescriptor = 16 * 2048;
    ASSERT_GT(image.size(), kDescriptor + 2048);
    ASSERT_EQ(image.substr(kDescriptor, 6), std::string("\1CD001"));
    std::size_t blocks = 0;
    for (int i = 3; i >= 0; --i)
        blocks = blocks * 256 + static_cast<unsigned char>(image[kDescriptor + 80 + i]);
    EXPECT_EQ(image.size(), blocks * 2048);
    EXPECT_NE(image.find(big), std::string::npos);
}

// A link on the disc is no copy of what it points at: what lies outside the disc folder stays off the image.
TEST_F(DiscImage, LinksAreNotFollowedIntoTheImage)
{
    folder.Write("Secret/Notes.txt", "outside-the-disc-" + std::string(3000, 's'));
    fs::create_symlink("../Secret/Notes.txt", folder.Path() / "Project" / "Notes.txt");
    fs::create_directory_symlink("../Secret", folder.Path() / "Project" / "Elsewhere");
    const ImageOutcome outcome = MakeDiscImage(Disc(), (folder.Path() / "disc.iso").string(), "L", nullptr);
    if (outcome.result == ImageResult::Made)
        EXPECT_EQ(Bytes(folder.Path() / "disc.iso").find("outside-the-disc-"), std::string::npos);
    else
        EXPECT_FALSE(folder.Exists("disc.iso"));
}

// Only Project below the BaseDirectory is the disc folder: a sibling whose name begins the same is not.
TEST_F(DiscImage, AnImageInASiblingFolderOfTheSameStemIsMade)
{
    fs::create_directory(folder.Path() / "Project2");
    const ImageOutcome outcome = MakeDiscImage(Disc(), (folder.Path() / "Project2/disc.iso").string(), "L", nullptr);
    EXPECT_EQ(outcome.result, ImageResult::Made) << outcome.reason;
    EXPECT_TRUE(folder.Exists("Project2/disc.iso"));
}

// Sets the process's umask for a scope and gives the old one back after.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : before_(::umask(mask)) {}
    ~UmaskScope() { ::umask(before_); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t before_;
};

// The file's permission bits in octal, "0644", as a user reads them.
std::string ModeOf(const fs::path& file)
{
    struct stat information {};
    if (::stat(file.c_str(), &information) != 0)
        return "none";
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(information.st_mode & 07777));
    return octal;
}

// A new image is a file like any other the user makes, readable by the burning
// tool run as another user: 0666 less the umask. An image made again keeps
// the mode the user gave it.
TEST_F(DiscImage, ANewImageHasTheUsualModeAndAnImageMadeAgainKeepsItsOwn)
{
    const UmaskScope usual(022);
    fs::create_directory(folder.Path() / "out");
    ASSERT_EQ(MakeDiscImage(Disc(), Image().string(), "L", nullptr).result, ImageResult::Made);
    EXPECT_EQ(ModeOf(Image()), "0644");

    ASSERT_EQ(::chmod(Image().c_str(), 0604), 0);
    ASSERT_EQ(MakeDiscImage(Disc(), Image().string(), "L", nullptr).result, ImageResult::Made);
    EXPECT_EQ(ModeOf(Image()), "0604");
    EXPECT_EQ(FilesBelow(folder.Path() / "out"), std::set<std::string>{"disc.iso"});
}

}  // namespace
