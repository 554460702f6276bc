#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "ReplaceFile.h"
#include "TempFolder.h"

#ifndef _WIN32
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The folder of the file saved, swapped for a link to another folder and back
// while the saves go on: each save writes into the folder it found or is
// refused there, and never is one step taken in the other folder. There the
// file is read-only and has a second name, so nothing may touch it.
TEST(SwappedFolder, NoSaveTakesAStepInTheFolderSwappedIn)
{
    TempFolder folder;
    const std::string saved = folder.Write("saves/f.auf", "old\r\n");
    folder.Write("other/f.auf", "kept\r\n");
    const fs::path other = folder.Path() / "other";
    fs::create_hard_link(other / "f.auf", other / "second-name");
    fs::permissions(other / "f.auf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    struct stat before {};
    ASSERT_EQ(stat((other / "f.auf").c_str(), &before), 0);

    std::atomic<bool> saving{true};
    std::thread swapper([&] {
        const fs::path saves = folder.Path() / "saves", parked = folder.Path() / "parked";
        while (saving) {
            fs::rename(saves, parked);
            fs::create_directory_symlink("other", saves);
            fs::remove(saves);
            fs::rename(parked, saves);
        }
    });
    constexpr int kSaves = 5000;
    int replaced = 0;
    for (int save = 0; save < kSaves; ++save)
        replaced += static_cast<bool>(platform::ReplaceFileContent(saved, "new " + std::to_string(save) + "\r\n"));
    saving = false;
    swapper.join();

    struct stat after {};
    ASSERT_EQ(stat((other / "f.auf").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the read-only file was replaced";
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(folder.Read("other/f.auf"), "kept\r\n");
    EXPECT_EQ(Names(other), (std::set<std::string>{"f.auf", "second-name"}));
    EXPECT_EQ(Names(folder.Path() / "saves"), std::set<std::string>{"f.auf"});
    EXPECT_GT(replaced, 0);
}

}  // namespace
#endif
