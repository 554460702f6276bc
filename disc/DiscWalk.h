// The walk over the disc folder that the check makes: every name once, in byte
// order within its folder, links not followed, one look-up of the system for
// each entry at most, in memory as much as the folders on the way hold.
#pragma once

#include <cstdint>
#include <string>

enum class WalkKind {
    File,
    Folder,
    Link,
    Special,     // a FIFO, a device or a socket
    Unreadable,  // a file, or a folder, that this user cannot read
};

class WalkVisitor {
public:
    virtual ~WalkVisitor() = default;
    // size only for a file; for a folder true enters it, Leave() coming after its entries.
    virtual bool Visit(const std::string& name, WalkKind kind, std::uint64_t size) = 0;
    virtual void Leave() = 0;
    // True ends the walk before the next entry (the user cancelled).
    virtual bool Stopped() { return false; }
};

// Visits what folder holds; nothing when it cannot be opened.
void WalkFolder(const std::string& folder, WalkVisitor& visitor);
