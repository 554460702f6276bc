#include <gtest/gtest.h>

#include <QLocale>

#include "AnsiCodePage.h"

namespace {

struct RoundTrip {
    const char* codePage;
    std::string bytes;
    const char16_t* text;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.codePage; }

class CodePageRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CodePageRoundTrip, BytesBecomeTextAndBack)
{
    const RoundTrip& c = GetParam();
    const AnsiCodePage codePage(c.codePage);
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(codePage.ToText(c.bytes), text);
    EXPECT_EQ(codePage.ToBytes(text), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Pages, CodePageRoundTrip,
                         ::testing::Values(RoundTrip{"windows-1251", "\xcc\xe5\xed\xfe \xb2\xbf", u"Меню Ії"},
                                           RoundTrip{"windows-1252", "Gr\xfc\xdf\x65 \x80", u"Grüße €"},
                                           RoundTrip{"windows-1250", "\xbf\xf3\xb3w", u"żółw"},
                                           RoundTrip{"Shift_JIS", "\x83\x81\x83\x6a\x83\x85\x81\x5b", u"メニュー"}));

TEST(AnsiCodePage, CharacterTheCodePageLacksBecomesQuestionMark)
{
    const AnsiCodePage cyrillic("windows-1251");
    EXPECT_EQ(cyrillic.ToBytes(QStringLiteral("a€ü中😀b")), "a\x88??" "?b");
    EXPECT_EQ(AnsiCodePage("windows-1252").ToBytes(QStringLiteral("Ж")), "?");
}

TEST(AnsiCodePage, LimitCountsBytesAndNeverSplitsACharacter)
{
    const AnsiCodePage japanese("Shift_JIS");
    qsizetype used = 0;
    EXPECT_EQ(japanese.ToBytes(QStringLiteral("aメニ"), 4, &used), "a\x83\x81");
    EXPECT_EQ(used, 2);
    EXPECT_EQ(AnsiCodePage("windows-1252").ToBytes(QStringLiteral("abcdef"), 3, &used), "abc");
    EXPECT_EQ(used, 3);
}

TEST(AnsiCodePage, LeadBytesAreTheOnesThatBeginADoubleByteCharacter)
{
    const LeadBytes japanese = AnsiCodePage("Shift_JIS").Leads();
    for (int lead : {0x81, 0x9F, 0xE0})
        EXPECT_TRUE(japanese[static_cast<std::size_t>(lead)]) << lead;
    for (int single : {0x41, 0x80, 0xA1, 0xDF})  // 0xA1 to 0xDF: half-width katakana, one byte each
        EXPECT_FALSE(japanese[static_cast<std::size_t>(single)]) << single;
    EXPECT_TRUE(AnsiCodePage("GBK").Leads()[0x81]);
    EXPECT_TRUE(AnsiCodePage("Big5").Leads()[0xA4]);
    EXPECT_TRUE(AnsiCodePage("windows-1252").Leads().none());
    EXPECT_TRUE(AnsiCodePage("windows-1251").Leads().none());
}

TEST(AnsiCodePage, NameFollowsWindowsForTheLocale)
{
    EXPECT_EQ(AnsiCodePage::NameForLocale(QLocale("uk_UA")), "windows-1251");
    EXPECT_EQ(AnsiCodePage::NameForLocale(QLocale("de_DE")), "windows-1252");
    EXPECT_EQ(AnsiCodePage::NameForLocale(QLocale("pl_PL")), "windows-1250");
    EXPECT_EQ(AnsiCodePage::NameForLocale(QLocale("sr_Latn_RS")), "windows-1250");
    EXPECT_EQ(AnsiCodePage::NameForLocale(QLocale("sr_Cyrl_RS")), "windows-1251");
    EXPECT_EQ(AnsiCodePage::NameForLocale(QLocale("zh_TW")), "Big5");
    EXPECT_EQ(AnsiCodePage::NameForLocale(QLocale("zh_CN")), "GBK");
    EXPECT_EQ(AnsiCodePage::NameForLocale(QLocale("ja_JP")), "Shift_JIS");
}

}  // namespace
