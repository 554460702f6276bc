#include <gtest/gtest.h>

#include <cctype>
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

}  // namespace
