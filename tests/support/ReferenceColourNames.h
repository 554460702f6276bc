// The colour-name table written out apart from the program's own, for the
// tests and fuzz targets to check the program's by.
#pragma once

#include <cstdint>

struct ReferenceColourName {
    const char* name;
    std::uint32_t value;
};

constexpr std::uint32_t ReferenceRgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red + 256 * green + 65536 * blue;
}

inline constexpr ReferenceColourName kReferenceColourNames[] = {
    {"clBlack", ReferenceRgb(0, 0, 0)},           {"clMaroon", ReferenceRgb(128, 0, 0)},
    {"clGreen", ReferenceRgb(0, 128, 0)},         {"clOlive", ReferenceRgb(128, 128, 0)},
    {"clNavy", ReferenceRgb(0, 0, 128)},          {"clPurple", ReferenceRgb(128, 0, 128)},
    {"clTeal", ReferenceRgb(0, 128, 128)},        {"clGray", ReferenceRgb(128, 128, 128)},
    {"clSilver", ReferenceRgb(192, 192, 192)},    {"clRed", ReferenceRgb(255, 0, 0)},
    {"clLime", ReferenceRgb(0, 255, 0)},          {"clYellow", ReferenceRgb(255, 255, 0)},
    {"clBlue", ReferenceRgb(0, 0, 255)},          {"clFuchsia", ReferenceRgb(255, 0, 255)},
    {"clAqua", ReferenceRgb(0, 255, 255)},        {"clWhite", ReferenceRgb(255, 255, 255)},
    {"clMoneyGreen", ReferenceRgb(192, 220, 192)}, {"clSkyBlue", ReferenceRgb(166, 202, 240)},
    {"clCream", ReferenceRgb(255, 251, 240)},     {"clMedGray", ReferenceRgb(160, 160, 164)},
    {"clScrollBar", 0x80000000},                 {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002},             {"clInactiveCaption", 0x80000003},
    {"clMenu", 0x80000004},                      {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},               {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008},                {"clCaptionText", 0x80000009},
    {"clActiveBorder", 0x8000000A},              {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},              {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},             {"clBtnFace", 0x8000000F},
    {"clBtnShadow", 0x80000010},                 {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},                   {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},              {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},                   {"clInfoText", 0x80000017},
    {"clInfoBk", 0x80000018},                    {"clHotLight", 0x8000001A},
    {"clGradientActiveCaption", 0x8000001B},     {"clGradientInactiveCaption", 0x8000001C},
    {"clMenuHighlight", 0x8000001D},             {"clMenuBar", 0x8000001E},
    {"clNone", 0x1FFFFFFF},                      {"clDefault", 0x20000000},
};
