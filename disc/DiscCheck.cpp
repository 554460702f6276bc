#include "DiscCheck.h"

#include <algorithm>
#include <unordered_set>

#include "DiscPath.h"
#include "DiscWalk.h"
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

void CheckAutorun(const DiscFinder& disc, const std::optional<AutorunInf>& autorun,
                  const ToFileSystem& toFileSystem, std::vector<Finding>& findings)
{
    const std::string player = autorun ? ProgramOfCommand(autorun->Value("open")) : std::string();
    if (player.empty())
        findings.push_back({.kind = FindingKind::NoPlayer});
    else if (disc.Find(toFileSystem(player)).outcome != DiscLookup::Found)
        findings.push_back({.kind = FindingKind::PlayerNotFound, .storedPath = player});
    const std::string icon = autorun ? FileOfIcon(autorun->Value("icon")) : std::string();
    if (!icon.empty() && disc.Find(toFileSystem(icon)).outcome != DiscLookup::Found)
        findings.push_back({.kind = FindingKind::IconNotFound, .storedPath = icon});
}

void CheckEntries(const DiscFinder& disc, const ProjectModel& model, const ToFileSystem& toFileSystem,
                  std::vector<Finding>& findings)
{
    for (int s = 1; s <= kSections; ++s) {
        if (!model.InUse(s))
            continue;
        for (int e = 1; e <= kEntries; ++e) {
            const std::string& path = model.SectionOf(s).Entry(e).path;
            if (auto problem = EntryProblem(disc.Find(toFileSystem(path)).outcome))
                findings.push_back({.kind = *problem, .section = s, .entry = e, .storedPath = path});
        }
    }
}

// The names, the depth, the kinds and the size of what the walk meets.
class TreeCheck : public WalkVisitor {
public:
    TreeCheck(std::vector<Finding>& findings, const std::function<bool()>& goOn) : findings_(findings), goOn_(goOn)
    {
        folders_.push_back({});
    }

    bool Stopped() override
    {
        stopped_ = stopped_ || (goOn_ && !goOn_());
        return stopped_;
    }

    bool Visit(const std::string& name, WalkKind kind, std::uint64_t size) override
    {
        Folder& here = folders_.back();
        // Made only for a finding or a folder: most names need neither.
        auto file = [&] { return here.relative.empty() ? name : here.relative + "/" + name; };
        const std::size_t length = JolietLength(name);
        const std::size_t path = here.jolietPath + 1 + length;
        auto report = [&](FindingKind finding) { findings_.push_back({.kind = finding, .file = file()}); };
        if (length > kJolietNameLimit)
            report(FindingKind::NameTooLong);
        // One pass over the name, no library search per character: every name passes here.
        auto forbidden = [](char c) { return std::find(kJolietForbidden.begin(), kJolietForbidden.end(), c) != kJolietForbidden.end(); };
        if (std::any_of(name.begin(), name.end(), forbidden))
            report(FindingKind::NameWithForbiddenCharacter);
        if (path > kJolietPathLimit && !here.pathReported)
            report(FindingKind::PathTooLong);
        std::string folded = name;
        std::transform(folded.begin(), folded.end(), folded.begin(), FoldedAsWindows);
        // Windows finds either of two names that differ in letter case alone, and shows one.
        if (!here.foldedNames.insert(std::move(folded)).second)
            report(FindingKind::SameNameInOtherCase);
        switch (kind) {
        case WalkKind::Link:
            report(FindingKind::Link);
            return false;
        case WalkKind::Special:
            report(FindingKind::NotAFileOrFolder);
            return false;
        case WalkKind::Unreadable:
            report(FindingKind::Unreadable);
            return false;
        case WalkKind::File:
            if (platform::IsTemporaryName(name))
                report(FindingKind::TemporaryFileLeft);
            else
                bytes_ += (size + kBlock - 1) / kBlock * kBlock;
            return false;
        case WalkKind::Folder:
            break;
        }
        const bool tooDeep = here.depth + 1 > kIsoDepthLimit;
        if (tooDeep && !here.depthReported)
            report(FindingKind::FolderTooDeep);
        // Below a folder already reported, only the size still counts.
        folders_.push_back({.relative = file(), .jolietPath = path, .depth = here.depth + 1,
                            .pathReported = here.pathReported || path > kJolietPathLimit,
                            .depthReported = here.depthReported || tooDeep});
        return true;
    }

    void Leave() override { folders_.pop_back(); }

    std::uint64_t Bytes() const { return bytes_; }

private:
    struct Folder {
        std::string relative;
        std::size_t jolietPath = 0;
        int depth = 1;
        bool pathReported = false;
        bool depthReported = false;
        std::unordered_set<std::string> foldedNames = {};
    };

    std::vector<Finding>& findings_;
    const std::function<bool()>& goOn_;
    bool stopped_ = false;
    std::vector<Folder> folders_;
    std::uint64_t bytes_ = 0;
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
                               const std::optional<AutorunInf>& autorun, const ToFileSystem& toFileSystem,
                               std::uint64_t* bytes, const std::function<bool()>& goOn)
{
    std::vector<Finding> findings;
    if (platform::KindOf(discFolder) != platform::FileKind::Folder) {
        findings.push_back({.kind = FindingKind::DiscFolderMissing, .file = discFolder});
        return findings;
    }
    const DiscFinder disc(discFolder);
    CheckAutorun(disc, autorun, toFileSystem, findings);
    CheckEntries(disc, model, toFileSystem, findings);
    const std::vector<Finding> tree = CheckDiscTree(discFolder, goOn, bytes);
    findings.insert(findings.end(), tree.begin(), tree.end());
    return findings;
}

std::vector<Finding> CheckDiscTree(const std::string& discFolder, const std::function<bool()>& goOn,
                                   std::uint64_t* bytes)
{
    std::vector<Finding> findings;
    TreeCheck tree(findings, goOn);
    WalkFolder(discFolder, tree);
    if (bytes)
        *bytes = tree.Bytes();
    if (tree.Bytes() > kDvdBytes)
        findings.push_back({.kind = FindingKind::LargerThanDvd, .size = tree.Bytes()});
    else if (tree.Bytes() > kCdBytes)
        findings.push_back({.kind = FindingKind::LargerThanCd, .size = tree.Bytes()});
    return findings;
}

bool ImageRefuses(FindingKind kind)
{
    switch (kind) {
    case FindingKind::FolderTooDeep:
    case FindingKind::SameNameInOtherCase:
    case FindingKind::NotAFileOrFolder:
    case FindingKind::Unreadable:
    case FindingKind::TemporaryFileLeft:
        return true;
    default:
        return false;
    }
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
