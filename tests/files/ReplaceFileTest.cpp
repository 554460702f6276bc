#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "ReplaceFile.h"
#include "TempFolder.h"
#include "Unprivileged.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

const std::string kOld = "old\r\n";
#ifdef _WIN32
const char* const kNoSuchFolder = "";  // the system's words differ between Windows versions
const char* const kTemporaryNameTooLong = "could not be made: ";
#else
const char* const kNoSuchFolder = "No such file or directory";
const char* const kTemporaryNameTooLong = "could not be made: File name too long";
#endif
const std::string kNew = std::string(100000, 'n') + "\r\n";
// Longer than the new content: written in place, the file must end at the new length.
const std::string kLongOld = std::string(200000, 'o') + "\r\n";

// A folder to lay out a case in, as an ordinary user, and what to undo after.
class Scene {
public:
    Scene() : user_(folder_.Path()) {}
    ~Scene()
    {
        for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo)
            (*undo)();
        platform::ReplaceSeamForTesting() = {};
    }

    fs::path At(const std::string& relative) const { return folder_.Path() / relative; }
    std::string Name(const std::string& relative) const { return folder_.Base() + "/" + relative; }
    void Write(const std::string& relative, const std::string& bytes) const { folder_.Write(relative, bytes); }
    std::string Read(const std::string& relative) const { return folder_.Read(relative); }
    void Permissions(const std::string& relative, fs::perms perms)
    {
        const fs::path path = At(relative);
        const fs::perms before = fs::status(path).permissions();
        fs::permissions(path, perms);
        undo_.push_back([path, before] { fs::permissions(path, before); });
    }
    void Undo(std::function<void()> undo) { undo_.push_back(std::move(undo)); }
    // A name the case expects the replacement to remove.
    void Gone(const std::string& relative) { gone_.insert(relative); }
    const std::set<std::string>& Gone() const { return gone_; }

    // Every name below the folder, links not followed.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder_.Path()))
            names.insert(entry.path().lexically_relative(folder_.Path()).generic_string());
        return names;
    }

private:
    TempFolder folder_;
    UnprivilegedScope user_;
    std::vector<std::function<void()>> undo_;
    std::set<std::string> gone_;
};

fs::perms Mode(const fs::path& path)
{
    return fs::status(path).permissions() & fs::perms::mask;
}

