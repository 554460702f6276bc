#include "DiscImage.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Folders.h"
#include "IsoLibrary.h"
#include "ReplaceFile.h"

namespace {

constexpr int kBlock = 2048;
constexpr std::size_t kChunk = 32 * kBlock;

// The latest problem libisofs queued, else the text of its result code.
std::string LibraryReason(const IsoLibrary& iso, int code)
{
    std::string reason = code < 0 ? iso.error_to_msg(code) : "the image could not be produced";
    static char failure[] = "FAILURE";
    char text[4096];
    char severity[80];
    int error = 0;
    int image = 0;
    while (iso.obtain_msgs(failure, &error, &image, text, severity) > 0)
        reason = text;
    return reason;
}

struct ImageDeleter {
    const IsoLibrary* iso;
    void operator()(IsoImage* image) const { iso->image_unref(image); }
};
struct OptionsDeleter {
    const IsoLibrary* iso;
    void operator()(IsoWriteOpts* options) const { iso->write_opts_free(options); }
};
struct SourceDeleter {
    void operator()(burn_source* source) const
    {
        source->free_data(source);
        std::free(source);
    }
};

std::unique_ptr<IsoWriteOpts, OptionsDeleter> Options(const IsoLibrary& iso)
{
    IsoWriteOpts* options = nullptr;
    if (iso.write_opts_new(&options, 1) < 0)
        return {nullptr, OptionsDeleter{&iso}};
    iso.write_opts_set_iso_level(options, 3);
    iso.write_opts_set_rockridge(options, 1);
    iso.write_opts_set_joliet(options, 1);
    // The files' own modification times in all three trees, not the time of writing.
    iso.write_opts_set_dir_rec_mtime(options, 7);
    // The permissions stay; the owner on the disc is nobody's of this machine.
    iso.write_opts_set_replace_mode(options, 0, 0, 1, 1);
    return {options, OptionsDeleter{&iso}};
}

// The progress of the image whose folder is being read on this thread: the
// library's report callback carries no data of the caller's.
thread_local const ImageProgress* reading = nullptr;

// Told of each file before it goes into the image: 0 leaves it out, -1 stops
// the reading when the image is cancelled, so a cancel is prompt however many files there are.
int LeaveOutTemporaryFiles(IsoImage*, IsoFileSource* file)
{
    if (reading && *reading && !(*reading)(0, 0))
        return -1;
    std::string unused;
    const IsoLibrary* iso = LoadIsoLibrary(unused);
    char* name = iso->file_source_get_name(file);
    const bool temporary = name && platform::IsTemporaryName(name);
    std::free(name);
    return temporary ? 0 : 1;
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
    std::string reason;
    const IsoLibrary* loaded = LoadIsoLibrary(reason);
    if (!loaded)
        return {ImageResult::Failed, reason};
    const IsoLibrary& iso = *loaded;

    IsoImage* made = nullptr;
    if (int code = iso.image_new(label.c_str(), &made); code < 0)
        return {ImageResult::Failed, LibraryReason(iso, code)};
    std::unique_ptr<IsoImage, ImageDeleter> image(made, ImageDeleter{&iso});
    iso.image_set_volume_id(image.get(), label.c_str());
    iso.tree_set_follow_symlinks(image.get(), 0);
    iso.tree_set_ignore_special(image.get(), 0xF);
    iso.tree_set_report_callback(image.get(), LeaveOutTemporaryFiles);
    reading = &progress;
    const int added = iso.tree_add_dir_rec(image.get(), iso.image_get_root(image.get()), disc.c_str());
    reading = nullptr;
    if (progress && !progress(0, 0))
        return {ImageResult::Cancelled, {}};
    if (added < 0)
        return {ImageResult::Failed, LibraryReason(iso, added)};

    auto options = Options(iso);
    if (!options)
        return {ImageResult::Failed, LibraryReason(iso, 0)};
    burn_source* produced = nullptr;
    if (int code = iso.image_create_burn_source(image.get(), options.get(), &produced); code < 0)
        return {ImageResult::Failed, LibraryReason(iso, code)};
    std::unique_ptr<burn_source, SourceDeleter> source(produced);

    const auto total = static_cast<std::uint64_t>(source->get_size(source.get()));
    // Through the safe writer, as every file: a link kept, a read-only file refused.
    platform::SaveFile file(imageFile, total);
    if (const WriteResult opened = file.Opened(); !opened) {
        source->cancel(source.get());
        return {ImageResult::Failed, "the image file " + imageFile + " cannot be made: " + opened.Failure().reason};
    }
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
                return {ImageResult::Failed, LibraryReason(iso, 0)};
            }
            if (got == 0) {
                ended = true;
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        if (const WriteResult piece = file.Write({reinterpret_cast<const char*>(chunk.data()), filled}); !piece) {
            source->cancel(source.get());
            return {ImageResult::Failed, "the image file " + imageFile + " cannot be written: " + piece.Failure().reason};
        }
        written += filled;
    }
    if (written != total)
        return {ImageResult::Failed, "the image came out shorter than libisofs announced"};
    if (const WriteResult committed = file.Commit(); !committed)
        return {ImageResult::Failed, "the image file " + imageFile + " cannot be written: " + committed.Failure().reason};
    if (progress)
        progress(written, total);
    return {ImageResult::Made, {}};
}
