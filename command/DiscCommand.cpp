// varnadel-disc: the disc check and the disc image for scripts and CI, on the
// project of a working folder, as the program's disc window makes them.
#include <QString>

#include <atomic>
#include <csignal>
#include <cstdio>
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
#include "LanguageFile.h"
#include "Platform.h"
#include "PlayerOnDisc.h"
#include "ProjectFiles.h"
#include "ReplaceFile.h"
#include "SavedDisc.h"
#include "TextOutput.h"

namespace {

constexpr int kProblems = 1;
constexpr int kUsage = 2;

constexpr const char* kHelp =
    "Usage: varnadel-disc check [FOLDER]\n"
    "       varnadel-disc image [FOLDER] -o IMAGE [--label LABEL]\n"
    "       varnadel-disc put-player [FOLDER]\n"
    "       varnadel-disc --help\n"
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
    "       else autorun.inf's label=, else the first menu caption in use.\n"
    "       Exit status 0: made and verified; 1: not made, and no file left.\n"
    "put-player  copies Varnadel's player to Project/Autorun/Player.exe and sets\n"
    "       open= and icon= of autorun.inf to it; a different Player.exe there is\n"
    "       left alone (exit status 1). Exit status 0: put.\n"
    "Exit status 2: wrong use. Texts are in the language Varnadel uses in FOLDER.\n";

std::atomic<bool> interrupted = false;

void Interrupt(int) { interrupted = true; }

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
    const auto findings = CheckSavedDisc(project.baseDirectory, project.saved, StoredToFileSystem(project.codePage));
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
int Image(const Project& project, const std::string& imageFile, const std::optional<std::string>& label)
{
    const std::string name = label ? *label : FileNameBytes(project.codePage.ToText(DiscLabel(project.saved.model, project.saved.autorun)));
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
    const ImageOutcome outcome = MakeDiscImage(project.Disc(), imageFile, name, [](std::uint64_t, std::uint64_t) { return !interrupted; });
    switch (outcome.result) {
    case ImageResult::Made:
        Say(stdout, project.Text(kImageMade) + QLatin1Char(' ') + FileNameText(imageFile));
        Say(stdout, project.Text(kImageVerified));
        return 0;
    case ImageResult::Cancelled:
        Say(stderr, QStringLiteral("varnadel-disc: interrupted; no image was written"));
        return kProblems;
    case ImageResult::Failed:
        break;
    }
    Say(stderr, QStringLiteral("varnadel-disc: ") + project.Text(kImageFailed) + QLatin1Char(' ') +
                    QString::fromLocal8Bit(outcome.reason));
    return kProblems;
}
#endif

}  // namespace

int main(int argc, char* argv[])
{
    platform::FailWritesPastTheFileSizeLimit();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Usage(QStringLiteral("say check or image"));
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        std::fputs(kHelp, stdout);
        return 0;
    }
    const std::string command = arguments[0];
    std::optional<std::string> folder;
    std::optional<std::string> imageFile;
    std::optional<std::string> label;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue = argument == "-o" || argument == "--label";
        if (takesValue && command != "image")
            return Usage(QStringLiteral("%1 is an option of image").arg(QString::fromLocal8Bit(argument)));
        if (takesValue && i + 1 == arguments.size())
            return Usage(QStringLiteral("%1 needs a value").arg(QString::fromLocal8Bit(argument)));
        if (argument == "-o")
            imageFile = arguments[++i];
        else if (argument == "--label")
            label = arguments[++i];
        else if (!argument.empty() && argument[0] == '-')
            return Usage(QStringLiteral("unknown option %1").arg(QString::fromLocal8Bit(argument)));
        else if (folder)
            return Usage(QStringLiteral("one FOLDER only"));
        else
            folder = argument;
    }
    if (command != "check" && command != "image" && command != "put-player")
        return Usage(QStringLiteral("unknown command %1").arg(QString::fromLocal8Bit(command)));
    if (command == "image" && !imageFile)
        return Usage(QStringLiteral("image needs -o IMAGE"));

    const std::optional<std::string> baseDirectory = folder ? folder : platform::CurrentDirectory();
    if (!baseDirectory) {
        if (const auto outside = platform::CurrentDirectoryOutsideCodePage())
            Say(stderr, QStringLiteral("varnadel-disc: the name of the current folder \"%1\" has characters that the "
                                       "system's code page cannot write; move it to a folder whose name it can write")
                            .arg(QString::fromUtf8(*outside)));
        else
            Say(stderr, QStringLiteral("varnadel-disc: the current folder cannot be found (was it removed?); name FOLDER"));
        return kProblems;
    }
    const Project project(*baseDirectory);
    if (command == "check")
        return Check(project);
    if (command == "put-player")
        return PutPlayer(project);
#ifdef VARNADEL_DISC_IMAGE
    return Image(project, *imageFile, label);
#else
    Say(stderr, QStringLiteral("varnadel-disc: this build makes no images"));
    return kProblems;
#endif
}
