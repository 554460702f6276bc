// The line reader against the byte-by-byte reference, value for value, on
// files whose 64 KiB read-buffer seam falls anywhere in the fuzzed bytes.
#include <string>

#include "ByteLimits.h"
#include "LineReader.h"
#include "ReferenceReader.h"
#include "ScratchFolder.h"

namespace {

constexpr std::size_t kReadBuffer = 64 * 1024;

// The limits the program reads with, and small ones that put cuts next to line ends.
constexpr std::size_t kLimits[] = {kTextLimit, kPathLimit, 0, 1, 2, 3, 254, 256};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    if (size < 3)
        return 0;
    // Byte 0 picks the limits, four values in turn; bytes 1 and 2 where the
    // seam falls: behind a filler line that ends before the fuzzed bytes, at
    // any offset into them, or no filler and a small file.
    const std::uint8_t limitsPicked = data[0];
    const std::size_t seamChoice = data[1] | static_cast<std::size_t>(data[2]) << 8;
    const std::string_view fuzzed = Bytes(data + 3, size - 3);
    std::string bytes;
    if (seamChoice % 4 != 0) {
        const std::size_t seamAt = (seamChoice / 4) % (fuzzed.size() + 1);
        bytes.assign(kReadBuffer - seamAt - 1, 'f');
        bytes += '\n';
    }
    bytes += fuzzed;

    auto reader = LineReader::Open(folder.Write("input", bytes));
    Require(reader.has_value(), "a regular file opens");
    ReferenceReader reference(bytes);
    for (std::size_t n = 0;; ++n) {
        const std::size_t limit = kLimits[(limitsPicked >> (2 * (n % 4))) % 4 + (n % 2) * 4];
        std::string value = "untouched", expected = "untouched";
        const bool read = reader->Read(value, limit);
        Require(read == reference.Read(expected, limit), "the file ends at the same value");
        Require(value == expected, "every value as the reference reads it");
        Require(reader->Ended() == reference.Ended(), "the end is met at the same value");
        if (!read)
            break;
    }
    return 0;
}
