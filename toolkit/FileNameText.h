// File names as the system spells them in bytes, and back: the ANSI code page
// on Windows, the file system's encoding elsewhere.
#pragma once

#include <QString>
#include <string>
#include <string_view>

std::string FileNameBytes(const QString& name);
QString FileNameText(std::string_view bytes);
