#include <gtest/gtest.h>

#include "TextCut.h"

namespace {

TEST(CutToLimit, KeepsWholeCharactersFoundFromTheStart)
{
    LeadBytes leads;
    leads[0x83] = true;
    EXPECT_EQ(CutToLimit("abcd", 3, leads), "abc");
    EXPECT_EQ(CutToLimit("a\x83\x81", 2, leads), "a");
    EXPECT_EQ(CutToLimit("a\x83\x81", 3, leads), "a\x83\x81");
    // The second byte of a double-byte character is no lead, though its value is one.
    EXPECT_EQ(CutToLimit("\x83\x83" "b\x83", 3, leads), "\x83\x83" "b");
    EXPECT_EQ(CutToLimit("ab\x83", 3, leads), "ab\x83");  // a lead byte that ends the text is a character
    EXPECT_EQ(CutToLimit("abcd", 9, LeadBytes{}), "abcd");
}

}  // namespace
