// What the disc window and the varnadel-disc command say, from the language
// table: the lines of the disc, and the findings of the check composed with
// where each lies, and the stored texts as file names for the check.
#pragma once

#include <QString>

#include "AnsiCodePage.h"
#include "DiscCheck.h"
#include "LanguageTable.h"
#include "ProjectModel.h"

// The language lines of the disc (31 and 32 are the preview's; 32 also names
// an entry the check does not find).
enum DiscLine : int {
    kNotOnDiscLine = 32,
    kMakeTheDiscLine = 33,
    kPlayerFieldLine,
    kIconFieldLine,
    kLabelFieldLine,
    kWriteAutorunLine,
    kCheckAgainLine,
    kMakeImageLine,
    kCancelLine,
    kNoProblemsLine,
    kAutorunWrittenLine,
    kImageMadeLine,
    kImageFailedLine,
    kImageInsideDiscLine,
    kChooseBelowDiscLine,
    kPathEmptyLine,
    kNotAFileLine,
    kLeadsOutLine,
    kNoPlayerLine,
    kPlayerNotOnDiscLine,
    kIconNotOnDiscLine,
    kNameTooLongLine,
    kFolderTooDeepLine,
    kPathTooLongLine,
    kForbiddenCharacterLine,
    kLinkLine,
    kLargerThanCdLine,
    kLargerThanDvdLine,
    kNoDiscFolderLine,
    kNoImageHereLine,  // why a build without the image maker makes none, and what to do instead
};
static_assert(kNoImageHereLine == kLanguageLines);

// A stored text (code page bytes) as the file system names it, for the check.
ToFileSystem StoredToFileSystem(const AnsiCodePage& codePage);

// What is wrong and where: "Games, Entry 3: This programme is not on the disc: \Tools\run.exe".
QString FindingText(const Finding& finding, const ProjectModel& model, const LanguageTable& language,
                    const AnsiCodePage& codePage);
