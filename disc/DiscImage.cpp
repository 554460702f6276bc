#include "DiscImage.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "DiscCheck.h"
#include "Folders.h"
#include "ImageVerification.h"
#include "IsoLibrary.h"
#include "ReplaceFile.h"

namespace {

constexpr int kBlock = 2048;
// What is taken from libisofs at a time: a quarter of the ring buffer (2 MiB)
// its writer fills ahead of the writing.
constexpr std::size_t kChunk = 256 * kBlock;
// How long a read waits for a whole chunk before it takes what is there, so
// that the progress (and a cancel) is asked often.
constexpr auto kChunkWait = std::chrono::milliseconds(20);

// The severity above a note: libisofs says so below FAILURE when it leaves a
// file off, reads it short or fills it with zeros.
char kProblem[] = "HINT";

// Without the session's MD5, which would be a second MD5 of every byte, libisofs
// 1.5 reserves the block of its tag at the end of the image, leaves it unwritten
// and says so in these words. The image is padded with that block's zeros to
// the size announced, which the size check after the writing holds it to.
constexpr std::string_view kUnwrittenTagBlock = "Image is most likely damaged. Calculated/written image end address mismatch.";

// The first problem libisofs queued, if any; the queue emptied.
std::optional<std::string> QueuedProblem(const IsoLibrary& iso)
{
    std::optional<std::string> first;
    char text[ISO_MSGS_MESSAGE_LEN];
    char severity[80];
    int error = 0;
    int image = 0;
    while (iso.obtain_msgs(kProblem, &error, &image, text, severity) > 0)
        if (!first && text != kUnwrittenTagBlock)
            first = text;
    return first;
}

ImageOutcome Failed(ImageProblem problem, std::string file = {}, std::string reason = {})
{
    return {ImageResult::Failed, problem, std::move(file), std::move(reason)};
}

ImageOutcome Refused(FindingKind kind, std::string file)
{
    ImageOutcome outcome = Failed(ImageProblem::Refused, std::move(file));
    outcome.refusedAs = kind;
    return outcome;
}

// The first problem libisofs queued, else the text of its result code.
ImageOutcome LibraryFailure(const IsoLibrary& iso, int code)
{
    if (auto problem = QueuedProblem(iso))
        return Failed(ImageProblem::Library, {}, *problem);
    return Failed(ImageProblem::Library, {}, code < 0 ? iso.error_to_msg(code) : "the image could not be produced");
}

// What the check found that the image refuses, with the file named; the walk
// stops at once when the image is cancelled.
std::optional<ImageOutcome> RefusedFile(const std::string& disc, const ImageProgress& progress)
{
    for (const Finding& finding : CheckDiscTree(disc, [&progress] { return !progress || progress(0, 0); }))
        if (ImageRefuses(finding.kind))
            return Refused(finding.kind, finding.file);
    return std::nullopt;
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
    // The MD5 of each file as written, for the verification after.
    iso.write_opts_set_record_md5(options, 0, 1);
    return {options, OptionsDeleter{&iso}};
}

// How much of wanted to read now: libisofs' writer wakes a reader that waits
// in its ring buffer at every 2 KiB block, a thread switch a block, so the
// read waits here, in short sleeps, until the chunk is there, and after
// kChunkWait takes what is (maybe nothing). Once the writer has ended, what
// is left, which may be less than announced; the read after it sees the end.
std::size_t ReadyPart(const IsoLibrary& iso, burn_source* source, std::size_t wanted)
{
    constexpr int kActive = 1;
    constexpr int kEnding = 2;
    const auto until = std::chrono::steady_clock::now() + kChunkWait;
    for (;;) {
        std::size_t capacity = 0;
        std::size_t free = 0;
        const int status = iso.ring_buffer_get_status(source, &capacity, &free);
        const std::size_t there = capacity - free;
        if (status == kEnding && there > 0)
            return std::min(wanted, there);
        if (status != kActive)
            return wanted;
        if (there >= wanted)
            return wanted;
        if (std::chrono::steady_clock::now() >= until)
            return there / kBlock * kBlock;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}


// The file the callback below refused, on the thread that adds the tree, as
// the check would name it.
thread_local std::optional<ImageOutcome> refused;
// The disc folder whose tree is being added on this thread, for the names.
thread_local const std::string* readFolder = nullptr;
// The progress of the image whose folder is being read on this thread: the
// library's report callback carries no data of the caller's.
thread_local const ImageProgress* reading = nullptr;

// Told of each file before it goes into the image: -1 stops the reading when
// the image is cancelled, so a cancel is prompt however many files there are;
// one that appeared since the check, and which the image cannot hold whole,
// ends the tree (libisofs would leave it off or store no content).
int RefuseWhatTheCheckRefuses(IsoImage*, IsoFileSource* file)
{
    if (reading && *reading && !(*reading)(0, 0))
        return -1;
    std::string unused;
    const IsoLibrary* iso = LoadIsoLibrary(unused);
    struct stat info {};
    char* name = iso->file_source_get_name(file);
    const bool temporary = name && platform::IsTemporaryName(name);
    std::free(name);
    const bool known = iso->file_source_lstat(file, &info) >= 0;
    const bool regular = known && S_ISREG(info.st_mode);
    if (known && !(regular && temporary) && (regular || S_ISDIR(info.st_mode) || S_ISLNK(info.st_mode)))
        return 1;
    const FindingKind kind = !known ? FindingKind::Unreadable : regular ? FindingKind::TemporaryFileLeft : FindingKind::NotAFileOrFolder;
    char* path = iso->file_source_get_path(file);
    const std::string whole = path ? path : "";
    std::free(path);
    refused = Refused(kind, readFolder ? BelowFolder(whole, *readFolder) : whole);
    return ISO_CANCELED;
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

std::string BelowFolder(const std::string& path, const std::string& folder)
{
    if (path == folder)
        return {};
    if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/')
        return path.substr(folder.size() + 1);
    return path;
}

ImageOutcome MakeDiscImage(const std::string& discFolder, const std::string& imageFile, const std::string& label,
                           const ImageProgress& progress)
{
    const std::string disc = platform::ResolvedPath(discFolder);
    if (disc.empty() || platform::KindOf(disc) != platform::FileKind::Folder)
        return Failed(ImageProblem::DiscFolderMissing, discFolder);
    if (LiesInFolder(imageFile, disc))
        return Failed(ImageProblem::InsideDiscFolder, imageFile);
    std::string reason;
    const IsoLibrary* loaded = LoadIsoLibrary(reason);
    if (!loaded)
        return Failed(ImageProblem::Library, {}, reason);
    const IsoLibrary& iso = *loaded;
    const std::optional<ImageOutcome> refusal = RefusedFile(disc, progress);
    if (progress && !progress(0, 0))
        return {ImageResult::Cancelled};
    if (refusal)
        return *refusal;
    QueuedProblem(iso);  // of an image before this one

    IsoImage* made = nullptr;
    if (int code = iso.image_new(label.c_str(), &made); code < 0)
        return LibraryFailure(iso, code);
    std::unique_ptr<IsoImage, ImageDeleter> image(made, ImageDeleter{&iso});
    iso.image_set_volume_id(image.get(), label.c_str());
    iso.tree_set_follow_symlinks(image.get(), 0);
    iso.tree_set_ignore_special(image.get(), 0);
    iso.tree_set_report_callback(image.get(), RefuseWhatTheCheckRefuses);
    refused.reset();
    reading = &progress;
    readFolder = &disc;
    const int added = iso.tree_add_dir_rec(image.get(), iso.image_get_root(image.get()), disc.c_str());
    reading = nullptr;
    readFolder = nullptr;
    if (progress && !progress(0, 0))
        return {ImageResult::Cancelled};
    if (refused)
        return *refused;
    if (auto problem = QueuedProblem(iso))
        return Failed(ImageProblem::Library, {}, *problem);
    if (added < 0)
        return LibraryFailure(iso, added);

    auto options = Options(iso);
    if (!options)
        return LibraryFailure(iso, 0);
    burn_source* produced = nullptr;
    if (int code = iso.image_create_burn_source(image.get(), options.get(), &produced); code < 0)
        return LibraryFailure(iso, code);
    std::unique_ptr<burn_source, SourceDeleter> source(produced);

    const auto total = static_cast<std::uint64_t>(source->get_size(source.get()));
    // Through the safe writer, as every file: a link kept, a read-only file refused.
    platform::SaveFile file(imageFile, total);
    if (const WriteResult opened = file.Opened(); !opened) {
        source->cancel(source.get());
        return Failed(ImageProblem::NotCreated, imageFile, opened.Failure().reason);
    }
    // Each file is read again beside the writing, from the cache the writing filled.
    ImageVerification verification(iso, image.get(), disc);
    std::vector<unsigned char> chunk(kChunk);
    std::uint64_t written = 0;
    for (bool ended = false; !ended;) {
        if (progress && !progress(written, total)) {
            source->cancel(source.get());
            return {ImageResult::Cancelled};
        }
        // A read that runs past the image's end returns nothing of what it
        // took, so each asks for at most what is left; once all is there, a
        // last read sees the end, after which libisofs has recorded the MD5s.
        const std::size_t wanted = written < total ? static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, total - written)) : kBlock;
        const std::size_t part = ReadyPart(iso, source.get(), wanted);
        if (part == 0)
            continue;
        const int got = source->read_xt(source.get(), chunk.data(), static_cast<int>(part));
        if (got < 0) {
            source->cancel(source.get());
            return LibraryFailure(iso, 0);
        }
        ended = got == 0;
        auto filled = static_cast<std::size_t>(got);
        if (ended && written + kBlock == total) {
            std::fill_n(chunk.begin(), kBlock, 0);
            filled = kBlock;
        }
        if (auto problem = QueuedProblem(iso)) {
            source->cancel(source.get());
            return Failed(ImageProblem::Library, {}, *problem);
        }
        if (const WriteResult piece = file.Write({reinterpret_cast<const char*>(chunk.data()), filled}); !piece) {
            source->cancel(source.get());
            return Failed(ImageProblem::NotWritten, imageFile, piece.Failure().reason);
        }
        written += filled;
    }
    if (written != total)
        return Failed(ImageProblem::CameOutShort);
    if (auto problem = QueuedProblem(iso))
        return Failed(ImageProblem::Library, {}, *problem);
    if (auto problem = verification.Result([&] { return !progress || progress(written, total); }))
        return *problem;
    if (const WriteResult committed = file.Commit(); !committed)
        return Failed(ImageProblem::NotWritten, imageFile, committed.Failure().reason);
    if (progress)
        progress(written, total);
    return {ImageResult::Made};
}
