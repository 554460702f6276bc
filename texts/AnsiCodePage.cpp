#include "AnsiCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

struct LocaleCodePage {
    QLocale::Language language;
    QLocale::Script script;  // AnyScript: every script of the language
    const char* codePage;
};

// Windows' ANSI code page for each locale; every other locale uses 1252.
constexpr LocaleCodePage kCodePages[] = {
    {QLocale::Ukrainian, QLocale::AnyScript, "windows-1251"},
    {QLocale::Russian, QLocale::AnyScript, "windows-1251"},
    {QLocale::Belarusian, QLocale::AnyScript, "windows-1251"},
    {QLocale::Bulgarian, QLocale::AnyScript, "windows-1251"},
    {QLocale::Macedonian, QLocale::AnyScript, "windows-1251"},
    {QLocale::Serbian, QLocale::CyrillicScript, "windows-1251"},
    {QLocale::Kyrgyz, QLocale::AnyScript, "windows-1251"},
    {QLocale::Tatar, QLocale::AnyScript, "windows-1251"},
    {QLocale::Mongolian, QLocale::AnyScript, "windows-1251"},
    {QLocale::Bosnian, QLocale::CyrillicScript, "windows-1251"},
    {QLocale::Azerbaijani, QLocale::CyrillicScript, "windows-1251"},
    {QLocale::Uzbek, QLocale::CyrillicScript, "windows-1251"},
    {QLocale::Czech, QLocale::AnyScript, "windows-1250"},
    {QLocale::Polish, QLocale::AnyScript, "windows-1250"},
    {QLocale::Hungarian, QLocale::AnyScript, "windows-1250"},
    {QLocale::Slovak, QLocale::AnyScript, "windows-1250"},
    {QLocale::Slovenian, QLocale::AnyScript, "windows-1250"},
    {QLocale::Croatian, QLocale::AnyScript, "windows-1250"},
    {QLocale::Romanian, QLocale::AnyScript, "windows-1250"},
    {QLocale::Albanian, QLocale::AnyScript, "windows-1250"},
    {QLocale::Serbian, QLocale::LatinScript, "windows-1250"},
    {QLocale::Bosnian, QLocale::LatinScript, "windows-1250"},
    {QLocale::Greek, QLocale::AnyScript, "windows-1253"},
    {QLocale::Turkish, QLocale::AnyScript, "windows-1254"},
    {QLocale::Azerbaijani, QLocale::LatinScript, "windows-1254"},
    {QLocale::Uzbek, QLocale::LatinScript, "windows-1254"},
    {QLocale::Hebrew, QLocale::AnyScript, "windows-1255"},
    {QLocale::Arabic, QLocale::AnyScript, "windows-1256"},
    {QLocale::Persian, QLocale::AnyScript, "windows-1256"},
    {QLocale::Urdu, QLocale::AnyScript, "windows-1256"},
    {QLocale::Estonian, QLocale::AnyScript, "windows-1257"},
    {QLocale::Latvian, QLocale::AnyScript, "windows-1257"},
    {QLocale::Lithuanian, QLocale::AnyScript, "windows-1257"},
    {QLocale::Vietnamese, QLocale::AnyScript, "windows-1258"},
    {QLocale::Thai, QLocale::AnyScript, "windows-874"},
    {QLocale::Japanese, QLocale::AnyScript, "Shift_JIS"},
    {QLocale::Korean, QLocale::AnyScript, "windows-949"},
};

#ifdef Q_OS_WIN
// Qt for Windows has no ICU, so a named code page goes through Windows' own
// conversion by its number.
struct NamedCodePage {
    const char* name;
    UINT number;
};

constexpr NamedCodePage kNumberedPages[] = {
    {"Shift_JIS", 932}, {"GBK", 936}, {"Big5", 950}, {"UTF-8", CP_UTF8},
};

QByteArray NameForNumber(UINT number)
{
    for (const NamedCodePage& page : kNumberedPages)
        if (page.number == number)
            return page.name;
    return "windows-" + QByteArray::number(number);
}

// 0 for a name Windows has no code page for.
UINT NumberForName(const QByteArray& name)
{
    for (const NamedCodePage& page : kNumberedPages)
        if (name == page.name)
            return page.number;
    bool ok = false;
    const UINT number = name.startsWith("windows-") ? name.mid(8).toUInt(&ok) : 0;
    return ok && IsValidCodePage(number) ? number : 0;
}

QString Decode(const QByteArray& name, QByteArrayView bytes)
{
    const UINT number = NumberForName(name);
    if (number == 0)
        return QString::fromLatin1(bytes);
    if (bytes.isEmpty())
        return QString();
    const int size = static_cast<int>(bytes.size());
    QString text(MultiByteToWideChar(number, 0, bytes.data(), size, nullptr, 0), Qt::Uninitialized);
    MultiByteToWideChar(number, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()),
                        static_cast<int>(text.size()));
    return text;
}

// Empty when the code page lacks the character.
QByteArray EncodeCharacter(const QByteArray& name, QStringView character)
{
    const UINT number = NumberForName(name);
    if (number == 0)
        return character.toLatin1();
    const auto* wide = reinterpret_cast<const wchar_t*>(character.utf16());
    const int length = static_cast<int>(character.size());
    // Without WC_NO_BEST_FIT_CHARS Windows writes a look-alike ("a" for "ā");
    // UTF-8 has every character and takes no such flag.
    const bool utf8 = number == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* lacks = utf8 ? nullptr : &usedDefault;
    QByteArray bytes(WideCharToMultiByte(number, flags, wide, length, nullptr, 0, nullptr, lacks), Qt::Uninitialized);
    WideCharToMultiByte(number, flags, wide, length, bytes.data(), static_cast<int>(bytes.size()), nullptr, lacks);
    return usedDefault ? QByteArray() : bytes;
}

