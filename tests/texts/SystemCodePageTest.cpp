// Run under a Cyrillic and a Western locale (see tests/CMakeLists.txt): the
// system's code page is Windows' ANSI code page there, and elsewhere the one
// Windows uses for the locale.
#include <gtest/gtest.h>

#include <QString>

#include "AnsiCodePage.h"

namespace {

struct SystemPage {
    const char* name;
    std::string bytes;
    const char16_t* text;
    // Characters the page lacks, each of which has a look-alike in it that
    // Windows' conversion would pick unless told not to.
    const char16_t* lacking;
};

constexpr const char16_t* kWestern = u"Gr\u00fc\u00dfe \u20ac";

const SystemPage kPages[] = {
    {"windows-1251", "\xcc\xe5\xed\xfe \x88", u"\u041c\u0435\u043d\u044e \u20ac", u"\u00fc\u0101"},
    {"windows-1252", "Gr\xfc\xdf\x65 \x80", kWestern, u"\u0101\u0141"},
};

TEST(SystemCodePage, StoredBytesAreReadAndWrittenInTheSystemsCodePage)
{
    const AnsiCodePage system = AnsiCodePage::ForSystem();
    const SystemPage* page = nullptr;
    for (const SystemPage& candidate : kPages)
        if (system.Name() == candidate.name)
            page = &candidate;
    ASSERT_NE(page, nullptr) << "run under a locale whose code page is 1251 or 1252, not " << system.Name().constData();

    const QString text = QString::fromUtf16(page->text);
    EXPECT_EQ(system.ToText(page->bytes), text);
    EXPECT_EQ(system.ToBytes(text), page->bytes);
    EXPECT_EQ(system.ToBytes(QString::fromUtf16(page->lacking)), "??");
}

}  // namespace
