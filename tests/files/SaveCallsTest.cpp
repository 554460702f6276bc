// The system calls of a save, in their order, and saves killed between two of them.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ReplaceFile.h"
#include "SystemCallLog.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = std::string(300000, 'o') + "\r\n";
const std::string kNew = "new\r\n";

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The calls that make a save last: the bytes, the length, the flushes to disk,
// the closes and the rename (locks and the closes of folders left out).
std::vector<std::string> Durability(const std::vector<std::string>& calls)
{
    std::vector<std::string> kept;
    for (const std::string& call : calls)
        if (call != "lock" && call != "close folder")
            kept.push_back(call);
    return kept;
}

struct StepsCase {
    const char* name;
    std::function<void(TempFolder&)> setUp;  // the target is f.auf
    std::vector<std::string> calls;
};

void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }

class SaveCalls : public ::testing::TestWithParam<StepsCase> {};

// On disk before it counts: the new file is flushed before it is closed and
// renamed over the old one, and the folder after the rename; in place, the
// length is set after the bytes and all is flushed before the close.
TEST_P(SaveCalls, FlushBeforeTheRenameAndTheFolderAfter)
{
    TempFolder folder;
    GetParam().setUp(folder);
    std::vector<std::string> calls;
    {
        SystemCallLog log;
        ASSERT_TRUE(platform::ReplaceFileContent(folder.Name("f.auf"), kNew));
        calls = log.Calls();
    }
    EXPECT_EQ(Durability(calls), GetParam().calls) << ::testing::PrintToString(calls);
    EXPECT_EQ(folder.Read("f.auf"), kNew);
}

const StepsCase kSteps[] = {
    {"NewFile", [](TempFolder&) {}, {"write", "flush", "close", "rename", "flush folder", "close"}},
    {"PlainFile", [](TempFolder& f) { f.Write("f.auf", kOld); },
     {"write", "flush", "close", "rename", "flush folder", "close"}},
    {"SecondHardLink",
     [](TempFolder& f) {
         f.Write("f.auf", kOld);
         fs::create_hard_link(f.Path() / "f.auf", f.Path() / "other.auf");
     },
     {"write", "truncate", "flush", "close"}},
};

INSTANTIATE_TEST_SUITE_P(Table, SaveCalls, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// A save of path in a process of its own, killed (as by kill -9) just before
// the call named.
void SaveKilledBefore(const std::string& call, const std::string& path, const std::string& content)
{
    const pid_t child = fork();
    if (child == 0) {
        SystemCallLog log([&](const std::string& made) {
            if (made == call)
                std::raise(SIGKILL);
        });
        static_cast<void>(platform::ReplaceFileContent(path, content));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save did not come to " << call;
}

// A save killed before its rename leaves its temporary file (and the old file
// whole); the next save of the file removes it.
TEST(KilledSave, LeavesATemporaryFileThatTheNextSaveRemoves)
{
    TempFolder folder;
    const std::string path = folder.Write("Project/Autorun/Autorun.auf", kOld);
    const fs::path autorun = folder.Path() / "Project/Autorun";
    SaveKilledBefore("rename", path, kNew);
    const std::set<std::string> left = Names(autorun);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(platform::IsTemporaryNameOf(*left.begin(), "Autorun.auf")) << *left.begin();
    EXPECT_EQ(folder.Read("Project/Autorun/Autorun.auf"), kOld);

    ASSERT_TRUE(platform::ReplaceFileContent(path, kNew));
    EXPECT_EQ(Names(autorun), std::set<std::string>{"Autorun.auf"});
    EXPECT_EQ(folder.Read("Project/Autorun/Autorun.auf"), kNew);
}

// In place, killed between the bytes and the length: the new content is whole
// at the start of the file (the old one's tail after it), and the next save
// of the shorter content ends the file at its length.
TEST(KilledSave, InPlaceBetweenTheBytesAndTheLengthTheNewContentComesFirst)
{
    TempFolder folder;
    const std::string path = folder.Write("f.auf", kOld);
    fs::create_hard_link(folder.Path() / "f.auf", folder.Path() / "other.auf");
    SaveKilledBefore("truncate", path, kNew);
    const std::string found = folder.Read("f.auf");
    EXPECT_EQ(found.substr(0, kNew.size()), kNew);
    EXPECT_EQ(found.size(), kOld.size());

    ASSERT_TRUE(platform::ReplaceFileContent(path, kNew));
    EXPECT_EQ(folder.Read("other.auf"), kNew);
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"f.auf", "other.auf"}));
}

}  // namespace
#endif
