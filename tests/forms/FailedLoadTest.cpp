// A file that opens but fails while it is read counts as one that cannot be
// opened: each command that reads one ends exactly as it does when the file is
// missing, and nothing of the part read reaches memory or the screen.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "World.h"

// Windows has no file that opens and then fails every read.
#ifndef _WIN32

namespace {

using Kind = ScriptedToolkit::Kind;

// The system answers every read of its own process's memory at offset 0 with EIO.
constexpr const char* kFailsWhileRead = "/proc/self/mem";
constexpr const char* kLanguage = "Languages/Unreadable.lng";

struct UnreadableFile {
    const char* name;
    const char* file;  // below the base folder: missing in one run, failing while read in the other
    void (*run)(World&);
    std::optional<LanguageLine> messageLine;  // the language line of the one box it shows
};

void PrintTo(const UnreadableFile& c, std::ostream* os) { *os << c.name; }

void MenuLoad(World& world) { QTest::mouseClick(world.menuEditor->Load, Qt::LeftButton); }

void SectionLoad(World& world)
{
    world.sectionEditor->show();
    QTest::mouseClick(world.sectionEditor->Load, Qt::LeftButton);
}

void ColourLoad(World& world)
{
    world.colourEditor->show();
    QTest::mouseClick(world.colourEditor->New, Qt::LeftButton);
    QTest::mouseClick(world.colourEditor->Load, Qt::LeftButton);
}

// New reads the language that Settings.auf names again.
void NewWithRememberedLanguage(World& world)
{
    world.folder.Write("Settings.auf", world.File(kLanguage));
    QTest::mouseClick(world.menuEditor->New, Qt::LeftButton);
}

void LanguageChosen(World& world)
{
    world.toolkit.fileAnswers.push_back(QString::fromStdString(world.File(kLanguage)));
    QTest::mouseClick(world.menuEditor->BitBtn1, Qt::LeftButton);
}

// Everything the commands may change, one line each, for a readable difference.
std::vector<std::string> WhatTheUserHas(const World& world)
{
    std::vector<std::string> state;
    const ProjectModel& model = world.model;
    for (int k = 1; k <= kMenuItems; ++k)
        state.push_back("item " + std::to_string(k) + ": " + model.Item(k).caption + " | " + model.Item(k).description
                        + " | button " + world.menuEditor->SB[k - 1]->text().toStdString());
    for (int s = 1; s <= kSections; ++s)
        for (int e = 1; e <= kEntries; ++e) {
            const SectionEntry& entry = model.SectionOf(s).Entry(e);
            state.push_back("entry " + std::to_string(s) + "." + std::to_string(e) + ": " + entry.name + " | "
                            + entry.description + " | " + entry.path);
        }
    state.push_back("selected " + std::to_string(model.SelectedItem) + " " + std::to_string(model.SelectedSection)
                    + " " + std::to_string(model.SelectedEntry));
    state.push_back("saved " + std::to_string(model.MenuSaved) + " " + std::to_string(model.SectionsSaved));
    const ColourScheme& c = world.colours;
    state.push_back("colours " + c.BackgroundColour + " " + c.DescriptionBoxColour + " " + c.PathBoxColour + " "
                    + c.ButtonFontColour + " " + c.DescriptionFontColour + " " + c.PathFontColour);
    for (int n = 1; n <= kLanguageLines; ++n)
        state.push_back("language " + std::to_string(n) + ": " + world.language.LanguageText(n));
    state.push_back("title " + world.menuEditor->windowTitle().toStdString());
    state.push_back("Settings.auf " + (world.folder.Exists("Settings.auf") ? world.folder.Read("Settings.auf") : "none"));
    for (const auto& box : world.toolkit.shown)
        state.push_back("box " + std::to_string(static_cast<int>(box.kind)) + ": " + box.text.toStdString());
    // Each run has a base folder of its own.
    for (std::string& line : state)
        for (std::size_t at; (at = line.find(world.folder.Base())) != std::string::npos;)
            line.replace(at, world.folder.Base().size(), "<base>");
    return state;
}

// Runs the case in a fresh world whose state a read would change: a caption
// edited and unsaved, an entry of a section set.
std::vector<std::string> Outcome(const UnreadableFile& c, bool failsWhileRead)
{
    World world;
    world.menuEditor->show();
    QTest::mouseClick(world.menuEditor->SB[0], Qt::LeftButton);
    QTest::keyClicks(world.menuEditor->Edit1, "edited");
    world.model.SectionOf(1).Entry(1).name = "kept";
    const std::filesystem::path file = world.folder.Path() / c.file;
    std::filesystem::create_directories(file.parent_path());
    if (failsWhileRead)
        std::filesystem::create_symlink(kFailsWhileRead, file);
    c.run(world);
    if (failsWhileRead) {
        const std::vector<QString> expected =
            c.messageLine ? std::vector<QString>{world.Text(*c.messageLine)} : std::vector<QString>{};
        EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), expected);
    }
    return WhatTheUserHas(world);
}

class FailedLoads : public ::testing::TestWithParam<UnreadableFile> {};

TEST_P(FailedLoads, EndAsIfTheFileWereMissing)
{
    const UnreadableFile& c = GetParam();
    const auto missing = Outcome(c, false);
    const auto failed = Outcome(c, true);
    for (std::size_t n = 0; n < std::min(failed.size(), missing.size()); ++n)
        EXPECT_EQ(failed[n], missing[n]);
    EXPECT_EQ(failed.size(), missing.size());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FailedLoads,
    ::testing::Values(UnreadableFile{"MenuEditorLoad", "Project/Autorun/Autorun.auf", MenuLoad, kProjectNotOpened},
                      UnreadableFile{"SectionEditorLoad", "Project/Autorun/Autorun.auf", SectionLoad, kProjectNotOpened},
                      UnreadableFile{"ColourEditorLoad", "Project/Autorun/Colour.auf", ColourLoad, kColourFileNotOpened},
                      UnreadableFile{"RememberedLanguageFallsBack", kLanguage, NewWithRememberedLanguage, std::nullopt},
                      UnreadableFile{"ChosenLanguageChangesNothing", kLanguage, LanguageChosen, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
