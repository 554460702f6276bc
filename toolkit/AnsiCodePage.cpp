#include "AnsiCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

}  // namespace

QByteArray AnsiCodePage::NameForLocale(const QLocale& locale)
{
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalChineseScript || locale.territory() == QLocale::Taiwan
                   ? QByteArrayLiteral("Big5")
                   : QByteArrayLiteral("GBK");
    for (const LocaleCodePage& entry : kCodePages)
        if (entry.language == locale.language()
            && (entry.script == QLocale::AnyScript || entry.script == locale.script()))
            return entry.codePage;
    return QByteArrayLiteral("windows-1252");
}

AnsiCodePage AnsiCodePage::ForSystem()
{
#ifdef Q_OS_WIN
    return AnsiCodePage(QByteArrayLiteral("System"));
#else
    return AnsiCodePage(NameForLocale(QLocale::system()));
#endif
}

AnsiCodePage::AnsiCodePage(QByteArray name) : name_(std::move(name))
{
    // A lead byte takes the byte after it into its character; "A" follows a
    // lead byte in every double-byte code page.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char pair[] = {static_cast<char>(byte), 'A'};
        leads_[static_cast<std::size_t>(byte)] = ToText(std::string_view(pair, 2)).size() == 1;
    }
}

QString AnsiCodePage::ToText(std::string_view bytes) const
{
    QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (name_ == "System")
        return QString::fromLocal8Bit(view);
    // A fresh decoder for each value: Qt 6.4 keeps an error state across uses.
    QStringDecoder decoder(name_.constData());
    if (!decoder.isValid())
        return QString::fromLatin1(view);
    return decoder.decode(view);
}

std::string AnsiCodePage::ToBytes(const QString& text, std::size_t limit, qsizetype* charactersUsed) const
{
    std::string bytes;
    qsizetype used = 0;
    while (used < text.size()) {
        // One character (a surrogate pair counts as one) at a time, so that a
        // limit never splits a double-byte character.
        qsizetype length = text.at(used).isHighSurrogate() && used + 1 < text.size() ? 2 : 1;
        QStringView character(text.constData() + used, length);
        QByteArray encoded;
        if (name_ == "System") {
            encoded = character.toLocal8Bit();
        } else {
            QStringEncoder encoder(name_.constData(), QStringConverter::Flag::ConvertInvalidToNull);
            encoded = encoder.isValid() ? QByteArray(encoder.encode(character)) : character.toLatin1();
        }
        if (encoded.isEmpty() || (encoded.size() == 1 && encoded[0] == '\0' && character[0] != QChar(0)))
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
