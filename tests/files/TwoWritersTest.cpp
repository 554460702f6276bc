#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform.h"
#include "ReplaceFile.h"
#include "TempFolder.h"

#ifndef _WIN32
#include "SystemCallLog.h"
#endif

namespace {

// The whole file as a reader of the program reads it.
std::string ReadWhole(const std::string& path)
{
    auto file = platform::ReadOnlyFile::Open(path);
    if (!file)
        return "(cannot be opened)";
    std::string content;
    char buffer[65536];
    for (auto got = file->Read(buffer, sizeof buffer); got && *got > 0; got = file->Read(buffer, sizeof buffer))
        content.append(buffer, *got);
    return content;
}

// Two copies of the program saving one file over and over, and a third reading
// it: every file the reader finds in place is one writer's whole content, and
// every save succeeds.
TEST(TwoWriters, NeverLeaveABrokenFileInPlace)
{
    TempFolder folder;
    const std::string first = "first\r\n";
    const std::string path = folder.Write("Autorun.auf", first);
    const std::string contents[] = {std::string(300000, 'a') + "\r\n", std::string(200000, 'b') + "\r\n"};
    constexpr int kSaves = 100;

    std::atomic<int> writing{2};
    std::atomic<int> failedSaves{0};
    std::string failures[2];
    auto writer = [&](int id) {
        for (int save = 0; save < kSaves; ++save)
            if (const WriteResult written = platform::ReplaceFileContent(path, contents[id]); !written) {
                ++failedSaves;
                failures[id] = written.Failure().reason;
            }
        --writing;
    };
    std::thread one(writer, 0);
    std::thread other(writer, 1);

    int reads = 0;
    std::vector<std::string> broken;
    while (writing > 0) {
        std::string found = ReadWhole(path);
        ++reads;
        if (found != first && found != contents[0] && found != contents[1])
            broken.push_back(found.substr(0, 40) + "... (" + std::to_string(found.size()) + " bytes)");
    }
    one.join();
    other.join();

#ifdef _WIN32
    // Windows refuses to replace a file while a reader holds it: after a short
    // while of trying, such a save fails and says so, the old file whole.
    EXPECT_LT(failedSaves, kSaves) << failures[0] << " / " << failures[1];
#else
    EXPECT_EQ(failedSaves, 0) << failures[0] << " / " << failures[1];
#endif
    EXPECT_TRUE(broken.empty()) << broken.size() << " of " << reads << " reads, the first: " << broken.front();
    const std::string last = ReadWhole(path);
    EXPECT_TRUE(last == contents[0] || last == contents[1]);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // no temporary file left
}

#ifndef _WIN32
// A file with a second name is written in place. A second save that starts
// when the first has written its bytes but not yet set the length waits for
// it: else the first cuts the file to its own length over the second's bytes.
TEST(TwoWriters, InPlaceTheSecondWaitsForTheFirst)
{
    TempFolder folder;
    const std::string path = folder.Write("Autorun.auf", "old\r\n");
    std::filesystem::create_hard_link(folder.Path() / "Autorun.auf", folder.Path() / "Second.auf");
    const std::string longer = std::string(300000, 'a') + "\r\n", shorter = std::string(200000, 'b') + "\r\n";

    std::mutex mutex;
    std::condition_variable changed;
    bool firstWrote = false, firstDone = false, secondAsked = false, secondDone = false;
    auto tell = [&](bool& what) {
        const std::lock_guard lock(mutex);
        what = true;
        changed.notify_all();
    };
    WriteResult firstResult, secondResult;
    auto waitAfterTheBytes = [&](const std::string& call) {
        if (call != "truncate")
            return;
        tell(firstWrote);
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return secondAsked || secondDone; });
    };
    std::thread first([&] {
        {
            SystemCallLog log(waitAfterTheBytes);
            firstResult = platform::ReplaceFileContent(path, longer);
        }
        tell(firstDone);
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return firstWrote || firstDone; });
    }
    std::thread second([&] {
        {
            SystemCallLog log([&](const std::string& call) {
                if (call == "lock")
                    tell(secondAsked);
            });
            secondResult = platform::ReplaceFileContent(path, shorter);
        }
        tell(secondDone);
    });
    first.join();
    second.join();

    EXPECT_TRUE(firstResult);
    EXPECT_TRUE(secondResult);
    for (const char* name : {"Autorun.auf", "Second.auf"}) {
        const std::string found = folder.Read(name);
        EXPECT_TRUE(found == shorter) << name << " holds " << found.size() << " bytes, from "
                                      << found.substr(0, 1) << " to " << found.substr(found.size() - 3, 1);
    }
}
#endif

}  // namespace
