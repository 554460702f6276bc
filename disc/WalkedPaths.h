// Stored paths settled by the walk the check makes anyway, so that most need
// no look-up of their own: a path is settled when each of its names is, letters
// folded, the one name of its folder that the walk met so, and it ends in a file
// or a folder. The rest, and what the walk did not reach, DiscFinder finds.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DiscPath.h"
#include "DiscWalk.h"

class WalkedPaths {
public:
    // One name on the way of the stored paths, its letters folded as the disc matches them.
    struct Name {
        std::map<std::string, Name, std::less<>> below = {};
        int met = 0;  // names in its folder that fold to it
        WalkKind kind = WalkKind::Unreadable;
    };

    // Before the walk: a stored path in the file system's encoding; its number.
    std::size_t Add(std::string_view storedPath);

    // The disc folder's own name, where the walk begins.
    Name* Root() { return &root_; }

    // The walk met a name of this kind, its letters folded, in the folder of in;
    // the name the stored paths go on through, when it is a folder they enter.
    static Name* Met(Name* in, std::string_view folded, WalkKind kind);

    // After the walk: what the walk says of path, nothing when it leaves it open.
    std::optional<DiscLookup> Settled(std::size_t path) const;

private:
    Name root_;
    std::vector<std::vector<const Name*>> ways_;  // the names of each path, empty when the walk cannot settle it
};