struct TargetCase {
    const char* name;
    // Lays out the case and gives the target, relative to the folder.
    std::function<std::string(Scene&)> setUp;
    bool replaced;
    const char* reason;  // found in the failure's reason
    // What else must hold afterwards.
    std::function<void(Scene&)> check;
    bool posixOnly;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class ReplaceTarget : public ::testing::TestWithParam<TargetCase> {};

// Every case ends with the new content or the old, never a part, and with no
// name below the folder that the case did not make (no temporary file left).
TEST_P(ReplaceTarget, EndsAsStated)
{
    const TargetCase& c = GetParam();
#ifdef _WIN32
    if (c.posixOnly)
        GTEST_SKIP() << "no such case on Windows";
#endif
    Scene scene;
    const std::string target = c.setUp(scene);
    const bool existed = fs::exists(scene.At(target));
    std::set<std::string> expected = scene.Entries();
    for (const std::string& gone : scene.Gone())
        expected.erase(gone);
    const WriteResult written = platform::ReplaceFileContent(scene.Name(target), kNew);

    if (c.replaced) {
        EXPECT_TRUE(written) << written.Failure().reason;
        EXPECT_EQ(scene.Read(target), kNew);
        expected.insert(target);
    } else {
        ASSERT_FALSE(written);
        const std::string& reason = written.Failure().reason;
        EXPECT_EQ(written.Failure().file, scene.Name(target));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        // Only what is wrong with the temporary file is said to be its fault.
        if (std::string_view(c.reason).find("could not be made") == std::string_view::npos) {
            EXPECT_EQ(reason.find("temporary"), std::string::npos) << reason;
        }
        if (existed && fs::is_regular_file(scene.At(target))) {
            EXPECT_EQ(scene.Read(target), kOld);
        }
    }
    if (c.check)
        c.check(scene);
    EXPECT_EQ(scene.Entries(), expected);
}

std::string PlainFile(Scene& s)
{
    s.Write("f.auf", kOld);
    return "f.auf";
}

// A plain file, and a step of the replacement that fails.
std::function<std::string(Scene&)> FailingAt(platform::ReplaceStep step, std::errc error)
{
    return [step, error](Scene& s) {
        platform::ReplaceSeamForTesting() = {step, std::make_error_code(error), {}};
        return PlainFile(s);
    };
}

const TargetCase kTargets[] = {
    {"PlainFile", PlainFile, true, "", nullptr, false},
    {"NewFile", [](Scene&) { return std::string("f.auf"); }, true, "", nullptr, false},
    {"SymbolicLinkIsKeptAndWhereItPointsReplaced",
     [](Scene& s) {
         s.Write("real/f.auf", kOld);
         fs::create_symlink("real/f.auf", s.At("f.auf"));
         return std::string("f.auf");
     },
     true, "",
     [](Scene& s) {
         EXPECT_TRUE(fs::is_symlink(s.At("f.auf")));
         EXPECT_EQ(fs::read_symlink(s.At("f.auf")), "real/f.auf");
         EXPECT_EQ(s.Read("real/f.auf"), kNew);
     },
     true},
    {"LinkPlantedAtTheTemporaryNameIsNotWrittenThrough",
     [](Scene& s) {
         s.Write("victim", "victim");
         fs::create_symlink(s.At("victim"), s.At(".f.auf.planted"));
         platform::ReplaceSeamForTesting().temporaryNames = {".f.auf.planted"};
         return PlainFile(s);
     },
     true, "",
     [](Scene& s) {
         EXPECT_EQ(s.Read("victim"), "victim");
         EXPECT_TRUE(fs::is_symlink(s.At(".f.auf.planted")));
     },
     true},
    {"LinkAtTheOldFixedTemporaryName",
     [](Scene& s) {
         s.Write("victim", "victim");
         fs::create_symlink(s.At("victim"), s.At("f.auf.saving"));
         return PlainFile(s);
     },
     true, "", [](Scene& s) { EXPECT_EQ(s.Read("victim"), "victim"); }, true},
    {"FolderAtATemporaryName",
     [](Scene& s) {
         fs::create_directory(s.At(".f.auf.taken"));
         platform::ReplaceSeamForTesting().temporaryNames = {".f.auf.taken"};
         return PlainFile(s);
     },
     true, "", nullptr, false},
    {"ReadOnlyFileIsRefused",
     [](Scene& s) {
         PlainFile(s);
         s.Permissions("f.auf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return std::string("f.auf");
     },
     false, "read-only", [](Scene& s) { EXPECT_EQ(fs::status(s.At("f.auf")).permissions() & fs::perms::owner_write, fs::perms::none); },
     false},
    {"Mode0600IsKept",
     [](Scene& s) {
         PlainFile(s);
         s.Permissions("f.auf", fs::perms::owner_read | fs::perms::owner_write);
         return std::string("f.auf");
     },
     true, "", [](Scene& s) { EXPECT_EQ(Mode(s.At("f.auf")), fs::perms::owner_read | fs::perms::owner_write); },
     true},
    {"SecondHardLinkSharesTheNewContent",
     [](Scene& s) {
         PlainFile(s);
         fs::create_hard_link(s.At("f.auf"), s.At("other.auf"));
         return std::string("f.auf");
     },
     true, "",
     [](Scene& s) {
         EXPECT_EQ(s.Read("other.auf"), kNew);
#ifndef _WIN32
         EXPECT_EQ(fs::hard_link_count(s.At("f.auf")), 2u);  // the C runtime of Windows always says 1
#endif
     },
     false},
    {"SecondHardLinkOfALongerFile",
     [](Scene& s) {
         s.Write("f.auf", kLongOld);
         fs::create_hard_link(s.At("f.auf"), s.At("other.auf"));
         return std::string("f.auf");
     },
     true, "", [](Scene& s) { EXPECT_EQ(fs::file_size(s.At("other.auf")), kNew.size()); }, false},
    {"LongerFileInAReadOnlyFolder",
     [](Scene& s) {
         s.Write("locked/f.auf", kLongOld);
         s.Permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
         return std::string("locked/f.auf");
     },
     true, "", nullptr, true},
    {"LeftoversOfEarlierSavesOfTheFileAreRemoved",
     [](Scene& s) {
         for (const char* name : {".f.auf.k3j4h5g6", ".f.auf.00000000"}) {
             s.Write(name, "left");
             // Not written for an hour: on Windows a younger one may be a save's between its close and its rename.
             fs::last_write_time(s.At(name), fs::file_time_type::clock::now() - std::chrono::hours(1));
             s.Gone(name);
         }
         // Not what a save of f.auf leaves: another file's, other endings, a folder.
         for (const char* name : {".g.auf.k3j4h5g6", ".f.auf.k3j4h5g", "f.auf.k3j4h5g6"})
             s.Write(name, "kept");
         fs::create_directory(s.At(".f.auf.abcdefgh"));
         return PlainFile(s);
     },
     true, "", nullptr, false},
#ifndef _WIN32
    {"TemporaryFileOfARunningSaveStays",
     [](Scene& s) {
         s.Write(".f.auf.r4nn1ng0", "being written");
         const int held = ::open(s.At(".f.auf.r4nn1ng0").c_str(), O_RDONLY | O_CLOEXEC);
         EXPECT_EQ(flock(held, LOCK_EX), 0);
         s.Undo([held] { ::close(held); });
         return PlainFile(s);
     },
     true, "", [](Scene& s) { EXPECT_EQ(s.Read(".f.auf.r4nn1ng0"), "being written"); }, true},
#endif
    {"WritableFileInAReadOnlyFolderIsWrittenInPlace",
     [](Scene& s) {
         s.Write("locked/f.auf", kOld);
         s.Permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
         return std::string("locked/f.auf");
     },
     true, "", nullptr, true},
    {"NewFileInAReadOnlyFolder",
     [](Scene& s) {
         fs::create_directory(s.At("locked"));
         s.Permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
         return std::string("locked/f.auf");
     },
     false, "could not be made: Permission denied", nullptr, true},
    {"FolderInTheWay",
     [](Scene& s) {
         fs::create_directory(s.At("f.auf"));
         return std::string("f.auf");
     },
     false, "directory", [](Scene& s) { EXPECT_TRUE(fs::is_directory(s.At("f.auf"))); }, false},
    {"MissingFolder", [](Scene&) { return std::string("missing/f.auf"); }, false, kNoSuchFolder, nullptr, false},
    {"TemporaryNameTooLongIsSaidToBeTheTemporaryFiles",
     [](Scene& s) {
         const std::string longest(250, 'l');
         s.Write(longest, kOld);
         return longest;
     },
     false, kTemporaryNameTooLong, nullptr, false},
    {"FullDisk", FailingAt(platform::ReplaceStep::Write, std::errc::no_space_on_device), false,
     "No space left on device", nullptr, false},
#ifndef _WIN32
    // A real refusal of the kernel, part way through the writes.
    {"FileSizeLimitReached",
     [](Scene& s) {
         rlimit before{};
         getrlimit(RLIMIT_FSIZE, &before);
         rlimit limit = before;
         limit.rlim_cur = 4096;
         auto* signalBefore = std::signal(SIGXFSZ, SIG_DFL);
         platform::FailWritesPastTheFileSizeLimit();
         setrlimit(RLIMIT_FSIZE, &limit);
         s.Undo([before, signalBefore] {
             setrlimit(RLIMIT_FSIZE, &before);
             std::signal(SIGXFSZ, signalBefore);
         });
         return PlainFile(s);
     },
     false, "File too large", nullptr, true},
#endif
    {"FailedFlush", FailingAt(platform::ReplaceStep::Flush, std::errc::io_error), false, "Input/output error",
     nullptr, false},
    {"FailedClose", FailingAt(platform::ReplaceStep::Close, std::errc::io_error), false, "Input/output error",
     nullptr, false},
    {"FailedRename", FailingAt(platform::ReplaceStep::Rename, std::errc::cross_device_link), false, "link", nullptr,
     false},
    // Written in place, a failure may have overwritten part of the file, and says so.
    {"FailedWriteInPlace",
     [](Scene& s) {
         FailingAt(platform::ReplaceStep::Write, std::errc::io_error)(s);
         fs::create_hard_link(s.At("f.auf"), s.At("other.auf"));
         return std::string("f.auf");
     },
     false, "written in place", nullptr, false},
};

// The disc image comes in pieces: committed, they are the file; abandoned (or
// gone uncommitted), the old file stays and nothing is left beside it.
TEST(SaveFile, PiecesCommittedOrAbandoned)
{
    TempFolder folder;
    const std::string path = folder.Write("f.iso", kOld);
    {
        platform::SaveFile file(path, 6);
        ASSERT_TRUE(file.Write("new"));
        ASSERT_TRUE(file.Write(" one"));
        file.Abandon();
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(folder.Read("f.iso"), kOld);
    {
        platform::SaveFile file(path);
        ASSERT_TRUE(file.Write("left"));
    }
    EXPECT_EQ(folder.Read("f.iso"), kOld);
    {
        platform::SaveFile file(path);
        ASSERT_TRUE(file.Write("new"));
        ASSERT_TRUE(file.Write(" one"));
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(folder.Read("f.iso"), "new one");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ReplaceTarget, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