LeadBytes LeadsOf(const QByteArray& name)
{
    LeadBytes leads;
    CPINFOEXW info;
    const UINT number = NumberForName(name);
    if (number == 0 || !GetCPInfoExW(number, 0, &info))
        return leads;
    // Pairs of first and last lead byte, ended by a pair of zeros.
    for (int range = 0; range + 1 < MAX_LEADBYTES && info.LeadByte[range] != 0; range += 2)
        for (int byte = info.LeadByte[range]; byte <= info.LeadByte[range + 1]; ++byte)
            leads[static_cast<std::size_t>(byte)] = true;
    return leads;
}
#else
QString Decode(const QByteArray& name, QByteArrayView bytes)
{
    // A fresh decoder for each value: Qt 6.4 keeps an error state across uses.
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// Empty when the code page lacks the character.
QByteArray EncodeCharacter(const QByteArray& name, QStringView character)
{
    QStringEncoder encoder(name.constData(), QStringConverter::Flag::ConvertInvalidToNull);
    if (!encoder.isValid())
        return character.toLatin1();
    QByteArray bytes = encoder.encode(character);
    return bytes.size() == 1 && bytes[0] == '\0' && character[0] != QChar(0) ? QByteArray() : bytes;
}

LeadBytes LeadsOf(const QByteArray& name)
{
    // A lead byte takes the byte after it into its character; "A" follows a
    // lead byte in every double-byte code page.
    LeadBytes leads;
    // One decoder, reset before each pair: a fresh one each costs start-up an ICU converter, 128 times.
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return leads;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char pair[] = {static_cast<char>(byte), 'A'};
        decoder.resetState();
        const QString decoded = decoder.decode(QByteArrayView(pair, 2));
        leads[static_cast<std::size_t>(byte)] = decoded.size() == 1;
    }
    return leads;
}
#endif

QByteArray NameFor(QLocale::Language language, QLocale::Script script, QLocale::Territory territory)
{
    if (language == QLocale::Chinese)
        return script == QLocale::TraditionalChineseScript || territory == QLocale::Taiwan
                   ? QByteArrayLiteral("Big5")
                   : QByteArrayLiteral("GBK");
    for (const LocaleCodePage& entry : kCodePages)
        if (entry.language == language && (entry.script == QLocale::AnyScript || entry.script == script))
            return entry.codePage;
    return QByteArrayLiteral("windows-1252");
}

#ifndef Q_OS_WIN
// The locale of characters as POSIX picks it: the first of these that is set
// and not empty. LC_MESSAGES names only the language of messages.
std::string_view CharacterLocale()
{
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "C";
}
#endif

}  // namespace

QByteArray AnsiCodePage::NameForLocale(const QLocale& locale)
{
    return NameFor(locale.language(), locale.script(), locale.territory());
}

QByteArray AnsiCodePage::NameForPosixLocale(std::string_view name)
{
    // language[_territory][.codeset][@modifier]
    const std::size_t at = name.find('@');
    const std::string_view modifier = at == std::string_view::npos ? std::string_view() : name.substr(at + 1);
    std::string_view languageAndTerritory = name.substr(0, at);
    languageAndTerritory = languageAndTerritory.substr(0, languageAndTerritory.find('.'));
    const QLocale locale(QString::fromLatin1(languageAndTerritory.data(),
                                             static_cast<qsizetype>(languageAndTerritory.size())));
    // Qt drops the modifier, and with it the script that sr_RS@latin names.
    QLocale::Script script = locale.script();
    if (modifier == "latin")
        script = QLocale::LatinScript;
    else if (modifier == "cyrillic")
        script = QLocale::CyrillicScript;
    return NameFor(locale.language(), script, locale.territory());
}

AnsiCodePage AnsiCodePage::ForSystem()
{
#ifdef Q_OS_WIN
    return AnsiCodePage(NameForNumber(GetACP()));
#else
    return AnsiCodePage(NameForPosixLocale(CharacterLocale()));
#endif
}

AnsiCodePage::AnsiCodePage(QByteArray name) : name_(std::move(name)), leads_(LeadsOf(name_)), keepsAscii_(false)
{
    QByteArray ascii(128, Qt::Uninitialized);
    for (int byte = 0; byte < 128; ++byte)
        ascii[byte] = static_cast<char>(byte);
    keepsAscii_ = ToText(std::string_view(ascii.constData(), 128)) == QLatin1StringView(ascii);
}

QString AnsiCodePage::ToText(std::string_view bytes) const
{
    return Decode(name_, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string AnsiCodePage::ToBytes(const QString& text, std::size_t limit, qsizetype* charactersUsed) const
{
    std::string bytes;
    qsizetype used = 0;
    while (used < text.size()) {
        // One character (a surrogate pair counts as one) at a time, so that a
        // limit never splits a double-byte character.
        qsizetype length = text.at(used).isHighSurrogate() && used + 1 < text.size() ? 2 : 1;
        QByteArray encoded = EncodeCharacter(name_, QStringView(text.constData() + used, length));
        if (encoded.isEmpty())
            encoded = QByteArrayLiteral("?");
        if (bytes.size() + static_cast<std::size_t>(encoded.size()) > limit)
            break;
        bytes.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        used += length;
    }
    if (charactersUsed)
        *charactersUsed = used;
    return bytes;
}
