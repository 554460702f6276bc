// A file read whole into memory, for the files that are kept or compared byte
// for byte rather than read line by line.
#pragma once

#include <cstddef>
#include <string>

enum class WholeRead {
    Read,
    CannotOpen,  // missing, or no regular file
    Failed,      // a read error before the end
    TooLarge,    // more bytes than the limit
};

struct WholeFile {
    WholeRead outcome;
    std::string bytes;  // what was read, never more than the limit
};

WholeFile ReadWholeFile(const std::string& path, std::size_t limit);
