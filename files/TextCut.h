// Cutting a stored text to its byte limit without splitting a double-byte
// character of the code page it is in.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

// The bytes that begin a double-byte character of a code page: none in a
// single-byte one.
using LeadBytes = std::bitset<256>;

// The longest start of text that holds at most limit bytes and ends between
// two characters.
std::string CutToLimit(std::string_view text, std::size_t limit, const LeadBytes& leads);

// True when the text holds nothing but blanks and control bytes (32 and below):
// such a stored text counts as none.
bool IsBlank(std::string_view text);
