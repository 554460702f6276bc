#include <gtest/gtest.h>

#include <QLocale>
#include <map>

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

// A word in each ANSI code page whose bytes read as another word in every other one.
struct CodePageSample {
    std::string bytes;
    const char16_t* text;
};

const std::map<int, CodePageSample> kSamples = {
    {1250, {"\xaf\xf3\xb3w \xb9\xe8\xf8", u"Żółw ąčř"}},
    {1251, {"\xcc\xe5\xed\xfe \xb2\xbf", u"Меню Ії"}},
    {1252, {"\x8cuvre \xf1\xff\xfd", u"Œuvre ñÿý"}},
    {1253, {"\xcc\xe5\xed\xef\xfd", u"Μενού"}},
    {1254, {"Men\xfc \xf0\xfd\xfe", u"Menü ğış"}},
    {1255, {"\xfa\xf4\xf8\xe9\xe8", u"תפריט"}},
    {1256, {"\xde\xc7\xc6\xe3\xc9", u"قائمة"}},
    {1257, {"Meniu \xe0\xeb\xf8", u"Meniu ąėų"}},
    {1258, {"\xd0\xf5n \xfd\xe3", u"Đơn ưă"}},
    {874, {"\xe0\xc1\xb9\xd9", u"เมนู"}},
    {932, {"\x83\x81\x83\x6a\x83\x85\x81\x5b", u"メニュー"}},
    {936, {"\xb2\xcb\xb5\xa5", u"菜单"}},
    {949, {"\xb8\xde\xb4\xba", u"메뉴"}},
    {950, {"\xbf\xef\xb3\xe6", u"選單"}},
};

struct LocaleCodePage {
    const char* locale;
    int codePage;  // the one Windows uses for the locale
};

void PrintTo(const LocaleCodePage& c, std::ostream* os) { *os << c.locale; }

class LocaleTable : public ::testing::TestWithParam<LocaleCodePage> {};

TEST_P(LocaleTable, StoredTextsUseTheCodePageWindowsHasForTheLocale)
{
    const QLocale locale(GetParam().locale);
    ASSERT_NE(locale.language(), QLocale::C) << "Qt does not know the locale";
    const AnsiCodePage codePage(AnsiCodePage::NameForLocale(locale));
    const CodePageSample& sample = kSamples.at(GetParam().codePage);
    EXPECT_EQ(codePage.ToText(sample.bytes), QString::fromUtf16(sample.text)) << codePage.Name().constData();
    EXPECT_EQ(codePage.ToBytes(QString::fromUtf16(sample.text)), sample.bytes) << codePage.Name().constData();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LocaleTable,
    ::testing::Values(
        LocaleCodePage{"uk_UA", 1251}, LocaleCodePage{"ru_RU", 1251}, LocaleCodePage{"be_BY", 1251},
        LocaleCodePage{"bg_BG", 1251}, LocaleCodePage{"mk_MK", 1251}, LocaleCodePage{"sr_Cyrl_RS", 1251},
        LocaleCodePage{"ky_KG", 1251}, LocaleCodePage{"tt_RU", 1251}, LocaleCodePage{"mn_MN", 1251},
        LocaleCodePage{"cs_CZ", 1250}, LocaleCodePage{"pl_PL", 1250}, LocaleCodePage{"hu_HU", 1250},
        LocaleCodePage{"sk_SK", 1250}, LocaleCodePage{"sl_SI", 1250}, LocaleCodePage{"hr_HR", 1250},
        LocaleCodePage{"ro_RO", 1250}, LocaleCodePage{"sq_AL", 1250}, LocaleCodePage{"sr_Latn_RS", 1250},
        LocaleCodePage{"bs_Latn_BA", 1250}, LocaleCodePage{"el_GR", 1253}, LocaleCodePage{"tr_TR", 1254},
        LocaleCodePage{"az_Latn_AZ", 1254}, LocaleCodePage{"uz_Latn_UZ", 1254}, LocaleCodePage{"he_IL", 1255},
        LocaleCodePage{"ar_SA", 1256}, LocaleCodePage{"fa_IR", 1256}, LocaleCodePage{"ur_PK", 1256},
        LocaleCodePage{"et_EE", 1257}, LocaleCodePage{"lv_LV", 1257}, LocaleCodePage{"lt_LT", 1257},
        LocaleCodePage{"vi_VN", 1258}, LocaleCodePage{"th_TH", 874}, LocaleCodePage{"ja_JP", 932},
        LocaleCodePage{"zh_CN", 936}, LocaleCodePage{"ko_KR", 949}, LocaleCodePage{"zh_TW", 950},
        // Every other locale: 1252.
        LocaleCodePage{"en_US", 1252}, LocaleCodePage{"de_DE", 1252}, LocaleCodePage{"fr_FR", 1252},
        LocaleCodePage{"es_ES", 1252}, LocaleCodePage{"pt_BR", 1252}, LocaleCodePage{"nl_NL", 1252},
        LocaleCodePage{"sv_SE", 1252}, LocaleCodePage{"fi_FI", 1252}, LocaleCodePage{"it_IT", 1252}),
    [](const auto& info) { return std::string(info.param.locale); });

}  // namespace
