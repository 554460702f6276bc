#include "DiscTexts.h"

#include "Composition.h"
#include "FileNameText.h"

namespace {

// The unit the texts name, as a DVD's 4.7 GB counts it: a DVD too large by a
// byte would show as 4482.6 in MiB, less than the 4.7 GB it does not fit on.
constexpr double kMegabyte = 1000.0 * 1000.0;

QString Line(const LanguageTable& language, const AnsiCodePage& codePage, LanguageLine line)
{
    return codePage.ToText(language.LanguageText(line));
}

// A name below the disc folder as a path on the disc reads: "\Tools\run.exe".
QString OnDisc(const std::string& file)
{
    return QLatin1Char('\\') + FileNameText(file).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

LanguageLine LineOf(FindingKind kind)
{
    switch (kind) {
    case FindingKind::DiscFolderMissing: return kNoDiscFolder;
    case FindingKind::EntryPathEmpty: return kPathEmpty;
    case FindingKind::EntryNotFound: return kNotOnDisc;
    case FindingKind::EntryNotAFile: return kNotAFile;
    case FindingKind::EntryLeadsOut: return kLeadsOut;
    case FindingKind::NoPlayer: return kNoPlayer;
    case FindingKind::PlayerNotFound: return kPlayerNotOnDisc;
    case FindingKind::IconNotFound: return kIconNotOnDisc;
    case FindingKind::NameTooLong: return kNameTooLong;
    case FindingKind::FolderTooDeep: return kFolderTooDeep;
    case FindingKind::PathTooLong: return kPathTooLong;
    case FindingKind::NameWithForbiddenCharacter: return kForbiddenCharacter;
    case FindingKind::Link: return kLink;
    case FindingKind::TemporaryFileLeft: return kTemporaryFileLeft;
    case FindingKind::NotAFileOrFolder: return kNotAFileOrFolder;
    case FindingKind::Unreadable: return kUnreadableFile;
    case FindingKind::SameNameInOtherCase: return kSameNameInOtherCase;
    case FindingKind::ProjectFileMissing: return kNoProjectFile;
    case FindingKind::LargerThanCd: return kLargerThanCd;
    case FindingKind::LargerThanDvd: return kLargerThanDvd;
    }
    return kNoDiscFolder;
}

// Where an entry lies, as the Section editor shows it: "Games, Entry 3 (Chess)",
// the section by its caption, the entry by its number and its name.
QString EntryPlace(const Finding& finding, const ProjectModel& model, const LanguageTable& language,
                   const AnsiCodePage& codePage)
{
    const std::string& caption = model.Item(finding.section).caption;
    const std::string numbered = DefaultEntryName(language, finding.entry, codePage.Leads());
    const std::string& name = model.SectionOf(finding.section).Entry(finding.entry).name;
    QString where = codePage.ToText(caption.empty() ? DefaultMenuCaption(language, finding.section, codePage.Leads()) : caption) +
                    QStringLiteral(", ") + codePage.ToText(numbered);
    if (!name.empty() && name != numbered)
        where += QStringLiteral(" (") + codePage.ToText(name) + QLatin1Char(')');
    return where + QStringLiteral(": ");
}

}  // namespace

std::vector<Finding> WithoutUnusedEntries(std::vector<Finding> findings, const ProjectModel& model,
                                          const LanguageTable& language, const AnsiCodePage& codePage)
{
    std::erase_if(findings, [&](const Finding& finding) {
        if (finding.kind != FindingKind::EntryPathEmpty)
            return false;
        const std::string& name = model.SectionOf(finding.section).Entry(finding.entry).name;
        return name.empty() || name == DefaultEntryName(language, finding.entry, codePage.Leads());
    });
    return findings;
}

ToFileSystem StoredToFileSystem(const AnsiCodePage& codePage)
{
    return [&codePage](std::string_view stored) { return StoredNameBytes(stored, codePage); };
}

QString FindingText(const Finding& finding, const ProjectModel& model, const LanguageTable& language,
                    const AnsiCodePage& codePage)
{
    QString text = Line(language, codePage, LineOf(finding.kind));
    switch (finding.kind) {
    case FindingKind::DiscFolderMissing:
        return text + QLatin1Char(' ') + FileNameText(finding.file);
    case FindingKind::EntryPathEmpty:
    case FindingKind::EntryNotFound:
    case FindingKind::EntryNotAFile:
    case FindingKind::EntryLeadsOut: {
        const QString where = EntryPlace(finding, model, language, codePage);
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
    case FindingKind::NotAFileOrFolder:
    case FindingKind::Unreadable:
    case FindingKind::SameNameInOtherCase:
    case FindingKind::ProjectFileMissing:
        return text + QLatin1Char(' ') + OnDisc(finding.file);
    }
    return text;
}

QString SpaceText(std::uint64_t bytes, const LanguageTable& language, const AnsiCodePage& codePage)
{
    auto percent = [bytes](std::uint64_t of) {
        return QString::number(static_cast<double>(bytes) * 100.0 / static_cast<double>(of), 'f', 0) + QStringLiteral(" % ");
    };
    return Line(language, codePage, kOnTheDisc) + QLatin1Char(' ') +
           QString::number(static_cast<double>(bytes) / kMegabyte, 'f', 1) + QStringLiteral(" MB: ") + percent(kCdBytes) +
           Line(language, codePage, kOfACd) + QStringLiteral(", ") + percent(kDvdBytes) + Line(language, codePage, kOfADvd);
}

QString ImageFailureText(const ImageOutcome& outcome, const LanguageTable& language, const AnsiCodePage& codePage)
{
    const QString failed = Line(language, codePage, kImageFailed) + QLatin1Char(' ');
    auto named = [&](LanguageLine line, const QString& file) { return failed + Line(language, codePage, line) + QLatin1Char(' ') + file; };
    const QString reason = QStringLiteral(": ") + QString::fromLocal8Bit(outcome.reason);
    switch (outcome.problem) {
    case ImageProblem::DiscFolderMissing: return named(kNoDiscFolder, FileNameText(outcome.file));
    case ImageProblem::InsideDiscFolder: return named(kImageFileInsideDisc, FileNameText(outcome.file));
    case ImageProblem::Refused: return named(LineOf(outcome.refusedAs), OnDisc(outcome.file));
    case ImageProblem::NotCreated: return named(kImageFileNotCreated, FileNameText(outcome.file)) + reason;
    case ImageProblem::NotWritten: return named(kImageFileNotWritten, FileNameText(outcome.file)) + reason;
    case ImageProblem::CameOutShort: return failed + Line(language, codePage, kImageCameOutShort);
    case ImageProblem::NotVerifiable: return named(kNotComparable, OnDisc(outcome.file));
    case ImageProblem::GoneFromDisc: return named(kGoneFromDisc, OnDisc(outcome.file));
    case ImageProblem::ChangedWhileMade: return named(kChangedWhileMade, OnDisc(outcome.file));
    case ImageProblem::NotReadAgain: return named(kNotReadAgain, OnDisc(outcome.file)) + reason;
    case ImageProblem::DiffersInImage: return named(kDiffersInImage, OnDisc(outcome.file));
    case ImageProblem::None:
    case ImageProblem::Library: break;
    }
    return failed + FileNameText(outcome.reason);
}
