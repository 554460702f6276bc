// varnadel-disc: the disc check and the disc image for scripts and CI, on the
// project of a working folder, as the program's disc window makes them.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "AnsiCodePage.h"
#include "AutorunInf.h"
#include "DiscCheck.h"
#ifdef VARNADEL_DISC_IMAGE
#include "DiscImage.h"
#endif
#include "DiscTexts.h"
#include "FileNameText.h"
#include "FileNames.h"
#ifdef VARNADEL_DISC_IMAGE
#include "Interruption.h"
#endif
#include "LanguageFile.h"
#include "Platform.h"
#include "PlayerOnDisc.h"
#include "ReplaceFile.h"
#include "SavedDisc.h"
#include "TextOutput.h"

namespace {

constexpr int kProblems = 1;
constexpr int kUsage = 2;

constexpr const char* kHelp =
    "Usage: varnadel-disc check [FOLDER]\n"
    "       varnadel-disc image [FOLDER] -o IMAGE [--label=LABEL]\n"
    "       varnadel-disc put-player [FOLDER]\n"
    "       varnadel-disc --help | --version\n"
    "\n"
    "FOLDER is the working folder Varnadel runs in (default: the current one); its\n"
    "Project/ folder is the disc's root, and Project/Autorun/Autorun.auf the project.\n"
    "\n"
    "check  lists what would not work on the disc as saved: a missing project file,\n"
    "       entries of the sections in use whose programme is not there, the player\n"
    "       of autorun.inf, files a disc cannot hold or this user cannot read, names\n"
    "       a disc cannot hold, and the size. Exit status 0: nothing found; 1: findings.\n"
    "image  writes an ISO 9660 image with Joliet and Rock Ridge of Project/ to IMAGE,\n"
    "       which must lie outside it, and compares every file on it with Project/.\n"
    "       It refuses files it cannot hold whole (see check). The label is LABEL,\n"
    "       else autorun.inf's label=, else the first menu caption in use. On a\n"
    "       terminal it shows how far it is. Exit status 0: made and verified;\n"
    "       1: not made; 128 + the signal after Ctrl+C (130), SIGTERM (143) or\n"
    "       SIGHUP (129); no image left but when made.\n"
    "put-player  copies Varnadel's player to Project/Autorun/Player.exe and sets\n"
    "       open= and icon= of autorun.inf to it; a different Player.exe there is\n"
    "       left alone (exit status 1). Exit status 0: put.\n"
    "\n"
    "  -o, --output IMAGE  the image file to write\n"
    "  --label LABEL       the disc's label\n"
    "  --                  what follows is FOLDER, even if it begins with -\n"
    "  -h, --help          show this text and end\n"
    "  --version           show the version and end\n"
    "\n"
    "Exit status 1 also when the project file is missing or the output cannot be\n"
    "written; 2: wrong use. Texts are in the language Varnadel uses in FOLDER.\n";

void Say(std::FILE* to, const QString& text)
{
    WriteLine(to, text);
}

int Usage(const QString& problem)
{
    Say(stderr, QStringLiteral("varnadel-disc: ") + problem);
    std::fputs("Try 'varnadel-disc --help'.\n", stderr);
    return kUsage;
}

// The working folder's disc as saved, in the language the program would use there.
struct Project {
    explicit Project(const std::string& folder) : baseDirectory(folder)
    {
        LoadRememberedLanguage(language, baseDirectory);
        saved = ReadSavedDisc(baseDirectory, language, codePage.Leads());
    }
    std::string Disc() const { return ProjectFolderName(baseDirectory); }
    QString Text(LanguageLine line) const { return codePage.ToText(language.LanguageText(line)); }

