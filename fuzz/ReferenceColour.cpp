#include "ReferenceColour.h"

#include <cstdio>

#include "ReferenceColourNames.h"

namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

int Digit(char c, int base)
{
    const char* digits = "0123456789abcdef";
    for (int d = 0; d < base; ++d)
        if (Lower(c) == digits[d])
            return d;
    return -1;
}

// Leading zeros dropped, a number with more digits than the largest 32-bit one
// is too large before any arithmetic; what is left fits 64 bits.
std::optional<std::uint32_t> Integer(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::string_view rest = text.substr(at);
    int base = 10;
    if (rest.substr(0, 1) == "$" || rest.substr(0, 1) == "x" || rest.substr(0, 1) == "X") {
        base = 16;
        rest.remove_prefix(1);
    } else if (rest.substr(0, 2) == "0x" || rest.substr(0, 2) == "0X") {
        base = 16;
        rest.remove_prefix(2);
    }
    if (rest.empty())
        return std::nullopt;
    for (char c : rest)
        if (Digit(c, base) < 0)
            return std::nullopt;
    while (rest.size() > 1 && rest[0] == '0')
        rest.remove_prefix(1);
    if (rest.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    unsigned long long magnitude = 0;
    for (char c : rest)
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(Digit(c, base));
    if (!negative)
        return magnitude <= 4294967295ull ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(magnitude))
                                          : std::nullopt;
    if (magnitude > 2147483648ull)
        return std::nullopt;
    return static_cast<std::uint32_t>((4294967296ull - magnitude) % 4294967296ull);
}

}  // namespace

std::optional<std::uint32_t> ReferenceTextToColour(std::string_view text)
{
    for (const auto& [name, value] : kReferenceColourNames)
        if (SameIgnoringCase(text, name))
            return value;
    return Integer(text);
}

std::string ReferenceColourToText(std::uint32_t value)
{
    for (const auto& [name, named] : kReferenceColourNames)
        if (named == value)
            return name;
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(value));
    return text;
}
