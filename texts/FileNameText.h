// File names as the system spells them in bytes, and back: the ANSI code page
// on Windows, the file system's encoding elsewhere.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "AnsiCodePage.h"

// On Windows a character the code page lacks becomes "?", which names no file.
std::string FileNameBytes(const QString& name);
// Whether FileNameBytes keeps every character of the name: on Windows whether
// the ANSI code page can write them all, elsewhere always.
bool FileNameBytesHold(const QString& name);
QString FileNameText(std::string_view bytes);

// A name stored in the code page, as a programme path of the project is, in
// the system's bytes: the same bytes on Windows, whose calls take the code page.
std::string StoredNameBytes(std::string_view stored, const AnsiCodePage& codePage);
