// A folder for one fuzzing process, where each input is written as the file
// the code under test opens, since the readers work on files, not buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    const std::string& Base() const { return base_; }
    // Writes bytes to a file below the folder (its folders created); returns its path.
    std::string Write(const std::string& relative, std::string_view bytes) const;
    void Remove(const std::string& relative) const;

private:
    std::string base_;
};

// The fuzzer's input as bytes.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Aborts, so that libFuzzer records the input, when a property does not hold.
void Require(bool holds, const char* property);
