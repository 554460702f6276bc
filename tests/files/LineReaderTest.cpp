#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "LineReader.h"
#include "TempFolder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    std::size_t limit;
    std::vector<std::string> expected;  // four values, each "old" before the read
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class LineReaderRule : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LineReaderRule, ReadsFourValues)
{
    const ReadCase& c = GetParam();
    TempFolder folder;
    auto reader = LineReader::Open(folder.Write("f.txt", c.bytes));
    ASSERT_TRUE(reader);
    std::vector<std::string> values(4, "old");
    for (std::string& value : values)
        reader->Read(value, c.limit);
    EXPECT_EQ(values, c.expected);
}

const std::string k300(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderRule,
    ::testing::Values(
        ReadCase{"CrLf", "a\r\nb\r\nc\r\nd\r\n", 255, {"a", "b", "c", "d"}},
        ReadCase{"LfAlone", "a\nb\nc\nd\n", 255, {"a", "b", "c", "d"}},
        ReadCase{"LoneCrIsText", "a\rb\r\r\nc\r", 255, {"a\rb\r", "c\r", "old", "old"}},
        ReadCase{"EmptyLines", "\n\r\nc\n\n", 255, {"", "", "c", ""}},
        ReadCase{"EndOfFileMidValue", "a\nbc", 255, {"a", "bc", "old", "old"}},
        ReadCase{"EndOfFileAfterBreak", "a\nb\n", 255, {"a", "b", "", "old"}},
        ReadCase{"EmptyFile", "", 255, {"", "old", "old", "old"}},
        ReadCase{"CtrlZEndsFile", "a\nb\x1A" "c\nd\n", 255, {"a", "b", "old", "old"}},
        ReadCase{"CtrlZAtLineStart", "a\n\x1A\nd\n", 255, {"a", "", "old", "old"}},
        ReadCase{"LongLineCutAndRestSkipped", k300 + "\r\nnext\n", 255,
                 {std::string(255, 'x'), "next", "", "old"}},
        ReadCase{"LineOfExactlyLimit", std::string(255, 'y') + "\r\nz", 255,
                 {std::string(255, 'y'), "z", "old", "old"}},
        ReadCase{"ValueOf254ThenCrLf", std::string(254, 'y') + "\r\nz", 255,
                 {std::string(254, 'y'), "z", "old", "old"}},
        ReadCase{"CrAtLimitIsCutNotText", std::string(254, 'y') + "\r\r\nz", 255,
                 {std::string(254, 'y') + "\r", "z", "old", "old"}},
        ReadCase{"PathLimit", std::string(600, 'p') + "\n", 511, {std::string(511, 'p'), "", "old", "old"}},
        ReadCase{"NulBytesKept", std::string("a\0b\n", 4), 255, {std::string("a\0b", 3), "", "old", "old"}},
        ReadCase{"ZeroLimitSkips", "abc\ndef\n", 0, {"", "", "", "old"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, LinesAcrossBufferBoundariesReadWhole)
{
    // Lines that straddle the reader's buffer, and a CR LF split between two fills.
    TempFolder folder;
    std::string bytes;
    std::vector<std::string> lines;
    for (int i = 0; bytes.size() < 3 * 65536; ++i) {
        lines.push_back(std::string(static_cast<std::size_t>(i % 250), static_cast<char>('a' + i % 26)));
        bytes += lines.back() + "\r\n";
    }
    bytes.insert(65535, "Q");  // moves the CR LF seams off any one alignment
    lines.clear();
    std::size_t start = 0;
    for (std::size_t lf; (lf = bytes.find('\n', start)) != std::string::npos; start = lf + 1)
        lines.push_back(bytes.substr(start, lf - start - 1));
    auto reader = LineReader::Open(folder.Write("f.txt", bytes));
    ASSERT_TRUE(reader);
    for (const std::string& line : lines) {
        std::string value;
        ASSERT_TRUE(reader->Read(value, 255));
        ASSERT_EQ(value, line.substr(0, 255));
    }
}

// The reader fills a buffer of 64 KiB at a time. Each case puts a filler line
// first, so that the seam between the first and the second fill falls
// seamAt bytes into the bytes of the case.
struct SeamCase {
    const char* name;
    std::string bytes;
    std::size_t seamAt;
    std::size_t limit;
    std::vector<std::string> expected;  // the values after the filler, each "old" before the read
};

void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.name; }

class LineReaderSeam : public ::testing::TestWithParam<SeamCase> {};

TEST_P(LineReaderSeam, ReadsAsIfThereWereNone)
{
    constexpr std::size_t kFill = 64 * 1024;
    const SeamCase& c = GetParam();
    const std::string filler = std::string(kFill - c.seamAt - 1, 'f') + "\n";
    TempFolder folder;
    auto reader = LineReader::Open(folder.Write("f.txt", filler + c.bytes));
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->Skip());
    std::vector<std::string> values(c.expected.size(), "old");
    for (std::string& value : values)
        reader->Read(value, c.limit);
    EXPECT_EQ(values, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderSeam,
    ::testing::Values(
        SeamCase{"CrLfSplitByTheSeam", "abc\r\nnext\r\n", 4, 255, {"abc", "next", "", "old"}},
        SeamCase{"LineFeedLastInTheFirstFill", "a\r\nb", 0, 255, {"a", "b", "old"}},
        SeamCase{"ValueAcrossTheSeam", std::string(200, 'v') + "\r\nz", 100, 255, {std::string(200, 'v'), "z", "old"}},
        SeamCase{"CutBeforeTheSeamRestSkippedAfterIt", std::string(400, 'w') + "\r\nz", 300, 255,
                 {std::string(255, 'w'), "z", "old"}},
        SeamCase{"CutAfterTheSeam", std::string(400, 'w') + "\r\nz", 100, 255, {std::string(255, 'w'), "z", "old"}},
        SeamCase{"ValueOf254ThenCrBeforeTheSeamAndLfAfterIt", std::string(254, 'y') + "\r\nz", 255, 255,
                 {std::string(254, 'y'), "z", "old"}},
        SeamCase{"ValueOf254ThenCrLfAfterTheSeam", std::string(254, 'y') + "\r\nz", 200, 255,
                 {std::string(254, 'y'), "z", "old"}},
        SeamCase{"LoneCrBeforeTheSeamIsText", "a\rb\r\n", 2, 255, {"a\rb", "", "old"}},
        SeamCase{"EndOfFileByteBeyondTheFirstFill", "a\nb\x1A" "c\nd\n", 1, 255, {"a", "b", "old", "old"}},
        SeamCase{"EndOfFileByteInTheFirstFillEndsTheFile", "a\x1Axx\nlater\r\n", 4, 255, {"a", "old", "old"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, SkipMovesToTheNextLine)
{
    TempFolder folder;
    auto reader = LineReader::Open(folder.Write("f.txt", k300 + "\nsecond\n"));
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->Skip());
    std::string value;
    reader->Read(value, 255);
    EXPECT_EQ(value, "second");
}

// Each kind of path that is no regular file: "cannot be opened", and never a hang.
class NotARegularFile : public ::testing::TestWithParam<const char*> {};

TEST_P(NotARegularFile, CannotBeOpened)
{
    TempFolder folder;
    const std::string kind = GetParam();
    std::string path = folder.Base() + platform::kSeparator + "it";
    if (kind == "folder")
        std::filesystem::create_directory(folder.Path() / "it");
    else if (kind == "empty path")
        path.clear();
#ifdef _WIN32
    else if (kind == "folder with final separator") {
        std::filesystem::create_directory(folder.Path() / "it");
        path += '\\';
    } else if (kind == "NUL" || kind == "CON") {
        path = kind;
    } else if (kind == "named pipe") {
        path = "\\\\.\\pipe\\varnadel-" + std::to_string(GetCurrentProcessId());
        HANDLE server = CreateNamedPipeA(path.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
        ASSERT_NE(server, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(LineReader::Open(path));
        CloseHandle(server);
        return;
    }
#else
    else if (kind == "fifo")
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    else if (kind == "symlink loop")
        std::filesystem::create_symlink(folder.Path() / "it", folder.Path() / "it");
    else if (kind.starts_with("/dev/"))
        path = kind;
#endif
    EXPECT_FALSE(LineReader::Open(path));
}

const char* const kNotRegular[] = {"missing", "folder", "empty path",
#ifdef _WIN32
                                    "folder with final separator", "NUL", "CON", "named pipe",
#else
                                    "fifo", "symlink loop", "/dev/zero", "/dev/urandom", "/dev/null",
#endif
};

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFile, ::testing::ValuesIn(kNotRegular),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST(LineReader, FileThatShrinksOrVanishesAfterOpeningEndsTheRead)
{
    TempFolder folder;
    const std::string path = folder.Write("f.txt", std::string(200000, 'x') + "\n");
    auto reader = LineReader::Open(path);
    ASSERT_TRUE(reader);
    std::filesystem::resize_file(folder.Path() / "f.txt", 10);
    std::filesystem::remove(folder.Path() / "f.txt");
    std::string value = "old";
    reader->Read(value, 255);
    EXPECT_LE(value.size(), 255u);
    EXPECT_FALSE(reader->Read(value, 255));
}

#ifndef _WIN32
// Bytes this process has read from files so far, where the system counts them.
std::optional<long long> BytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long count = 0;
    while (io >> key >> count)
        if (key == "rchar:")
            return count;
    return std::nullopt;
}

// A file of 64 GiB that takes no disk space, its hole inside a line too long
// for its value: the hole goes unread, and the values are those of the rule.
TEST(LineReader, SkipsTheHoleOfASparseFileInsideTheRestOfALongLine)
{
    TempFolder folder;
    const std::string path = folder.Write("Autorun.auf", "first\r\n" + std::string(300, 'b'));
    constexpr std::uintmax_t kHole = std::uintmax_t{64} << 30;
    std::filesystem::resize_file(folder.Path() / "Autorun.auf", kHole);
    std::ofstream(folder.Path() / "Autorun.auf", std::ios::binary | std::ios::app) << "b\r\nlast\r\n\x1A" "after\r\n";
    const int fd = ::open(path.c_str(), O_RDONLY);
    const off_t hole = lseek(fd, 0, SEEK_HOLE);
    ::close(fd);
    if (hole < 0 || static_cast<std::uintmax_t>(hole) >= kHole)
        GTEST_SKIP() << "the file system here keeps no holes in files";

    const auto before = BytesRead();
    auto reader = LineReader::Open(path);
    ASSERT_TRUE(reader);
    std::string value;
    ASSERT_TRUE(reader->Read(value, 255));
    EXPECT_EQ(value, "first");
    ASSERT_TRUE(reader->Read(value, 255));
    EXPECT_EQ(value, std::string(255, 'b'));
    ASSERT_TRUE(reader->Read(value, 255));
    EXPECT_EQ(value, "last");
    ASSERT_TRUE(reader->Read(value, 255));  // the 0x1A ends the file
    EXPECT_EQ(value, "");
    EXPECT_FALSE(reader->Read(value, 255));
    const auto after = BytesRead();
    if (before && after) {
        EXPECT_LT(*after - *before, 16 << 20) << "bytes read";
    }
}
#endif

}  // namespace
