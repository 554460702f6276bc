#include <gtest/gtest.h>

#include <QLocale>
#include <QStringDecoder>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AnsiCodePage.h"
#include "FileNameText.h"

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

#ifndef _WIN32
// One decoder serves every pair: what one pair leaves in it must not change the next.
// The ANSI code pages of Windows, and one more.
std::vector<const char*> WindowsCodePagesAnd(const char* more)
{
    return {"windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254",
            "windows-1255", "windows-1256", "windows-1257", "windows-1258", "windows-874",
            "Shift_JIS",    "GBK",          "Big5",         "windows-949",  more};
}

class LeadBytesOfCodePage : public ::testing::TestWithParam<const char*> {};

TEST_P(LeadBytesOfCodePage, AreTheOnesAFreshDecoderFindsPairByPair)
{
    LeadBytes fresh;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char pair[] = {static_cast<char>(byte), 'A'};
        QStringDecoder decoder(GetParam());
        fresh[static_cast<std::size_t>(byte)] = QString(decoder.decode(QByteArrayView(pair, 2))).size() == 1;
    }
    EXPECT_EQ(AnsiCodePage(GetParam()).Leads(), fresh);
}

INSTANTIATE_TEST_SUITE_P(Pages, LeadBytesOfCodePage,
                         ::testing::ValuesIn(WindowsCodePagesAnd("UTF-8")));
#endif

#ifndef Q_OS_WIN
// A stored path of ASCII alone skips the converter only where that changes nothing.
class AsciiPathOfCodePage : public ::testing::TestWithParam<const char*> {};

TEST_P(AsciiPathOfCodePage, BecomesTheFileNameTheConverterMakes)
{
    std::string path;
    for (char c = ' '; c <= '~'; ++c)
        path += c;
    const AnsiCodePage page(GetParam());
    EXPECT_EQ(StoredNameBytes(path, page), FileNameBytes(page.ToText(path)));
}

INSTANTIATE_TEST_SUITE_P(Pages, AsciiPathOfCodePage,
                         ::testing::ValuesIn(WindowsCodePagesAnd("UTF-16")));
#endif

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

void ExpectCodePage(const QByteArray& name, int expected)
{
    const AnsiCodePage codePage(name);
    const CodePageSample& sample = kSamples.at(expected);
    EXPECT_EQ(codePage.ToText(sample.bytes), QString::fromUtf16(sample.text)) << name.constData();
    EXPECT_EQ(codePage.ToBytes(QString::fromUtf16(sample.text)), sample.bytes) << name.constData();
}

TEST_P(LocaleTable, StoredTextsUseTheCodePageWindowsHasForTheLocale)
{
    const QLocale locale(GetParam().locale);
    ASSERT_NE(locale.language(), QLocale::C) << "Qt does not know the locale";
    ExpectCodePage(AnsiCodePage::NameForLocale(locale), GetParam().codePage);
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

// POSIX names: a codeset says nothing of the language, a modifier may name the script.
class PosixLocaleTable : public ::testing::TestWithParam<LocaleCodePage> {};

TEST_P(PosixLocaleTable, StoredTextsUseTheCodePageWindowsHasForTheLocale)
{
    ExpectCodePage(AnsiCodePage::NameForPosixLocale(GetParam().locale), GetParam().codePage);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PosixLocaleTable,
    ::testing::Values(
        LocaleCodePage{"sr_RS", 1251}, LocaleCodePage{"sr_RS@cyrillic", 1251}, LocaleCodePage{"sr_RS@latin", 1250},
        LocaleCodePage{"sr_RS.UTF-8@latin", 1250}, LocaleCodePage{"sr_ME.UTF-8", 1250},
        LocaleCodePage{"bs_BA.UTF-8", 1250}, LocaleCodePage{"uz_UZ.UTF-8", 1254},
        LocaleCodePage{"uz_UZ.UTF-8@cyrillic", 1251}, LocaleCodePage{"az_AZ.UTF-8", 1254},
        LocaleCodePage{"tt_RU.UTF-8@iqtelif", 1251}, LocaleCodePage{"zh_CN.UTF-8", 936},
        LocaleCodePage{"zh_SG.GBK", 936}, LocaleCodePage{"zh_TW.UTF-8", 950}, LocaleCodePage{"zh_HK.UTF-8", 950},
        LocaleCodePage{"ru_RU.KOI8-R", 1251}, LocaleCodePage{"ru", 1251}, LocaleCodePage{"de_DE@euro", 1252},
        LocaleCodePage{"ja_JP.eucJP", 932}, LocaleCodePage{"C", 1252}, LocaleCodePage{"C.UTF-8", 1252},
        LocaleCodePage{"POSIX", 1252}),
    [](const auto& info) {
        std::string name = info.param.locale;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

#ifndef _WIN32
// Windows has a code page of its own; elsewhere the locale's variables decide.

// The variables set, empty ones included; the other variables of the locale are unset.
struct LocaleEnvironment {
    const char* name;
    std::vector<std::pair<const char*, const char*>> set;
    int codePage;
};

void PrintTo(const LocaleEnvironment& c, std::ostream* os) { *os << c.name; }

// Sets the variables for the scope, and puts back what they were.
class LocaleVariables {
public:
    explicit LocaleVariables(const LocaleEnvironment& c)
    {
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG", "LC_MESSAGES", "LC_NUMERIC"}) {
            const char* old = std::getenv(variable);
            saved_.emplace_back(variable, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(variable);
        }
        for (const auto& [variable, value] : c.set)
            setenv(variable, value, 1);
    }
    ~LocaleVariables()
    {
        for (const auto& [variable, value] : saved_)
            value ? setenv(variable, value->c_str(), 1) : unsetenv(variable);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

class CharacterLocale : public ::testing::TestWithParam<LocaleEnvironment> {};

TEST_P(CharacterLocale, DecidesTheSystemsCodePage)
{
    const LocaleVariables scope(GetParam());
    ExpectCodePage(AnsiCodePage::ForSystem().Name(), GetParam().codePage);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, CharacterLocale,
    ::testing::Values(
        LocaleEnvironment{"LangAlone", {{"LANG", "ru_RU.UTF-8"}}, 1251},
        LocaleEnvironment{"MessagesIgnored", {{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, 1251},
        LocaleEnvironment{"MessagesIgnoredTheOtherWay", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, 1252},
        LocaleEnvironment{"NumbersIgnored", {{"LANG", "ru_RU.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, 1251},
        LocaleEnvironment{"CtypeOverLang",
                          {{"LC_CTYPE", "pl_PL.UTF-8"}, {"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}},
                          1250},
        LocaleEnvironment{"AllOverCtype",
                          {{"LC_ALL", "el_GR.UTF-8"}, {"LC_CTYPE", "pl_PL.UTF-8"}, {"LANG", "ru_RU.UTF-8"}},
                          1253},
        LocaleEnvironment{"EmptyAllSkipped", {{"LC_ALL", ""}, {"LC_CTYPE", "tr_TR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
                          1254},
        LocaleEnvironment{"EmptyCtypeSkipped", {{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "sr_RS.UTF-8@latin"}},
                          1250},
        LocaleEnvironment{"NoneSet", {{"LC_MESSAGES", "ru_RU.UTF-8"}}, 1252},
        LocaleEnvironment{"AllEmpty", {{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", ""}}, 1252},
        LocaleEnvironment{"AllC", {{"LC_ALL", "C"}, {"LC_CTYPE", "ru_RU.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, 1252},
        LocaleEnvironment{"CtypePosix", {{"LC_CTYPE", "POSIX"}, {"LANG", "ja_JP.UTF-8"}}, 1252}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
