#include "ScreenModel.h"

#include <utility>

#include "ApplyColourScheme.h"
#include "ColourFile.h"
#include "ColourText.h"
#include "LanguageLines.h"
#include "LineReader.h"
#include "Platform.h"
#include "ProjectFiles.h"
#include "TextCut.h"

namespace player_screen {

namespace {

std::string OnDisc(const std::string& root, const char* name)
{
    std::string file = root;
    if (file.empty() || file.back() != platform::kSeparator)
        file += platform::kSeparator;
    return file + "Autorun" + platform::kSeparator + name;
}

PlayerTexts ReadPlayerTexts(const std::string& file)
{
    PlayerTexts texts;
    if (auto reader = LineReader::Open(file)) {
        PlayerTexts read;
        for (std::string* line : {&read.captionStem, &read.exit, &read.browse, &read.back, &read.entryStem})
            reader->Read(*line, kTextLimit);
        if (!reader->Failed())
            texts = std::move(read);
    }
    return texts;
}

std::string Numbered(const std::string& stem, int k)
{
    // The code page is the disc's, unknown here; the stems the program writes are short.
    return CutToLimit(stem + " " + std::to_string(k), kTextLimit, LeadBytes{});
}

ColourValue Painted(const std::string& text)
{
    const std::optional<ColourValue> value = TextToColour(text);
    return value.value_or(kNoColour);
}

Control At(Part part, ScreenRect place, std::string text, Font font, ColourValue textColour,
           std::optional<ColourValue> fill = std::nullopt, bool pressable = false, int number = 0)
{
    return {part, number, place, std::move(text), font, textColour, fill, pressable};
}

}  // namespace

PlayerTexts DefaultPlayerTexts()
{
    return {"Menu item", "&Exit", "&Browse CD", "&Back", "Entry"};
}

DiscDesign MakeDiscDesign(ProjectModel project, PlayerTexts texts, ColourScheme colours)
{
    const PlayerTexts defaults = DefaultPlayerTexts();
    for (auto line : {&PlayerTexts::captionStem, &PlayerTexts::exit, &PlayerTexts::browse, &PlayerTexts::back,
                      &PlayerTexts::entryStem})
        if (IsBlank(texts.*line))
            texts.*line = defaults.*line;
    for (int k = 1; k <= kMenuItems; ++k)
        project.defaultMenuCaptions[static_cast<std::size_t>(k - 1)] = Numbered(texts.captionStem, k);
    return {std::move(project), std::move(texts), std::move(colours)};
}

DiscDesign ReadDiscDesign(const std::string& root)
{
    ProjectModel project;
    static_cast<void>(ReadProjectFileNamed(project, OnDisc(root, "Autorun.auf")));
    ColourScheme colours;
    static_cast<void>(ReadColourFileNamed(colours, OnDisc(root, "Colour.auf")));
    return MakeDiscDesign(std::move(project), ReadPlayerTexts(OnDisc(root, "Settings.auf")), std::move(colours));
}

ScreenColours ColoursOf(const ColourScheme& scheme)
{
    const ColourScheme player = PlayerColourScheme(scheme);
    const ColourScheme defaults = DefaultColourScheme();
    const auto colour = [&](std::string ColourScheme::*field) {
        const ColourValue value = Painted(player.*field);
        return value == kDefaultColour ? Painted(defaults.*field) : value;
    };
    return {colour(&ColourScheme::BackgroundColour),      colour(&ColourScheme::DescriptionBoxColour),
            colour(&ColourScheme::PathBoxColour),         colour(&ColourScheme::ButtonFontColour),
            colour(&ColourScheme::DescriptionFontColour), colour(&ColourScheme::PathFontColour)};
}

std::vector<Control> MainScreen(const DiscDesign& design)
{
    namespace at = main_screen;
    const ScreenColours c = ColoursOf(design.colours);
    std::vector<Control> controls{
        At(Part::Background, {0, 0, kWindowWidth, kWindowHeight}, "", Font::Plain, c.buttonFont, c.background),
        At(Part::Screen, at::kScreen, "", Font::Plain, c.buttonFont),
        At(Part::Frame, at::kFrame, "", Font::Plain, c.buttonFont),
    };
    for (int k = 1; k <= kMenuItems; ++k)
        controls.push_back(At(Part::Button, at::Button(k), design.project.Item(k).caption, Font::Plain, c.buttonFont,
                              std::nullopt, true, k));
    controls.push_back(At(Part::Description, at::kDescription, "", Font::Bold, c.descriptionFont, c.descriptionBox));
    controls.push_back(
        At(Part::Strip, at::kTitleStrip, kProgramNameAndVersion, Font::Bold, c.pathFont, c.pathBox));
    controls.push_back(At(Part::Browse, at::kBrowse, design.texts.browse, Font::SmallTahomaBold, c.buttonFont,
                          std::nullopt, true));
    controls.push_back(
        At(Part::Exit, at::kExit, design.texts.exit, Font::LargeTahomaBold, c.buttonFont, std::nullopt, true));
    return controls;
}

std::vector<Control> SectionScreen(const DiscDesign& design, int section)
{
    using section_screen::OnArea;
    const ScreenColours c = ColoursOf(design.colours);
    const std::string listed = section >= 1 && section <= kSections ? design.project.Item(section).caption : "";
    std::vector<Control> controls{
        At(Part::Background, {0, 0, kWindowWidth, kWindowHeight}, "", Font::Plain, c.buttonFont, c.background),
        At(Part::SectionList, section_screen::kList, listed, Font::Bold, c.pathFont, c.pathBox, true),
        At(Part::Screen, OnArea(kBackground), "", Font::Plain, c.buttonFont),
        At(Part::Frame, OnArea(kFrame), "", Font::Plain, c.buttonFont),
    };
    const auto buttons = Buttons();
    for (int k = 1; k <= kEntries; ++k)
        controls.push_back(At(Part::Button, OnArea(buttons[static_cast<std::size_t>(k - 1)]),
                              EntryName(design, section, k), Font::Plain, c.buttonFont, std::nullopt, true, k));
    controls.push_back(At(Part::Description, OnArea(kDescription), "", Font::Bold, c.descriptionFont, c.descriptionBox));
    controls.push_back(At(Part::Strip, OnArea(kStrip), "", Font::Bold, c.pathFont, c.pathBox));
    controls.push_back(At(Part::Browse, OnArea(kBrowse), design.texts.browse, Font::SmallTahomaBold, c.buttonFont,
                          std::nullopt, true));
    controls.push_back(
        At(Part::Exit, OnArea(kExit), design.texts.back, Font::LargeTahomaBold, c.buttonFont, std::nullopt, true));
    return controls;
}

std::vector<ListedSection> SectionList(const DiscDesign& design)
{
    std::vector<ListedSection> listed;
    for (int k = 1; k <= kMenuItems; ++k)
        if (design.project.InUse(k))
            listed.push_back({k, design.project.Item(k).caption});
    return listed;
}

std::string EntryName(const DiscDesign& design, int section, int entry)
{
    if (section < 1 || section > kSections)
        return {};
    return design.project.SectionOf(section).Entry(entry).name;
}

Hover MainHover(const DiscDesign& design, const Control& control)
{
    switch (control.part) {
    case Part::Button:
        return {design.project.Item(control.number).description, std::nullopt};
    case Part::Background:
    case Part::Screen:
    case Part::Description:
    case Part::Strip:
        return {std::string(), std::nullopt};
    default:
        return {};
    }
}

Hover SectionHover(const DiscDesign& design, int section, const Control& control)
{
    if (control.part != Part::Button || section < 1 || section > kSections)
        return {};
    const SectionEntry& entry = design.project.SectionOf(section).Entry(control.number);
    return {entry.description, entry.path};
}

Action MainPress(const DiscDesign& design, const Control& control)
{
    switch (control.part) {
    case Part::Button:
        if (design.project.InUse(control.number))
            return {Press::OpenSection, control.number, {}};
        return {};
    case Part::Browse:
        return {Press::Browse, 0, {}};
    case Part::Exit:
        return {Press::Exit, 0, {}};
    default:
        return {};
    }
}

Action SectionPress(const DiscDesign& design, int section, const Control& control)
{
    switch (control.part) {
    case Part::Button:
        if (section < 1 || section > kSections)
            return {};
        return {Press::StartEntry, section, design.project.SectionOf(section).Entry(control.number).path};
    case Part::Browse:
        return {Press::Browse, section, {}};
    case Part::Exit:
        return {Press::Back, section, {}};
    default:
        return {};
    }
}

std::string WindowTitle(const DiscDesign& design, const std::string& discLabel)
{
    if (!IsBlank(discLabel))
        return discLabel;
    for (const ListedSection& listed : SectionList(design))
        if (!IsBlank(listed.caption))
            return listed.caption;
    return kProgramNameAndVersion;
}

std::string NotOnDiscMessage(const std::string& path)
{
    return "This programme is not on the disc:\n" + path;
}

}  // namespace player_screen
