// The one design in memory that every window edits and the project file holds.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

inline constexpr int kMenuItems = 10;
inline constexpr int kSections = 10;
inline constexpr int kEntries = 10;

struct MenuItem {
    std::string caption;      // at most 255 bytes
    std::string description;  // at most 255 bytes

    bool operator==(const MenuItem&) const = default;
};

struct SectionEntry {
    std::string name;         // at most 255 bytes
    std::string description;  // at most 255 bytes
    std::string path;         // at most 511 bytes

    bool operator==(const SectionEntry&) const = default;
};

struct Section {
    std::array<SectionEntry, kEntries> entries;

    SectionEntry& Entry(int e) { return entries.at(static_cast<std::size_t>(e - 1)); }
    const SectionEntry& Entry(int e) const { return entries.at(static_cast<std::size_t>(e - 1)); }

    bool operator==(const Section&) const = default;
};

// The project file as this run last loaded or saved it: its name then, and its bytes.
struct KnownProjectFile {
    std::string file;
    std::string bytes;
};

// Numbers are 1-based as the user sees them; 0 in a selection means none.
struct ProjectModel {
    std::array<MenuItem, kMenuItems> items;
    std::array<Section, kSections> sections;
    std::array<std::string, kMenuItems> defaultMenuCaptions;
    int SelectedItem = 0;
    bool MenuSaved = true;
    int SelectedSection = 0;
    int SelectedEntry = 0;
    bool SectionsSaved = true;
    // None until this run loads or saves the project file; a Save keeps other bytes in a backup first.
    std::optional<KnownProjectFile> knownProjectFile;

    MenuItem& Item(int n) { return items.at(static_cast<std::size_t>(n - 1)); }
    const MenuItem& Item(int n) const { return items.at(static_cast<std::size_t>(n - 1)); }
    Section& SectionOf(int s) { return sections.at(static_cast<std::size_t>(s - 1)); }
    const Section& SectionOf(int s) const { return sections.at(static_cast<std::size_t>(s - 1)); }
    const std::string& DefaultMenuCaption(int n) const { return defaultMenuCaptions.at(static_cast<std::size_t>(n - 1)); }

    // A MenuItem whose caption differs from its default menu caption is in use.
    bool InUse(int n) const { return Item(n).caption != DefaultMenuCaption(n); }
};
