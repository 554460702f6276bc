#include "TextCut.h"

std::string CutToLimit(std::string_view text, std::size_t limit, const LeadBytes& leads)
{
    // Characters are found from the start: a trail byte can look like a lead byte.
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t length = leads[static_cast<unsigned char>(text[end])] && end + 1 < text.size() ? 2 : 1;
        if (end + length > limit)
            break;
        end += length;
    }
    return std::string(text.substr(0, end));
}

bool IsBlank(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) > 32)
            return false;
    return true;
}
