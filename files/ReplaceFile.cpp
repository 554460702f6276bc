#include "ReplaceFile.h"

#include <chrono>
#include <random>
#include <utility>

#include "SaveFileParts.h"

namespace platform {

ReplaceSeam& ReplaceSeamForTesting()
{
    static ReplaceSeam seam;
    return seam;
}

namespace {

// The end of a temporary name: eight of these, told from the rest by a dot.
constexpr std::string_view kTemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryLetterCount = 8;

// A write in place that failed has overwritten part of the old file.
std::string InPlaceReason(const std::string& reason)
{
    return reason + " (it was written in place, and may now be incomplete)";
}

}  // namespace

namespace save {

std::error_code Injected(ReplaceStep step)
{
    const ReplaceSeam& seam = ReplaceSeamForTesting();
    return seam.failingStep == step ? seam.error : std::error_code();
}

std::string GenericReason(int error)
{
    return std::generic_category().message(error);
}

// A name no other save of the file uses: each copy of the program, and each
// save, has a file of its own. The leading dot hides it; the player never reads it.
std::string TemporaryName(const std::string& targetName)
{
    ReplaceSeam& seam = ReplaceSeamForTesting();
    if (!seam.temporaryNames.empty()) {
        std::string name = seam.temporaryNames.front();
        seam.temporaryNames.pop_front();
        return name;
    }
    thread_local std::mt19937_64 random(
        std::random_device{}() ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::string name = "." + targetName + ".";
    for (std::size_t i = 0; i < kTemporaryLetterCount; ++i)
        name += kTemporaryLetters[random() % kTemporaryLetters.size()];
    return name;
}

std::string TemporaryReason(const std::string& temporary, const std::string& reason)
{
    return "the temporary file \"" + temporary + "\" beside it could not be made: " + reason;
}

}  // namespace save

SaveFile::SaveFile(std::string path, std::uint64_t size) : path_(std::move(path))
{
    std::string reason;
    opened_ = save::OpenSave(path_, size, reason);
    if (!opened_)
        failure_ = WriteFailure{path_, std::move(reason)};
}

SaveFile::~SaveFile() = default;

WriteResult SaveFile::Fail(std::string reason)
{
    if (opened_->InPlace())
        reason = InPlaceReason(reason);
    opened_.reset();
    failure_ = WriteFailure{path_, std::move(reason)};
    return *failure_;
}

WriteResult SaveFile::Opened() const
{
    if (failure_)
        return *failure_;
    return {};
}

WriteResult SaveFile::Write(std::string_view bytes)
{
    if (failure_)
        return *failure_;
    std::error_code error = save::Injected(ReplaceStep::Write);
    if (!error)
        error = opened_->Write(bytes);
    if (error)
        return Fail(error.message());
    return {};
}

WriteResult SaveFile::Commit()
{
    if (failure_)
        return *failure_;
    if (auto reason = opened_->Commit())
        return Fail(std::move(*reason));
    opened_.reset();
    failure_ = WriteFailure{path_, "it was committed already"};
    return {};
}

void SaveFile::Abandon()
{
    opened_.reset();
    failure_ = WriteFailure{path_, "its save was abandoned"};
}

WriteResult ReplaceFileContent(const std::string& path, std::string_view content)
{
    SaveFile file(path, content.size());
    if (WriteResult written = file.Write(content); !written)
        return written;
    return file.Commit();
}

bool IsTemporaryName(std::string_view name)
{
    constexpr std::size_t kEnd = 1 + kTemporaryLetterCount;
    if (name.size() < 1 + 1 + kEnd || name.front() != '.' || name[name.size() - kEnd] != '.')
        return false;
    const std::string_view letters = name.substr(name.size() - kTemporaryLetterCount);
    return letters.find_first_not_of(kTemporaryLetters) == std::string_view::npos;
}

bool IsTemporaryNameOf(std::string_view name, std::string_view targetName)
{
    return IsTemporaryName(name) && name.size() == 1 + targetName.size() + 1 + kTemporaryLetterCount
           && name.substr(1, targetName.size()) == targetName;
}

}  // namespace platform
