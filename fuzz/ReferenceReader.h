// The reading rule in its plainest form, byte by byte over the whole input in
// memory, with no buffer: the yardstick the program's readers are fuzzed against.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ReferenceReader {
public:
    explicit ReferenceReader(std::string_view bytes) : bytes_(bytes) {}

    // The next line's first limit bytes, less the CR of a CR LF; at the end of
    // the input (or a 0x1A) what was read of the line, after that nothing:
    // false, and value untouched.
    bool Read(std::string& value, std::size_t limit);

    // True once a value has met the end of the input.
    bool Ended() const { return finished_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool finished_ = false;
};
