// A fresh program world for window tests: a temporary base folder, a
// scripted toolkit, and the program's world record and windows created there.
#pragma once

#include <string>
#include <string_view>

#include "Program.h"
#include "ScriptedToolkit.h"
#include "TempFolder.h"

// What has to exist before the program starts in the folder.
struct WorldSetting {
    explicit WorldSetting(bool withShippedLanguages);

    TempFolder folder;
    const bool hasShippedLanguages;  // copied before the program starts in the folder
    ScriptedToolkit toolkit;
};

struct World : WorldSetting, Program {
    // withShippedLanguages: Languages/ holds the repository's language files.
    explicit World(bool withShippedLanguages = true, QByteArray codePageName = "windows-1252");

    // The scripted toolkit, not the record's view of it as a plain Toolkit.
    using WorldSetting::toolkit;

    // The window of that name, Form1 to Form4; one the program lacks fails the test there.
    QWidget& WindowNamed(std::string_view name) const;

    // The base folder's file as the program names it.
    std::string File(const std::string& relative) const { return folder.Base() + "/" + relative; }
};
