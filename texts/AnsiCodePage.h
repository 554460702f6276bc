// The conversion between stored texts (bytes in the Windows ANSI code page)
// and the toolkit's text, at the one boundary where the windows need it.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

#include "TextCut.h"

class AnsiCodePage {
public:
    // The code page Windows uses for the locale, e.g. "windows-1251" for uk.
    static QByteArray NameForLocale(const QLocale& locale);
    // The same for a POSIX locale name such as "sr_RS.UTF-8@latin", whose
    // modifier names the script where it is one ("latin", "cyrillic").
    static QByteArray NameForPosixLocale(std::string_view name);
    // The system's code page on Windows, else the one for the character
    // locale: Windows too takes it from the system locale, never from the
    // language its messages are shown in.
    static AnsiCodePage ForSystem();

    explicit AnsiCodePage(QByteArray name);

    const QByteArray& Name() const { return name_; }
    // The bytes that begin a double-byte character of this code page.
    const LeadBytes& Leads() const { return leads_; }
    // Whether the bytes below 128 are ASCII in it, so that such text needs no conversion.
    bool KeepsAscii() const { return keepsAscii_; }

    QString ToText(std::string_view bytes) const;

    // The text as stored, at most limit bytes, never splitting a character; a
    // character the code page lacks becomes "?". charactersUsed gets how many
    // UTF-16 units of text made it into the bytes.
    std::string ToBytes(const QString& text, std::size_t limit = std::string::npos,
                        qsizetype* charactersUsed = nullptr) const;

private:
    QByteArray name_;
    LeadBytes leads_;
    bool keepsAscii_;
};
