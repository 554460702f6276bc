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
    Verification(const IsoLibrary& iso, IsoImage* image, std::function<bool()> goOn)
        : iso_(iso), image_(image), goOn_(std::move(goOn)) {}

    std::optional<std::string> Folder(IsoDir* folder, const std::string& path)
    {
        IsoDirIter* iterator = nullptr;
        if (iso_.dir_get_children(folder, &iterator) < 0)
            return path + " cannot be listed in the image";
        std::optional<std::string> problem;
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
    std::optional<std::string> File(IsoFile* inImage, IsoNode* node, const std::string& file)
    {
        char recorded[16];
        if (iso_.file_get_md5(image_, inImage, recorded, 0) != 1)
            return file + " has no checksum in the image";
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return file + " is gone from the disc folder";
        if (static_cast<off_t>(iso_.file_get_size(inImage)) != info.st_size || iso_.node_get_mtime(node) != info.st_mtime)
            return file + " changed while the image was made";
        const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (handle < 0)
            return file + " cannot be read again: " + std::strerror(errno);
        void* context = nullptr;
        iso_.md5_start(&context);
        std::optional<std::string> problem;
        for (;;) {
            const ssize_t got = ::read(handle, chunk_.data(), chunk_.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                problem = file + " cannot be read again: " + std::strerror(errno);
            if (got <= 0)
                break;
            iso_.md5_compute(context, chunk_.data(), static_cast<int>(got));
            if (!goOn_()) {
                problem = std::string();
                break;
            }
        }
        ::close(handle);
        char now[16];
        iso_.md5_end(&context, now);
        if (!problem && std::memcmp(recorded, now, sizeof now) != 0)
            problem = file + " differs in the image from the disc folder";
        return problem;
    }

    const IsoLibrary& iso_;
    IsoImage* image_;
    const std::function<bool()> goOn_;
    std::vector<char> chunk_ = std::vector<char>(kChunk);
};

}  // namespace

std::optional<std::string> VerifyImage(const IsoLibrary& iso, IsoImage* image, const std::string& disc,
                                       const std::function<bool()>& goOn)
{
    return Verification(iso, image, goOn).Folder(iso.image_get_root(image), disc);
}
