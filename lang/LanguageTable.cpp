#include "LanguageTable.h"

namespace {

// Lines 31 on, in windows-1252, for a first start and for a language file written before they existed.
constexpr const char* kBuiltInEnglish[kLanguageLines - kFirstLanguageLines] = {
    "&Try the menu",
    "This programme is not on the disc:",
    "Make the disc",
    "Player program:",
    "Icon:",
    "Disc label:",
    "&Write autorun.inf",
    "C&heck again",
    "Make &image\x85",
    "&Cancel",
    "No problems found: the disc is ready.",
    "autorun.inf has been written.",
    "The image has been made.",
    "The image cannot be made:",
    "Choose an image file outside the disc folder.",
    "Choose a file below the disc folder.",
    "The path is empty.",
    "This is not a file:",
    "This path leads out of the disc folder:",
    "autorun.inf names no player program.",
    "The player program is not on the disc:",
    "The icon is not on the disc:",
    "This name is longer than 64 characters:",
    "This folder lies deeper than 8 levels:",
    "This path is longer than 240 characters:",
    "This name holds a character that a disc cannot hold (* : ; ? \\):",
    "This link is not on the disc for Windows:",
    "The files do not fit on a CD (700 MB):",
    "The files do not fit on a DVD (4.7 GB):",
    "The disc folder does not exist:",
    "This build makes no image. Send the files in the disc folder Project to the CD drive (right-click, Send to): Windows burns them with its own \"Burn to disc\". Or make the image with Varnadel on Linux.",
    "This file was left by a save that was cut short; delete it before the image is made:",
    "The project file has not been saved in the disc folder:",
    "This is no file or folder (a FIFO, a device or a socket); a disc cannot hold it:",
    "This file cannot be read:",
    "This name differs from another in its folder only in letter case, which Windows does not tell apart:",
    "The editors hold changes that are not saved; the check and the image take the saved files.",
    "&Save them",
    "The check found problems (listed above). Make the image anyway?",
    "Every file on it was compared with the disc folder: verified.",
    "&Put Varnadel's player on the disc",
    "Disc folder:",
    "&Open folder",
    "Windows shows 16 characters of the label: a Joliet disc's name holds no more.",
    "An image is being made. Stop it and close the window?",
    "The fields have not been written to autorun.inf. Write them now?",
    "What the check found",
    "Browse for the player",
    "Browse for the icon",
    "Progress of the image",
    "Choose a file on the disc",
    "Save the disc image as",
    "Programs",
    "Icons",
    "Disc images",
    "The disc folder cannot be shown:",
    "On the disc:",
    "of a CD",
    "of a DVD",
    "Checking\x85",
    "The image file would lie inside the disc folder:",
    "The image file cannot be created:",
    "The image file cannot be written:",
    "The image came out shorter than libisofs announced.",
    "This file cannot be compared in the image:",
    "This file is gone from the disc folder:",
    "This file changed while the image was made:",
    "This file cannot be read again to compare it:",
    "This file differs in the image from the disc folder:",
};

}  // namespace

std::array<std::string, kLanguageLines> BuiltInLanguageTexts()
{
    std::array<std::string, kLanguageLines> texts;
    for (int n = kFirstLanguageLines + 1; n <= kLanguageLines; ++n)
        texts[static_cast<std::size_t>(n - 1)] = kBuiltInEnglish[n - kFirstLanguageLines - 1];
    return texts;
}
