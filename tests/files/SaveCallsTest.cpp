// Saves killed between two of their system calls.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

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

}  // namespace
#endif
