#include "DiscImage.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#define LIBISOFS_WITHOUT_LIBBURN yes
#include <libisofs/libisofs.h>

#include "Folders.h"
#include "ImageFile.h"

namespace {

constexpr int kBlock = 2048;
constexpr std::size_t kChunk = 32 * kBlock;

void StartLibrary()
{
    static std::once_flag started;
    std::call_once(started, [] {
        iso_init_with_flag(1);  // leaves the program's locale alone
        static char utf8[] = "UTF-8";
        iso_set_local_charset(utf8, 0);
        // Problems come back as results and are reported by the caller; nothing on stderr.
        static char never[] = "NEVER";
        static char failure[] = "FAILURE";
        static char none[] = "";
        iso_set_msgs_severities(failure, never, none);
    });
}

// The latest problem libisofs queued, else the text of its result code.
std::string LibraryReason(int code)
{
    std::string reason = code < 0 ? iso_error_to_msg(code) : "the image could not be produced";
    static char failure[] = "FAILURE";
    char text[4096];
    char severity[80];
    int error = 0;
    int image = 0;
    while (iso_obtain_msgs(failure, &error, &image, text, severity) > 0)
        reason = text;
    return reason;
}

struct ImageDeleter {
    void operator()(IsoImage* image) const { iso_image_unref(image); }
};
struct OptionsDeleter {
    void operator()(IsoWriteOpts* options) const { iso_write_opts_free(options); }
};
struct SourceDeleter {
    void operator()(burn_source* source) const
    {
        source->free_data(source);
        std::free(source);
    }
};

std::unique_ptr<IsoWriteOpts, OptionsDeleter> Options()
{
    IsoWriteOpts* options = nullptr;
    if (iso_write_opts_new(&options, 1) < 0)
        return nullptr;
    iso_write_opts_set_iso_level(options, 3);
    iso_write_opts_set_rockridge(options, 1);
    iso_write_opts_set_joliet(options, 1);
    // The files' own modification times in all three trees, not the time of writing.
    iso_write_opts_set_dir_rec_mtime(options, 7);
    // The permissions stay; the owner on the disc is nobody's of this machine.
    iso_write_opts_set_replace_mode(options, 0, 0, 1, 1);
    return std::unique_ptr<IsoWriteOpts, OptionsDeleter>(options);
}

}  // namespace

bool LiesInFolder(const std::string& file, const std::string& folder)
{
    const std::string resolvedFolder = platform::ResolvedPath(folder);
    if (resolvedFolder.empty())
        return false;
    // The file need not exist yet: its folder decides.
    const auto slash = file.rfind('/');
    const std::string parent = platform::ResolvedPath(slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash));
    if (parent.empty())
        return false;
    const std::string withSlash = resolvedFolder.back() == '/' ? resolvedFolder : resolvedFolder + "/";
    return parent == resolvedFolder || parent.compare(0, withSlash.size(), withSlash) == 0;
}

ImageOutcome MakeDiscImage(const std::string& discFolder, const std::string& imageFile, const std::string& label,
                           const ImageProgress& progress)
{
    const std::string disc = platform::ResolvedPath(discFolder);
    if (disc.empty() || platform::KindOf(disc) != platform::FileKind::Folder)
        return {ImageResult::Failed, "the disc folder " + discFolder + " does not exist"};
    if (LiesInFolder(imageFile, disc))
        return {ImageResult::Failed, "the image file " + imageFile + " would lie inside the disc folder"};
    StartLibrary();

    IsoImage* made = nullptr;
    if (int code = iso_image_new(label.c_str(), &made); code < 0)
        return {ImageResult::Failed, LibraryReason(code)};
    std::unique_ptr<IsoImage, ImageDeleter> image(made);
    iso_image_set_volume_id(image.get(), label.c_str());
    iso_tree_set_follow_symlinks(image.get(), 0);
    iso_tree_set_ignore_special(image.get(), 0xF);
    if (int code = iso_tree_add_dir_rec(image.get(), iso_image_get_root(image.get()), disc.c_str()); code < 0)
        return {ImageResult::Failed, LibraryReason(code)};

    auto options = Options();
    if (!options)
        return {ImageResult::Failed, LibraryReason(0)};
    burn_source* produced = nullptr;
    if (int code = iso_image_create_burn_source(image.get(), options.get(), &produced); code < 0)
        return {ImageResult::Failed, LibraryReason(code)};
    std::unique_ptr<burn_source, SourceDeleter> source(produced);

    std::string reason;
    auto file = ImageFile::Create(imageFile, reason);
    if (!file) {
        source->cancel(source.get());
        return {ImageResult::Failed, "the image file " + imageFile + " cannot be made: " + reason};
    }
    const auto total = static_cast<std::uint64_t>(source->get_size(source.get()));
    std::vector<unsigned char> chunk(kChunk);
    std::uint64_t written = 0;
    for (bool ended = false; !ended;) {
        if (progress && !progress(written, total)) {
            source->cancel(source.get());
            return {ImageResult::Cancelled, {}};
        }
        // libisofs hands out whole blocks only: a larger read at the end gives nothing.
        std::size_t filled = 0;
        while (filled < chunk.size()) {
            const int got = source->read_xt(source.get(), chunk.data() + filled, kBlock);
            if (got < 0) {
                source->cancel(source.get());
                return {ImageResult::Failed, LibraryReason(0)};
            }
            if (got == 0) {
                ended = true;
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        if (auto failure = file->Write({reinterpret_cast<const char*>(chunk.data()), filled})) {
            source->cancel(source.get());
            return {ImageResult::Failed, "the image file " + imageFile + " cannot be written: " + *failure};
        }
        written += filled;
    }
    if (written != total)
        return {ImageResult::Failed, "the image came out shorter than libisofs announced"};
    if (auto failure = file->Commit())
        return {ImageResult::Failed, "the image file " + imageFile + " cannot be written: " + *failure};
    if (progress)
        progress(written, total);
    return {ImageResult::Made, {}};
}
