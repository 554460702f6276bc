#include "IsoLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// The name Debian's libisofs6 installs the library under.
constexpr const char* kLibraryName = "libisofs.so.6";

template <typename Call>
bool Resolve(void* library, const char* name, Call& call, std::string& reason)
{
    call = reinterpret_cast<Call>(::dlsym(library, name));
    if (!call)
        reason = std::string(kLibraryName) + " has no " + name;
    return call != nullptr;
}

bool ResolveAll(void* library, IsoLibrary& iso, std::string& reason)
{
    return Resolve(library, "iso_init_with_flag", iso.init_with_flag, reason) &&
           Resolve(library, "iso_set_local_charset", iso.set_local_charset, reason) &&
           Resolve(library, "iso_set_msgs_severities", iso.set_msgs_severities, reason) &&
           Resolve(library, "iso_error_to_msg", iso.error_to_msg, reason) &&
           Resolve(library, "iso_obtain_msgs", iso.obtain_msgs, reason) &&
           Resolve(library, "iso_image_new", iso.image_new, reason) &&
           Resolve(library, "iso_image_unref", iso.image_unref, reason) &&
           Resolve(library, "iso_image_set_volume_id", iso.image_set_volume_id, reason) &&
           Resolve(library, "iso_image_get_root", iso.image_get_root, reason) &&
           Resolve(library, "iso_image_create_burn_source", iso.image_create_burn_source, reason) &&
           Resolve(library, "iso_tree_set_follow_symlinks", iso.tree_set_follow_symlinks, reason) &&
           Resolve(library, "iso_tree_set_ignore_special", iso.tree_set_ignore_special, reason) &&
           Resolve(library, "iso_tree_add_dir_rec", iso.tree_add_dir_rec, reason) &&
           Resolve(library, "iso_tree_set_report_callback", iso.tree_set_report_callback, reason) &&
           Resolve(library, "iso_file_source_get_name", iso.file_source_get_name, reason) &&
           Resolve(library, "iso_write_opts_new", iso.write_opts_new, reason) &&
           Resolve(library, "iso_write_opts_free", iso.write_opts_free, reason) &&
           Resolve(library, "iso_write_opts_set_iso_level", iso.write_opts_set_iso_level, reason) &&
           Resolve(library, "iso_write_opts_set_rockridge", iso.write_opts_set_rockridge, reason) &&
           Resolve(library, "iso_write_opts_set_joliet", iso.write_opts_set_joliet, reason) &&
           Resolve(library, "iso_write_opts_set_dir_rec_mtime", iso.write_opts_set_dir_rec_mtime, reason) &&
           Resolve(library, "iso_write_opts_set_replace_mode", iso.write_opts_set_replace_mode, reason) &&
           Resolve(library, "iso_write_opts_set_record_md5", iso.write_opts_set_record_md5, reason) &&
           Resolve(library, "iso_ring_buffer_get_status", iso.ring_buffer_get_status, reason) &&
           Resolve(library, "iso_file_get_md5", iso.file_get_md5, reason) &&
           Resolve(library, "iso_md5_start", iso.md5_start, reason) &&
           Resolve(library, "iso_md5_compute", iso.md5_compute, reason) &&
           Resolve(library, "iso_md5_end", iso.md5_end, reason) &&
           Resolve(library, "iso_dir_get_children", iso.dir_get_children, reason) &&
           Resolve(library, "iso_dir_iter_next", iso.dir_iter_next, reason) &&
           Resolve(library, "iso_dir_iter_free", iso.dir_iter_free, reason) &&
           Resolve(library, "iso_node_get_type", iso.node_get_type, reason) &&
           Resolve(library, "iso_node_get_name", iso.node_get_name, reason) &&
           Resolve(library, "iso_node_get_mtime", iso.node_get_mtime, reason) &&
           Resolve(library, "iso_file_get_size", iso.file_get_size, reason) &&
           Resolve(library, "iso_file_source_lstat", iso.file_source_lstat, reason) &&
           Resolve(library, "iso_file_source_get_path", iso.file_source_get_path, reason);
}

// Loads and starts the library; the reason is empty when that worked.
std::string Load(IsoLibrary& iso)
{
    // Stays loaded for the rest of the run.
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::string(kLibraryName) + " cannot be loaded: " + ::dlerror();
    using Compatible = decltype(&iso_lib_is_compatible);
    Compatible compatible = nullptr;
    std::string reason;
    if (!Resolve(library, "iso_lib_is_compatible", compatible, reason))
        return reason;
    if (!compatible(iso_lib_header_version_major, iso_lib_header_version_minor, iso_lib_header_version_micro))
        return std::string(kLibraryName) + " is older than the libisofs this program was built with";
    if (!ResolveAll(library, iso, reason))
        return reason;

    iso.init_with_flag(1);  // leaves the program's locale alone
    static char utf8[] = "UTF-8";
    iso.set_local_charset(utf8, 0);
    // Every problem above a note is queued, for the image maker to fail on; nothing on stderr.
    static char never[] = "NEVER";
    static char hint[] = "HINT";
    static char none[] = "";
    iso.set_msgs_severities(hint, never, none);
    return {};
}

}  // namespace

const IsoLibrary* LoadIsoLibrary(std::string& reason)
{
    static IsoLibrary iso{};
    static std::string failure;
    static std::once_flag loaded;
    std::call_once(loaded, [] { failure = Load(iso); });
    reason = failure;
    return failure.empty() ? &iso : nullptr;
}
