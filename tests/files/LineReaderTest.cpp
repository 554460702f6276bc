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
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

#ifdef _WIN32
// Bytes this process has read from files so far, where the system counts them.
std::optional<long long> BytesRead()
{
    IO_COUNTERS counters{};
    if (!GetProcessIoCounters(GetCurrentProcess(), &counters))
        return std::nullopt;
    return static_cast<long long>(counters.ReadTransferCount);
}

// Makes the file size bytes long, the new part a hole; false where the file
// system keeps no holes in files or cannot say where they are (Wine 8 has no
// FSCTL_QUERY_ALLOCATED_RANGES).
bool GrowWithAHole(const std::string& path, std::uintmax_t size)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD got = 0;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    bool hole = DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &got, nullptr)
                && SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    FILE_ALLOCATED_RANGE_BUFFER asked{}, first{};
    asked.FileOffset.QuadPart = static_cast<LONGLONG>(size / 2);
    asked.Length.QuadPart = 1;
    hole = hole && DeviceIoControl(file, FSCTL_QUERY_ALLOCATED_RANGES, &asked, sizeof asked, &first, sizeof first,
                                   &got, nullptr)
           && got == 0;
    CloseHandle(file);
    return hole;
}
#else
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

// Makes the file size bytes long, the new part a hole; false where the file
// system keeps no holes in files.
bool GrowWithAHole(const std::string& path, std::uintmax_t size)
{
    std::filesystem::resize_file(path, size);
    const int fd = ::open(path.c_str(), O_RDONLY);
    const off_t hole = lseek(fd, 0, SEEK_HOLE);
    ::close(fd);
    return hole >= 0 && static_cast<std::uintmax_t>(hole) < size;
}
#endif

// A file of 64 GiB that takes no disk space, its hole inside a line too long
// for its value: the hole goes unread, and the values are those of the rule.
TEST(LineReader, SkipsTheHoleOfASparseFileInsideTheRestOfALongLine)
{
    TempFolder folder;
    const std::string path = folder.Write("Autorun.auf", "first\r\n" + std::string(300, 'b'));
    constexpr std::uintmax_t kHole = std::uintmax_t{64} << 30;
    if (!GrowWithAHole(path, kHole))
        GTEST_SKIP() << "the file system here keeps no holes in files or cannot say where they are";
    std::ofstream(folder.Path() / "Autorun.auf", std::ios::binary | std::ios::app) << "b\r\nlast\r\n\x1A" "after\r\n";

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

#ifndef _WIN32
// A process started with an environment of our choosing, its standard input a
// pipe held open here, so that it lives until the test ends.
class ChildWithEnvironment {
public:
    explicit ChildWithEnvironment(std::vector<std::string> environment)
    {
        if (::pipe(input_) != 0 || ::pipe(output_) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input_[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output_[1], 1);
        posix_spawn_file_actions_addclose(&actions, input_[1]);
        posix_spawn_file_actions_addclose(&actions, output_[0]);
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        char cat[] = "cat";
        char* argv[] = {cat, nullptr};
        if (posix_spawn(&pid_, "/bin/cat", &actions, nullptr, argv, envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(input_[0]);
        ::close(output_[1]);
        // The new environment is in place only once the program runs: the
        // spawn returns while the system still sets it up. cat's echo says it runs.
        char echo = 'x';
        if (pid_ > 0 && (::write(input_[1], &echo, 1) != 1 || ::read(output_[0], &echo, 1) != 1))
            pid_ = -1;
    }
    ~ChildWithEnvironment()
    {
        ::close(input_[1]);
        ::close(output_[0]);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    ChildWithEnvironment(const ChildWithEnvironment&) = delete;
    ChildWithEnvironment& operator=(const ChildWithEnvironment&) = delete;

    pid_t Pid() const { return pid_; }

private:
    int input_[2] = {-1, -1};
    int output_[2] = {-1, -1};
    pid_t pid_ = -1;
};

// Every byte of the file by plain reads.
std::string ReadByReads(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return bytes;
}

// A process's environment as the system shows it: a file whose size reads as
// 0 though it has bytes, where a seek for data sends the reader back to the
// start. Its last line, longer than the value's limit, runs to the end of the
// file: every byte is read once, and the end is met there.
TEST(LineReader, PseudoFileOfSizeZeroIsReadOnceToItsEnd)
{
    ChildWithEnvironment child({"LINES=\nfirst\nsecond", "LONG=" + std::string(600, 'x')});
    ASSERT_GT(child.Pid(), 0);
    const std::string path = "/proc/" + std::to_string(child.Pid()) + "/environ";
    ASSERT_EQ(std::filesystem::file_size(path), 0u);
    const std::string bytes = ReadByReads(path);
    ASSERT_EQ(bytes, std::string("LINES=\nfirst\nsecond\0LONG=", 25) + std::string(600, 'x') + '\0');

    auto reader = LineReader::Open(path);
    ASSERT_TRUE(reader);
    std::vector<std::string> values;
    for (std::string value; values.size() < 5 && reader->Read(value, 255);)
        values.push_back(value);
    EXPECT_EQ(values, (std::vector<std::string>{"LINES=", "first", bytes.substr(13, 255)}));
    EXPECT_TRUE(reader->Ended());
}

// A file that opens but fails while read: no value comes of it, and the
// failure is told apart from the end of the file.
TEST(LineReader, ReadErrorIsNoEndOfTheFile)
{
    auto reader = LineReader::Open("/proc/self/mem");
    ASSERT_TRUE(reader);
    std::string value = "old";
    EXPECT_FALSE(reader->Read(value, 255));
    EXPECT_TRUE(reader->Failed());
    EXPECT_FALSE(reader->Ended());
    EXPECT_FALSE(reader->Read(value, 255));
}
#endif

}  // namespace
