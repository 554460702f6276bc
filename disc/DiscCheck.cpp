#include "DiscCheck.h"

#include <algorithm>
#include <unordered_set>

#include "DiscPath.h"
#include "DiscWalk.h"
#include "Folders.h"
#include "ReplaceFile.h"
#include "WalkedPaths.h"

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

// The stored paths the check looks for, in the order of their findings: the
// player and the icon of autorun.inf, then the entries of the sections in use.
class LookedFor {
public:
    LookedFor(const std::optional<AutorunInf>& autorun, const ProjectModel& model, const ToFileSystem& toFileSystem)
        : player_(autorun ? ProgramOfCommand(autorun->Value("open")) : std::string()),
          icon_(autorun ? FileOfIcon(autorun->Value("icon")) : std::string())
    {
        if (!player_.empty())
            Add(player_, toFileSystem);
        if (!icon_.empty())
            Add(icon_, toFileSystem);
        for (int s = 1; s <= kSections; ++s)
            if (model.InUse(s))
                for (int e = 1; e <= kEntries; ++e)
                    Add(model.SectionOf(s).Entry(e).path, toFileSystem);
    }

    WalkedPaths& Walked() { return walked_; }

    // After the whole walk: the findings of the paths looked for.
    void Report(const ProjectModel& model, const std::string& discFolder, std::vector<Finding>& findings) const
    {
        std::optional<DiscFinder> disc;
        std::size_t next = 0;
        auto outcome = [&] {
            const std::size_t path = next++;
            if (const auto settled = walked_.Settled(path))
                return *settled;
            if (!disc)
                disc.emplace(discFolder);
            return disc->Find(fileSystemPaths_[path]).outcome;
        };
        if (player_.empty())
            findings.push_back({.kind = FindingKind::NoPlayer});
        else if (outcome() != DiscLookup::Found)
            findings.push_back({.kind = FindingKind::PlayerNotFound, .storedPath = player_});
        if (!icon_.empty() && outcome() != DiscLookup::Found)
            findings.push_back({.kind = FindingKind::IconNotFound, .storedPath = icon_});
        for (int s = 1; s <= kSections; ++s) {
            if (!model.InUse(s))
                continue;
            for (int e = 1; e <= kEntries; ++e)
                if (const auto problem = EntryProblem(outcome()))
                    findings.push_back({.kind = *problem, .section = s, .entry = e, .storedPath = model.SectionOf(s).Entry(e).path});
        }
    }

private:
    void Add(const std::string& stored, const ToFileSystem& toFileSystem)
    {
        fileSystemPaths_.push_back(toFileSystem(stored));
        walked_.Add(fileSystemPaths_.back());
    }

    std::string player_;
    std::string icon_;
    std::vector<std::string> fileSystemPaths_;
    WalkedPaths walked_;
};

// The names, the depth, the kinds and the size of what the walk meets.
class TreeCheck : public WalkVisitor {
public:
    TreeCheck(std::vector<Finding>& findings, const std::function<bool()>& goOn, WalkedPaths* walked)
        : findings_(findings), goOn_(goOn)
    {
        folders_.push_back({.way = walked ? walked->Root() : nullptr});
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
        WalkedPaths::Name* way = here.way ? WalkedPaths::Met(here.way, folded, kind) : nullptr;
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
                            .depthReported = here.depthReported || tooDeep, .way = way});
        return true;
    }

    void Leave() override { folders_.pop_back(); }

    std::uint64_t Bytes() const { return bytes_; }

private:
    struct Folder {
        std::string relative = {};
        std::size_t jolietPath = 0;
        int depth = 1;
        bool pathReported = false;
        bool depthReported = false;
        std::unordered_set<std::string> foldedNames = {};
        WalkedPaths::Name* way = nullptr;  // where stored paths go on, if any do
    };

    std::vector<Finding>& findings_;
    const std::function<bool()>& goOn_;
    bool stopped_ = false;
    std::vector<Folder> folders_;
    std::uint64_t bytes_ = 0;
};

std::vector<Finding> WalkedTree(const std::string& discFolder, const std::function<bool()>& goOn, std::uint64_t* bytes,
                                WalkedPaths* walked)
{
    std::vector<Finding> findings;
    TreeCheck tree(findings, goOn, walked);
    WalkFolder(discFolder, tree);
    if (bytes)
        *bytes = tree.Bytes();
    if (tree.Bytes() > kDvdBytes)
        findings.push_back({.kind = FindingKind::LargerThanDvd, .size = tree.Bytes()});
    else if (tree.Bytes() > kCdBytes)
        findings.push_back({.kind = FindingKind::LargerThanCd, .size = tree.Bytes()});
    return findings;
}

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
    // The walk comes first, for it settles most of what is looked for; its findings come after.
    LookedFor lookedFor(autorun, model, toFileSystem);
    const std::vector<Finding> tree = WalkedTree(discFolder, goOn, bytes, &lookedFor.Walked());
    lookedFor.Report(model, discFolder, findings);
    findings.insert(findings.end(), tree.begin(), tree.end());
    return findings;
}

std::vector<Finding> CheckDiscTree(const std::string& discFolder, const std::function<bool()>& goOn,
                                   std::uint64_t* bytes)
{
    return WalkedTree(discFolder, goOn, bytes, nullptr);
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