    std::string baseDirectory;
    AnsiCodePage codePage = AnsiCodePage::ForSystem();
    LanguageTable language;
    SavedDisc saved;
};

int Check(const Project& project)
{
    const auto findings =
        WithoutUnusedEntries(CheckSavedDisc(project.baseDirectory, project.saved, StoredToFileSystem(project.codePage)),
                             project.saved.model, project.language, project.codePage);
    for (const Finding& finding : findings)
        Say(stdout, FindingText(finding, project.saved.model, project.language, project.codePage));
    if (findings.empty())
        Say(stdout, project.Text(kNoProblems));
    return findings.empty() ? 0 : kProblems;
}

int PutPlayer(const Project& project)
{
    const std::optional<std::string> shipped = ShippedPlayer(platform::ProgramFolder().value_or("."));
    const WriteResult put = !shipped ? WriteResult(WriteFailure{"Player.exe", "this build of Varnadel has no player"})
                            : PlayerOnDiscState(*shipped, project.Disc()) == PlayerOnDisc::Differs
                                ? WriteResult(WriteFailure{"Autorun/Player.exe", "another Player.exe is there; remove it to put Varnadel's"})
                                : PutPlayerOnDisc(*shipped, project.Disc());
    if (!put)
        Say(stderr, QStringLiteral("varnadel-disc: %1: %2").arg(FileNameText(put.Failure().file), QString::fromLocal8Bit(put.Failure().reason)));
    return put ? 0 : kProblems;
}

#ifdef VARNADEL_DISC_IMAGE
// How far the image is, on one line of the terminal rewritten in place.
class ProgressLine {
public:
    bool Show(std::uint64_t written, std::uint64_t total)
    {
        const int percent = total == 0 ? 0 : static_cast<int>(written * 100 / total);
        if (shown_ != percent) {
            shown_ = percent;
            std::fprintf(stderr, "\rvarnadel-disc: %3d %%", percent);
        }
        return true;
    }
    // Ends the line, so what follows begins on a line of its own.
    ~ProgressLine()
    {
        if (shown_ >= 0)
            std::fputc('\n', stderr);
    }

private:
    int shown_ = -1;
};

int Image(const Project& project, const std::string& imageFile, const std::optional<std::string>& label)
{
    const std::string name = label ? *label : FileNameBytes(project.codePage.ToText(DiscLabel(project.saved.model, project.saved.autorun)));
    ImageOutcome outcome;
    {
        std::optional<ProgressLine> line;
        if (IsTerminal(stderr))
            line.emplace();
        NoteInterruptions();
        outcome = MakeDiscImage(project.Disc(), imageFile, name, [&line](std::uint64_t written, std::uint64_t total) {
            return Interruption() == 0 && (!line || line->Show(written, total));
        });
    }
    if (outcome.result == ImageResult::Made) {
        Say(stdout, project.Text(kImageMade) + QLatin1Char(' ') + FileNameText(imageFile));
        Say(stdout, project.Text(kImageVerified));
        return 0;
    }
    // A signal may also cut a read of the library's short: then it failed because of it.
    if (const int signal = Interruption()) {
        Say(stderr, QStringLiteral("varnadel-disc: interrupted; no image was written"));
        return InterruptedStatus(signal);
    }
    if (outcome.result == ImageResult::Cancelled)
        return kProblems;
    Say(stderr, QStringLiteral("varnadel-disc: ") + ImageFailureText(outcome, project.language, project.codePage));
    return kProblems;
}
#endif

// The folder given, as the program started in it captures it: whole from the root.
std::optional<std::string> BaseDirectoryOf(const QString& folder)
{
    const QString whole = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (!FileNameBytesHold(whole)) {
        Say(stderr, QStringLiteral("varnadel-disc: the name of the folder \"%1\" has characters that the system's "
                                   "code page cannot write; move it to a folder whose name it can write")
                        .arg(whole));
        return std::nullopt;
    }
    return FileNameBytes(whole);
}

std::optional<std::string> CurrentBaseDirectory()
{
    if (auto current = platform::CurrentDirectory())
        return current;
    if (const auto outside = platform::CurrentDirectoryOutsideCodePage())
        Say(stderr, QStringLiteral("varnadel-disc: the name of the current folder \"%1\" has characters that the "
                                   "system's code page cannot write; move it to a folder whose name it can write")
                        .arg(QString::fromUtf8(*outside)));
    else
        Say(stderr, QStringLiteral("varnadel-disc: the current folder cannot be found (was it removed?); name FOLDER"));
    return std::nullopt;
}

int Run(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")}, {}, QStringLiteral("IMAGE"));
    const QCommandLineOption labelOption(QStringLiteral("label"), {}, QStringLiteral("LABEL"));
    parser.addOptions({help, version, output, labelOption});
    if (!parser.parse(arguments))
        return Usage(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs("varnadel-disc " VARNADEL_VERSION "\n", stdout);
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return Usage(QStringLiteral("say check, image or put-player"));
    const QString command = positional[0];
    if (command != QLatin1String("check") && command != QLatin1String("image") && command != QLatin1String("put-player"))
        return Usage(QStringLiteral("unknown command %1").arg(command));
    if (positional.size() > 2)
        return Usage(QStringLiteral("one FOLDER only"));
    for (const QCommandLineOption* imageOnly : {&output, &labelOption})
        if (command != QLatin1String("image") && parser.isSet(*imageOnly))
            return Usage(QStringLiteral("--%1 is an option of image").arg(imageOnly->names().constLast()));
    if (command == QLatin1String("image") && !parser.isSet(output))
        return Usage(QStringLiteral("image needs -o IMAGE"));

    const std::optional<std::string> baseDirectory =
        positional.size() == 2 ? BaseDirectoryOf(positional[1]) : CurrentBaseDirectory();
    if (!baseDirectory)
        return kProblems;
    const Project project(*baseDirectory);
    if (command == QLatin1String("check"))
        return Check(project);  // a missing project file is its first finding
    if (!project.saved.projectRead) {
        // Without it there is no disc to make.
        Say(stderr, QStringLiteral("varnadel-disc: the project file %1 cannot be read; save the project in Varnadel first")
                        .arg(FileNameText(ProjectFileName(project.baseDirectory))));
        return kProblems;
    }
    if (command == QLatin1String("put-player"))
        return PutPlayer(project);
#ifdef VARNADEL_DISC_IMAGE
    const std::optional<std::string> label =
        parser.isSet(labelOption) ? std::optional(FileNameBytes(parser.value(labelOption))) : std::nullopt;
    return Image(project, FileNameBytes(parser.value(output)), label);
#else
    Say(stderr, QStringLiteral("varnadel-disc: this build makes no images"));
    return kProblems;
#endif
}

// What was said but lost (a full disc, a closed pipe) makes the run a failure too.
int WithOutputWritten(int status)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    const int error = errno;
    Say(stderr, QStringLiteral("varnadel-disc: the output cannot be written: ") + QString::fromLocal8Bit(std::strerror(error)));
    return status == 0 ? kProblems : status;
}

}  // namespace

int main(int argc, char* argv[])
{
    platform::FailWritesPastTheFileSizeLimit();
    // For the arguments in the system's own characters (on Windows the wide ones).
    const QCoreApplication application(argc, argv);
    return WithOutputWritten(Run(QCoreApplication::arguments()));
}
