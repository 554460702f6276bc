// The colour-name table written out apart from the program's own, for the
// tests and fuzz targets to check the program's by.
#pragma once

#include <cstdint>

struct DesignedColourName {
    const char* name;
    std::uint32_t value;
};

constexpr std::uint32_t DesignedRgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red + 256 * green + 65536 * blue;
}

inline constexpr DesignedColourName kDesignedColourNames[] = {
    {"clBlack", DesignedRgb(0, 0, 0)},           {"clMaroon", DesignedRgb(128, 0, 0)},
    {"clGreen", DesignedRgb(0, 128, 0)},         {"clOlive", DesignedRgb(128, 128, 0)},
    {"clNavy", DesignedRgb(0, 0, 128)},          {"clPurple", DesignedRgb(128, 0, 128)},
    {"clTeal", DesignedRgb(0, 128, 128)},        {"clGray", DesignedRgb(128, 128, 128)},
    {"clSilver", DesignedRgb(192, 192, 192)},    {"clRed", DesignedRgb(255, 0, 0)},
    {"clLime", DesignedRgb(0, 255, 0)},          {"clYellow", DesignedRgb(255, 255, 0)},
    {"clBlue", DesignedRgb(0, 0, 255)},          {"clFuchsia", DesignedRgb(255, 0, 255)},
    {"clAqua", DesignedRgb(0, 255, 255)},        {"clWhite", DesignedRgb(255, 255, 255)},
    {"clMoneyGreen", DesignedRgb(192, 220, 192)}, {"clSkyBlue", DesignedRgb(166, 202, 240)},
    {"clCream", DesignedRgb(255, 251, 240)},     {"clMedGray", DesignedRgb(160, 160, 164)},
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
