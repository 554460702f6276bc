#include "ColourText.h"

#include <cstdint>

namespace {

constexpr std::uint64_t kLargest = 0xFFFFFFFF;
constexpr std::uint64_t kMostNegative = 0x80000000;

int DigitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<ColourValue> ReadInteger(std::string_view text)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(at);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    int base = 10;
    for (std::string_view prefix : {"$", "x", "X", "0x", "0X"})
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            base = 16;
            break;
        }
    if (text.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        // Checked at every digit, so neither the sum nor the colour can wrap.
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > kLargest)
            return std::nullopt;
    }
    if (!negative)
        return static_cast<ColourValue>(magnitude);
    if (magnitude > kMostNegative)
        return std::nullopt;
    return static_cast<ColourValue>(0u - static_cast<ColourValue>(magnitude));
}

}  // namespace

std::string ColourToText(ColourValue value)
{
    if (auto name = ColourName(value))
        return std::string(*name);
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "$";
    for (int shift = 28; shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0xF];
    return text;
}

std::optional<ColourValue> TextToColour(std::string_view text)
{
    if (auto value = NamedColour(text))
        return value;
    return ReadInteger(text);
}

std::string NotAnIntegerMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}
