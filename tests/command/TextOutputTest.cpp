#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TextOutput.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::string WrittenToAFile(const QString& text)
{
    std::FILE* file = std::tmpfile();
    WriteLine(file, text);
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
}

}  // namespace

// A file or pipe gets the bytes the system's narrow calls use: the ANSI code
// page on Windows (that a script reads), the locale's UTF-8 elsewhere.
TEST(TextOutput, AFileGetsTheSystemsBytes)
{
#ifdef _WIN32
    if (GetACP() != 1252)
        GTEST_SKIP() << "the bytes below are those of code page 1252";
    EXPECT_EQ(WrittenToAFile(QStringLiteral("f\u00fcr \u0416")), "f\xfcr ?\n");
#else
    EXPECT_EQ(WrittenToAFile(QStringLiteral("f\u00fcr \u0416")), "f\xc3\xbcr \xd0\x96\n");
#endif
}

#ifdef _WIN32
// A console shows its OEM code page: ANSI bytes there read "f³r" for "für".
// It gets the characters themselves, also those beyond the ANSI code page.
// Run with a console (ctest runs it in a terminal of its own).
TEST(TextOutput, AConsoleGetsTheCharactersThemselves)
{
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO before{};
    if (!GetConsoleScreenBufferInfo(console, &before))
        GTEST_SKIP() << "the standard output is no console";
    WriteLine(stdout, QStringLiteral("f\u00fcr \u0416"));
    std::wstring shown(5, L'\0');
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(console, shown.data(), 5, before.dwCursorPosition, &read));
    shown.resize(read);
    EXPECT_EQ(shown, L"f\u00fcr \u0416");
    CONSOLE_SCREEN_BUFFER_INFO after{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(console, &after));
    EXPECT_EQ(after.dwCursorPosition.Y, before.dwCursorPosition.Y + 1) << "the line ends once";
}
#endif
