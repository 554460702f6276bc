// The player's two screens as data: where each control lies in the player's
// window, the text it shows, the colours it takes from the scheme, what the
// pointer over it shows and what pressing it does. The player and the menu
// preview draw from this, so that they cannot disagree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ColourNames.h"
#include "ColourScheme.h"
#include "PlayerScreen.h"
#include "ProjectModel.h"

namespace player_screen {

// The window holds either screen with a margin of 8 around it.
inline constexpr int kWindowWidth = 513;
inline constexpr int kWindowHeight = 285;

// The main screen is the Menu editor's upper part, from its outer frame.
namespace main_screen {
inline constexpr ScreenRect kScreen{8, 8, 497, 249};  // the outer frame
inline constexpr ScreenRect kFrame{16, 16, 481, 169};  // around the ten buttons
inline constexpr ScreenRect kDescription{16, 192, 393, 41};
inline constexpr ScreenRect kTitleStrip{16, 240, 393, 17};
inline constexpr ScreenRect kBrowse{416, 192, 81, 17};
inline constexpr ScreenRect kExit{416, 216, 81, 25};
constexpr ScreenRect Button(int k)  // k = 1 … 10
{
    return {k <= 5 ? 24 : 264, 24 + 32 * ((k - 1) % 5), 225, 25};
}
}  // namespace main_screen

// The section screen is the Section editor's upper part: its section list
// above the player-like area that PlayerScreen.h lays out.
namespace section_screen {
inline constexpr int kAreaLeft = 8;
inline constexpr int kAreaTop = 30;
inline constexpr ScreenRect kList{56, 8, 444, 21};
constexpr ScreenRect OnArea(ScreenRect part)
{
    return {kAreaLeft + part.x, kAreaTop + part.y, part.width, part.height};
}
}  // namespace section_screen

// Screen is the outline around a screen, which the pointer over meets as the
// background; Frame the outline around its ten buttons, which it does not.
enum class Part { Background, Screen, Frame, Button, Description, Strip, Browse, Exit, SectionList };
enum class Font { Plain, Bold, SmallTahomaBold, LargeTahomaBold };
enum class Press { Nothing, OpenSection, StartEntry, Back, Exit, Browse };

// The five lines of the project's Settings.auf.
struct PlayerTexts {
    std::string captionStem;  // "Menu item" of the default menu captions
    std::string exit;
    std::string browse;
    std::string back;
    std::string entryStem;  // "Entry" of the default entry names
};

// The English the program writes when no language says otherwise.
PlayerTexts DefaultPlayerTexts();

// What the disc holds for the player; whatever a file lacks stays empty.
// Its default menu captions are made from the Settings.auf stem, so that the
// project's InUse holds as the Section editor has it.
struct DiscDesign {
    ProjectModel project;
    PlayerTexts texts;  // blank lines already replaced by the defaults
    ColourScheme colours;
};

// The design with the texts' defaults filled in and the default menu captions made.
DiscDesign MakeDiscDesign(ProjectModel project, PlayerTexts texts, ColourScheme colours);

// Reads ROOT/Autorun/Autorun.auf, Settings.auf and Colour.auf, ROOT being the
// folder the disc is made of. A missing, short or unreadable file gives what
// was read of it.
DiscDesign ReadDiscDesign(const std::string& root);

// The scheme's six colours as the player paints them: a blank or unreadable
// text, or "clDefault", takes the default scheme's colour.
struct ScreenColours {
    ColourValue background;
    ColourValue descriptionBox;
    ColourValue pathBox;
    ColourValue buttonFont;
    ColourValue descriptionFont;
    ColourValue pathFont;
};
ScreenColours ColoursOf(const ColourScheme& scheme);

struct Control {
    Part part;
    int number;  // the button's k (1 … 10) for Part::Button, else 0
    ScreenRect place;
    std::string text;  // '&' marks the shortcut letter, as in the captions
    Font font;
    ColourValue textColour;
    std::optional<ColourValue> fill;  // none: the background shows through
    bool pressable;                   // the keyboard reaches it
};

// The controls in the order they are drawn and the keyboard visits the pressable ones.
std::vector<Control> MainScreen(const DiscDesign& design);
std::vector<Control> SectionScreen(const DiscDesign& design, int section);

// The menu items in the section list, each with its number.
struct ListedSection {
    int item;
    std::string caption;
};
std::vector<ListedSection> SectionList(const DiscDesign& design);

// The entry's name as the project holds it: one the project lacks shows none.
std::string EntryName(const DiscDesign& design, int section, int entry);

// What the pointer over a control shows in the description box and the
// strip; nothing where it keeps what it held.
struct Hover {
    std::optional<std::string> description;
    std::optional<std::string> strip;
};
Hover MainHover(const DiscDesign& design, const Control& control);
Hover SectionHover(const DiscDesign& design, int section, const Control& control);

// What a press of the control does; for OpenSection the item, for StartEntry the entry's stored path.
struct Action {
    Press press = Press::Nothing;
    int section = 0;
    std::string path;
};
Action MainPress(const DiscDesign& design, const Control& control);
Action SectionPress(const DiscDesign& design, int section, const Control& control);

// The window's title: the disc's label, else the first caption in use, else the program's name.
std::string WindowTitle(const DiscDesign& design, const std::string& discLabel);

// The message for an entry whose path leads to no file on the disc.
std::string NotOnDiscMessage(const std::string& path);

}  // namespace player_screen
