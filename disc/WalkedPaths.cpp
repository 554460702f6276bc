#include "WalkedPaths.h"

#include <algorithm>

std::size_t WalkedPaths::Add(std::string_view storedPath)
{
    std::vector<const Name*> way;
    const auto parts = PathParts(storedPath);
    // ".." and the disc's root are settled by the look-up without looking at the disc.
    const bool walkable = !parts.empty() && std::find(parts.begin(), parts.end(), "..") == parts.end();
    Name* name = &root_;
    for (std::string_view part : parts) {
        if (!walkable)
            break;
#ifdef _WIN32
        // Windows drops trailing dots and spaces from a name it looks up: the look-up knows how.
        if (part.back() == '.' || part.back() == ' ') {
            way.clear();
            break;
        }
#endif
        std::string folded(part);
        std::transform(folded.begin(), folded.end(), folded.begin(), FoldedAsWindows);
        name = &name->below[std::move(folded)];
        way.push_back(name);
    }
    ways_.push_back(std::move(way));
    return ways_.size() - 1;
}

WalkedPaths::Name* WalkedPaths::Met(Name* in, std::string_view folded, WalkKind kind)
{
    const auto name = in->below.find(folded);
    if (name == in->below.end())
        return nullptr;
    ++name->second.met;
    name->second.kind = kind;
    return kind == WalkKind::Folder ? &name->second : nullptr;
}

std::optional<DiscLookup> WalkedPaths::Settled(std::size_t path) const
{
    const std::vector<const Name*>& way = ways_[path];
    if (way.empty())
        return std::nullopt;
    // A name in other letter case beside it, a link, what cannot be read: the look-up decides as it always has.
    const bool clear = std::all_of(way.begin(), way.end() - 1, [](const Name* name) { return name->met == 1 && name->kind == WalkKind::Folder; });
    const Name* last = way.back();
    if (!clear || last->met != 1)
        return std::nullopt;
    if (last->kind == WalkKind::File)
        return DiscLookup::Found;
    if (last->kind == WalkKind::Folder)
        return DiscLookup::NotAFile;
    return std::nullopt;
}
