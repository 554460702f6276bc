// What the disc window and the varnadel-disc command say, from the language
// table: the findings of the check composed with where each lies, and the
// stored texts as file names for the check.
#pragma once

#include <QString>
#include <vector>

#include "AnsiCodePage.h"
#include "DiscCheck.h"
#include "DiscImage.h"
#include "LanguageTable.h"
#include "ProjectModel.h"

// A stored text (code page bytes) as the file system names it, for the check.
ToFileSystem StoredToFileSystem(const AnsiCodePage& codePage);

// The findings without the empty paths of entries no one filled: those with
// no name but an empty one or their default entry name.
std::vector<Finding> WithoutUnusedEntries(std::vector<Finding> findings, const ProjectModel& model,
                                          const LanguageTable& language, const AnsiCodePage& codePage);

// What is wrong and where: "Games, Entry 3 (Chess): This programme is not on the disc: \Tools\run.exe".
QString FindingText(const Finding& finding, const ProjectModel& model, const LanguageTable& language,
                    const AnsiCodePage& codePage);

// What the disc's files take of a CD and of a DVD: "On the disc: 73.7 MB: 10 % of a CD, 2 % of a DVD".
QString SpaceText(std::uint64_t bytes, const LanguageTable& language, const AnsiCodePage& codePage);

// Why the image was not made: "The image cannot be made: This file changed
// while the image was made: \Tools\run.exe"; the system's reasons in its words.
QString ImageFailureText(const ImageOutcome& outcome, const LanguageTable& language, const AnsiCodePage& codePage);
