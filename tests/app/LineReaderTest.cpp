#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineReader.h"
#include "TempFolder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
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

TEST(LineReader, OnlyRegularFilesOpen)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "folder");
    EXPECT_FALSE(LineReader::Open((folder.Path() / "folder").string()));
    EXPECT_FALSE(LineReader::Open((folder.Path() / "missing").string()));
    EXPECT_FALSE(LineReader::Open(""));
    // Devices and pipes that would feed the reader forever or block it.
#ifdef _WIN32
    EXPECT_FALSE(LineReader::Open(folder.Base() + "\\folder\\"));
    EXPECT_FALSE(LineReader::Open("NUL"));
    EXPECT_FALSE(LineReader::Open("CON"));
    const std::string pipe = "\\\\.\\pipe\\varnadel-" + std::to_string(GetCurrentProcessId());
    HANDLE server = CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(LineReader::Open(pipe));
    CloseHandle(server);
#else
    EXPECT_FALSE(LineReader::Open("/dev/zero"));
    ASSERT_EQ(mkfifo((folder.Path() / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(LineReader::Open((folder.Path() / "fifo").string()));
#endif
}

}  // namespace
