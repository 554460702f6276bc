#include "ImageVerification.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kChunk = 256 * 1024;
// How often the wait for the reading asks whether to go on.
constexpr auto kAskEvery = std::chrono::milliseconds(20);

bool SameTime(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

ImageVerification::ImageVerification(const IsoLibrary& iso, IsoImage* image, std::string disc)
    : iso_(iso), image_(image), disc_(std::move(disc)), chunk_(kChunk)
{
    reading_ = std::async(std::launch::async, [this] {
        return EachFile(iso_.image_get_root(image_), disc_, [this](IsoFile* inImage, const std::string& file) { return ReadFile(inImage, file); });
    });
}

ImageVerification::~ImageVerification()
{
    stop_ = true;
    if (reading_.valid())
        reading_.wait();
}

std::optional<ImageOutcome> ImageVerification::Result(const std::function<bool()>& goOn)
{
    while (reading_.wait_for(kAskEvery) != std::future_status::ready) {
        if (!goOn()) {
            stop_ = true;
            reading_.wait();
            return ImageOutcome{ImageResult::Cancelled};
        }
    }
    if (auto problem = reading_.get())
        return problem;
    std::size_t next = 0;
    return EachFile(iso_.image_get_root(image_), disc_, [&](IsoFile* inImage, const std::string& file) {
        return !goOn() ? ImageOutcome{ImageResult::Cancelled} : CompareFile(inImage, file, read_[next++]);
    });
}

bool ImageVerification::AsInImage(IsoFile* inImage, const struct stat& status) const
{
    return static_cast<off_t>(iso_.file_get_size(inImage)) == status.st_size &&
           iso_.node_get_mtime(reinterpret_cast<IsoNode*>(inImage)) == status.st_mtime;
}

ImageOutcome ImageVerification::Failed(ImageProblem problem, const std::string& file, std::string reason) const
{
    return {ImageResult::Failed, problem, BelowFolder(file, disc_), std::move(reason)};
}

std::optional<ImageOutcome> ImageVerification::EachFile(IsoDir* folder, const std::string& path, const Visit& visit)
{
    IsoDirIter* iterator = nullptr;
    if (iso_.dir_get_children(folder, &iterator) < 0)
        return Failed(ImageProblem::NotVerifiable, path);
    std::optional<ImageOutcome> problem;
    IsoNode* node = nullptr;
    while (!problem && iso_.dir_iter_next(iterator, &node) == 1) {
        const std::string file = path + "/" + iso_.node_get_name(node);
        if (iso_.node_get_type(node) == LIBISO_DIR)
            problem = EachFile(reinterpret_cast<IsoDir*>(node), file, visit);
        else if (iso_.node_get_type(node) == LIBISO_FILE)
            problem = visit(reinterpret_cast<IsoFile*>(node), file);
    }
    iso_.dir_iter_free(iterator);
    return problem;
}

std::optional<ImageOutcome> ImageVerification::ReadFile(IsoFile* inImage, const std::string& file)
{
    if (stop_)
        return ImageOutcome{ImageResult::Cancelled};
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return Failed(ImageProblem::GoneFromDisc, file);
    if (!AsInImage(inImage, status))
        return Failed(ImageProblem::ChangedWhileMade, file);
    ReadAgain read{{}, status.st_ino, status.st_ctim};
    const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0)
        return Failed(ImageProblem::NotReadAgain, file, std::strerror(errno));
    ::posix_fadvise(handle, 0, 0, POSIX_FADV_SEQUENTIAL);
    void* context = nullptr;
    iso_.md5_start(&context);
    std::optional<ImageOutcome> problem;
    for (;;) {
        const ssize_t got = ::read(handle, chunk_.data(), chunk_.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            problem = Failed(ImageProblem::NotReadAgain, file, std::strerror(errno));
        if (got <= 0)
            break;
        iso_.md5_compute(context, chunk_.data(), static_cast<int>(got));
        if (stop_) {
            problem = ImageOutcome{ImageResult::Cancelled};
            break;
        }
    }
    ::close(handle);
    iso_.md5_end(&context, read.md5);
    if (!problem)
        read_.push_back(read);
    return problem;
}

std::optional<ImageOutcome> ImageVerification::CompareFile(IsoFile* inImage, const std::string& file, const ReadAgain& read)
{
    char recorded[16];
    if (iso_.file_get_md5(image_, inImage, recorded, 0) != 1)
        return Failed(ImageProblem::NotVerifiable, file);
    // Any change since it was read again, even one that keeps its size and time, changes its status's time.
    struct stat now {};
    if (::lstat(file.c_str(), &now) != 0 || !S_ISREG(now.st_mode))
        return Failed(ImageProblem::GoneFromDisc, file);
    if (!AsInImage(inImage, now) || now.st_ino != read.file || !SameTime(now.st_ctim, read.changed))
        return Failed(ImageProblem::ChangedWhileMade, file);
    if (std::memcmp(recorded, read.md5, sizeof read.md5) != 0)
        return Failed(ImageProblem::DiffersInImage, file);
    return std::nullopt;
}
