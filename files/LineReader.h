// Reads the values of a text file, one per line, by the one rule that every
// file of the program follows, in constant memory whatever the line lengths.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "ByteLimits.h"
#include "Platform.h"

class LineReader {
public:
    // Nothing when the file cannot be opened (missing, no access, not a regular file).
    [[nodiscard]] static std::optional<LineReader> Open(const std::string& path);

    // Reads the next line into value, at most limit bytes of it. A CR right
    // before the LF is dropped; any other CR is kept. Once the end of the file
    // (or a byte 0x1A) has been met, value receives what was read of it and
    // every later call leaves its value untouched and returns false. A read
    // error ends the reading too, but with false at once: then nothing read
    // from the file may be taken as its content.
    bool Read(std::string& value, std::size_t limit);

    // Reads a line and throws it away.
    bool Skip();

    // True once a value has met the end of the file.
    bool Ended() const { return finished_ && !failed_; }

    // True once the system has failed a read: the file cannot be read whole.
    bool Failed() const { return failed_; }

private:
    explicit LineReader(platform::ReadOnlyFile file);
    bool Fill();

    platform::ReadOnlyFile file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;     // no bytes beyond end_ will be read
    bool finished_ = false;  // a value has met the end of the file, or a read failed
    bool failed_ = false;
};
