// The line reader against a plain in-memory reading of the same bytes by the
// rule: values, their limits, and where a CR may stay.
#include <algorithm>
#include <string>
#include <vector>

#include "LineReader.h"
#include "ScratchFolder.h"

namespace {

// The rule on a whole buffer: 0x1A ends the file, LF ends a line, a CR right
// before it goes, a line is cut at the limit, the value at the end gets the rest.
std::vector<std::string> ByTheRule(std::string_view bytes, std::size_t limit, std::size_t count)
{
    bytes = bytes.substr(0, std::min(bytes.find('\x1A'), bytes.size()));
    std::vector<std::string> values;
    while (values.size() < count) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        values.emplace_back(line.substr(0, limit));
        if (lf == std::string_view::npos)
            break;
        bytes.remove_prefix(lf + 1);
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    if (size == 0)
        return 0;
    // The first byte picks the limit: the two the program uses, or a small one
    // that puts cuts next to line ends.
    const std::size_t limits[] = {kTextLimit, kPathLimit, 1, 2, 3};
    const std::size_t limit = limits[data[0] % 5];
    const std::string_view bytes = Bytes(data + 1, size - 1);
    constexpr std::size_t kValues = 40;

    auto reader = LineReader::Open(folder.Write("input", bytes));
    Require(reader.has_value(), "a regular file opens");
    std::vector<std::string> values;
    std::string value = "untouched";
    while (values.size() < kValues && reader->Read(value, limit)) {
        values.push_back(value);
        Require(value.size() <= limit, "no value longer than its limit");
        Require(value.find('\n') == std::string::npos, "no value holds an LF");
    }
    Require(values == ByTheRule(bytes, limit, kValues), "values as the rule reads them");
    if (values.size() < kValues) {
        value = "untouched";
        Require(!reader->Read(value, limit) && value == "untouched", "after the end, values keep what they held");
    }
    return 0;
}
