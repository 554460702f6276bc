#include "ImageVerification.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

class Verification {
public:
    // goOn false cancels.
    Verification(const IsoLibrary& iso, IsoImage* image, const std::string& disc, std::function<bool()> goOn)
        : iso_(iso), image_(image), disc_(disc), goOn_(std::move(goOn)) {}

    std::optional<ImageOutcome> Folder(IsoDir* folder, const std::string& path)
    {
        IsoDirIter* iterator = nullptr;
        if (iso_.dir_get_children(folder, &iterator) < 0)
            return Failed(ImageProblem::NotVerifiable, path);
        std::optional<ImageOutcome> problem;
        IsoNode* node = nullptr;
        while (!problem && iso_.dir_iter_next(iterator, &node) == 1) {
            const std::string file = path + "/" + iso_.node_get_name(node);
            if (iso_.node_get_type(node) == LIBISO_DIR)
                problem = Folder(reinterpret_cast<IsoDir*>(node), file);
            else if (iso_.node_get_type(node) == LIBISO_FILE)
                problem = File(reinterpret_cast<IsoFile*>(node), node, file);
        }
        iso_.dir_iter_free(iterator);
        return problem;
    }

private:
    // The file named below the disc folder, as the check names it.
    ImageOutcome Failed(ImageProblem problem, const std::string& file, std::string reason = {}) const
    {
        const std::string below = file.size() > disc_.size() ? file.substr(disc_.size() + 1) : std::string();
        return {ImageResult::Failed, problem, below, std::move(reason)};
    }

    std::optional<ImageOutcome> File(IsoFile* inImage, IsoNode* node, const std::string& file)
    {
        char recorded[16];
        if (iso_.file_get_md5(image_, inImage, recorded, 0) != 1)
            return Failed(ImageProblem::NotVerifiable, file);
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return Failed(ImageProblem::GoneFromDisc, file);
        if (static_cast<off_t>(iso_.file_get_size(inImage)) != info.st_size || iso_.node_get_mtime(node) != info.st_mtime)
            return Failed(ImageProblem::ChangedWhileMade, file);
        const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (handle < 0)
            return Failed(ImageProblem::NotReadAgain, file, std::strerror(errno));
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
            if (!goOn_()) {
                problem = ImageOutcome{ImageResult::Cancelled};
                break;
            }
        }
        ::close(handle);
        char now[16];
        iso_.md5_end(&context, now);
        if (!problem && std::memcmp(recorded, now, sizeof now) != 0)
            problem = Failed(ImageProblem::DiffersInImage, file);
        return problem;
    }

    const IsoLibrary& iso_;
    IsoImage* image_;
    const std::string& disc_;
    const std::function<bool()> goOn_;
    std::vector<char> chunk_ = std::vector<char>(kChunk);
};

}  // namespace

std::optional<ImageOutcome> VerifyImage(const IsoLibrary& iso, IsoImage* image, const std::string& disc,
                                        const std::function<bool()>& goOn)
{
    return Verification(iso, image, disc, goOn).Folder(iso.image_get_root(image), disc);
}
