#include "DiscTexts.h"

#include "Composition.h"
#include "FileNameText.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

QString Line(const LanguageTable& language, const AnsiCodePage& codePage, int n)
{
    return codePage.ToText(language.LanguageText(n));
}

// A name below the disc folder as a path on the disc reads: "\Tools\run.exe".
QString OnDisc(const std::string& file)
{
    return QLatin1Char('\\') + FileNameText(file).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// The language files have no line for it (all sixty are taken): a fixed
// English text, as for a failed save.
constexpr const char* kTemporaryFileLeft = "This file was left by a save that was cut short; the disc leaves it out:";

int LineOf(FindingKind kind)
{
    switch (kind) {
    case FindingKind::DiscFolderMissing: return kNoDiscFolderLine;
    case FindingKind::EntryPathEmpty: return kPathEmptyLine;
    case FindingKind::EntryNotFound: return kNotOnDiscLine;
    case FindingKind::EntryNotAFile: return kNotAFileLine;
    case FindingKind::EntryLeadsOut: return kLeadsOutLine;
    case FindingKind::NoPlayer: return kNoPlayerLine;
    case FindingKind::PlayerNotFound: return kPlayerNotOnDiscLine;
    case FindingKind::IconNotFound: return kIconNotOnDiscLine;
    case FindingKind::NameTooLong: return kNameTooLongLine;
    case FindingKind::FolderTooDeep: return kFolderTooDeepLine;
    case FindingKind::PathTooLong: return kPathTooLongLine;
    case FindingKind::NameWithForbiddenCharacter: return kForbiddenCharacterLine;
    case FindingKind::Link: return kLinkLine;
    case FindingKind::TemporaryFileLeft: break;  // said in English by FindingText
    case FindingKind::LargerThanCd: return kLargerThanCdLine;
    case FindingKind::LargerThanDvd: return kLargerThanDvdLine;
    }
    return kNoDiscFolderLine;
}

}  // namespace

ToFileSystem StoredToFileSystem(const AnsiCodePage& codePage)
{
    return [&codePage](std::string_view stored) { return StoredNameBytes(stored, codePage); };
}

QString FindingText(const Finding& finding, const ProjectModel& model, const LanguageTable& language,
                    const AnsiCodePage& codePage)
{
    if (finding.kind == FindingKind::TemporaryFileLeft)
        return QLatin1String(kTemporaryFileLeft) + QLatin1Char(' ') + OnDisc(finding.file);
    QString text = Line(language, codePage, LineOf(finding.kind));
    switch (finding.kind) {
    case FindingKind::DiscFolderMissing:
        return text + QLatin1Char(' ') + FileNameText(finding.file);
    case FindingKind::EntryPathEmpty:
    case FindingKind::EntryNotFound:
    case FindingKind::EntryNotAFile:
    case FindingKind::EntryLeadsOut: {
        const QString where = codePage.ToText(model.Item(finding.section).caption) + QStringLiteral(", ") +
                              codePage.ToText(DefaultEntryName(language, finding.entry, codePage.Leads())) + QStringLiteral(": ");
        if (finding.kind == FindingKind::EntryPathEmpty)
            return where + text;
        return where + text + QLatin1Char(' ') + codePage.ToText(finding.storedPath);
    }
    case FindingKind::NoPlayer:
        return text;
    case FindingKind::PlayerNotFound:
    case FindingKind::IconNotFound:
        return text + QLatin1Char(' ') + codePage.ToText(finding.storedPath);
    case FindingKind::LargerThanCd:
    case FindingKind::LargerThanDvd:
        return text + QLatin1Char(' ') + QString::number(static_cast<double>(finding.size) / kMegabyte, 'f', 1) +
               QStringLiteral(" MB");
    case FindingKind::NameTooLong:
    case FindingKind::FolderTooDeep:
    case FindingKind::PathTooLong:
    case FindingKind::NameWithForbiddenCharacter:
    case FindingKind::Link:
    case FindingKind::TemporaryFileLeft:
        return text + QLatin1Char(' ') + OnDisc(finding.file);
    }
    return text;
}
