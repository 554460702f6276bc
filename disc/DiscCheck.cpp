#include "DiscCheck.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "DiscPath.h"
#include "Folders.h"
#include "ReplaceFile.h"

namespace {

// Characters Joliet does not allow in a name ("/" cannot be in one anyway).
constexpr std::string_view kJolietForbidden = "*:;?\\";

constexpr std::uint64_t kBlock = 2048;

std::optional<FindingKind> EntryProblem(DiscLookup outcome)
{
    switch (outcome) {
    case DiscLookup::Found:
        return std::nullopt;
    case DiscLookup::EmptyPath:
        return FindingKind::EntryPathEmpty;
    case DiscLookup::NotFound:
        return FindingKind::EntryNotFound;
    case DiscLookup::NotAFile:
        return FindingKind::EntryNotAFile;
    case DiscLookup::LeadsOut:
        return FindingKind::EntryLeadsOut;
    }
    return std::nullopt;
}

void CheckAutorun(const std::string& discFolder, const std::optional<AutorunInf>& autorun,
                  const ToFileSystem& toFileSystem, std::vector<Finding>& findings)
{
    const std::string player = autorun ? ProgramOfCommand(autorun->Value("open")) : std::string();
    if (player.empty())
        findings.push_back({.kind = FindingKind::NoPlayer});
    else if (FindOnDisc(discFolder, toFileSystem(player)).outcome != DiscLookup::Found)
        findings.push_back({.kind = FindingKind::PlayerNotFound, .storedPath = player});
    const std::string icon = autorun ? FileOfIcon(autorun->Value("icon")) : std::string();
    if (!icon.empty() && FindOnDisc(discFolder, toFileSystem(icon)).outcome != DiscLookup::Found)
        findings.push_back({.kind = FindingKind::IconNotFound, .storedPath = icon});
}

void CheckEntries(const std::string& discFolder, const ProjectModel& model, const ToFileSystem& toFileSystem,
                  std::vector<Finding>& findings)
{
    for (int s = 1; s <= kSections; ++s) {
        if (!model.InUse(s))
            continue;
        for (int e = 1; e <= kEntries; ++e) {
            const std::string& path = model.SectionOf(s).Entry(e).path;
            if (auto problem = EntryProblem(FindOnDisc(discFolder, toFileSystem(path)).outcome))
                findings.push_back({.kind = *problem, .section = s, .entry = e, .storedPath = path});
        }
    }
}

// Walks the folder without following links: the names, the depth and the size.
class TreeCheck {
public:
    explicit TreeCheck(std::vector<Finding>& findings) : findings_(findings) {}

    void Walk(const std::filesystem::path& folder, const std::string& relative, std::size_t jolietPath, int depth)
    {
        std::error_code error;
        std::vector<std::filesystem::directory_entry> entries;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            entries.push_back(*it);
        std::sort(entries.begin(), entries.end());
        for (const auto& entry : entries) {
            const std::string name = entry.path().filename().string();
            const std::string file = relative.empty() ? name : relative + "/" + name;
            const std::size_t path = jolietPath + 1 + JolietLength(name);
            const auto status = entry.symlink_status(error);
            auto report = [&](FindingKind kind) { findings_.push_back({.kind = kind, .file = file}); };
            if (JolietLength(name) > kJolietNameLimit)
                report(FindingKind::NameTooLong);
            if (name.find_first_of(kJolietForbidden) != std::string::npos)
                report(FindingKind::NameWithForbiddenCharacter);
            if (path > kJolietPathLimit && !pathReported_)
                report(FindingKind::PathTooLong);
            if (std::filesystem::is_symlink(status)) {
                report(FindingKind::Link);
            } else if (std::filesystem::is_directory(status)) {
                const bool tooDeep = depth + 1 > kIsoDepthLimit;
                if (tooDeep && !depthReported_)
                    report(FindingKind::FolderTooDeep);
                // Below a folder already reported, only the size still counts.
                const bool pathBefore = pathReported_, depthBefore = depthReported_;
                pathReported_ = pathReported_ || path > kJolietPathLimit;
                depthReported_ = depthReported_ || tooDeep;
                Walk(entry.path(), file, path, depth + 1);
                pathReported_ = pathBefore;
                depthReported_ = depthBefore;
            } else if (std::filesystem::is_regular_file(status) && platform::IsTemporaryName(name)) {
                report(FindingKind::TemporaryFileLeft);
            } else if (std::filesystem::is_regular_file(status)) {
                const auto size = entry.file_size(error);
                if (!error)
                    bytes_ += (size + kBlock - 1) / kBlock * kBlock;
            }
        }
    }

    std::uint64_t Bytes() const { return bytes_; }

private:
    std::vector<Finding>& findings_;
    std::uint64_t bytes_ = 0;
    bool pathReported_ = false;
    bool depthReported_ = false;
};

}  // namespace

std::size_t JolietLength(std::string_view name)
{
#ifdef _WIN32
    // Names come in the ANSI code page, one byte a character in the code pages of this program's languages.
    return name.size();
#else
    // UTF-8: one character per lead byte; four-byte sequences take two UTF-16 units.
    std::size_t units = 0;
    for (unsigned char c : name) {
        if ((c & 0xC0) != 0x80)
            ++units;
        if (c >= 0xF0)
            ++units;
    }
    return units;
#endif
}

std::vector<Finding> CheckDisc(const std::string& discFolder, const ProjectModel& model,
                               const std::optional<AutorunInf>& autorun, const ToFileSystem& toFileSystem)
{
    std::vector<Finding> findings;
    if (platform::KindOf(discFolder) != platform::FileKind::Folder) {
        findings.push_back({.kind = FindingKind::DiscFolderMissing, .file = discFolder});
        return findings;
    }
    CheckAutorun(discFolder, autorun, toFileSystem, findings);
    CheckEntries(discFolder, model, toFileSystem, findings);
    TreeCheck tree(findings);
    tree.Walk(std::filesystem::path(discFolder), {}, 0, 1);
    if (tree.Bytes() > kDvdBytes)
        findings.push_back({.kind = FindingKind::LargerThanDvd, .size = tree.Bytes()});
    else if (tree.Bytes() > kCdBytes)
        findings.push_back({.kind = FindingKind::LargerThanCd, .size = tree.Bytes()});
    return findings;
}

std::string DiscLabel(const ProjectModel& model, const std::optional<AutorunInf>& autorun)
{
    if (autorun) {
        if (std::string label = autorun->Value("label"); !label.empty())
            return label;
    }
    for (int n = 1; n <= kMenuItems; ++n)
        if (model.InUse(n))
            return model.Item(n).caption;
    return model.Item(1).caption;
}
