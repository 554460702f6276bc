// libisofs, loaded when the first image is made rather than linked: linked,
// it and the libraries it needs would be loaded at every start of the
// program, which most runs never use.
#pragma once

#include <cstdint>
#include <string>

#define LIBISOFS_WITHOUT_LIBBURN yes
#include <libisofs/libisofs.h>

// The calls the image maker makes, named as in libisofs without "iso_".
struct IsoLibrary {
    decltype(&iso_init_with_flag) init_with_flag;
    decltype(&iso_set_local_charset) set_local_charset;
    decltype(&iso_set_msgs_severities) set_msgs_severities;
    decltype(&iso_error_to_msg) error_to_msg;
    decltype(&iso_obtain_msgs) obtain_msgs;
    decltype(&iso_image_new) image_new;
    decltype(&iso_image_unref) image_unref;
    decltype(&iso_image_set_volume_id) image_set_volume_id;
    decltype(&iso_image_get_root) image_get_root;
    decltype(&iso_image_create_burn_source) image_create_burn_source;
    decltype(&iso_tree_set_follow_symlinks) tree_set_follow_symlinks;
    decltype(&iso_tree_set_ignore_special) tree_set_ignore_special;
    decltype(&iso_tree_add_dir_rec) tree_add_dir_rec;
    decltype(&iso_tree_set_report_callback) tree_set_report_callback;
    decltype(&iso_file_source_get_name) file_source_get_name;
    decltype(&iso_write_opts_new) write_opts_new;
    decltype(&iso_write_opts_free) write_opts_free;
    decltype(&iso_write_opts_set_iso_level) write_opts_set_iso_level;
    decltype(&iso_write_opts_set_rockridge) write_opts_set_rockridge;
    decltype(&iso_write_opts_set_joliet) write_opts_set_joliet;
    decltype(&iso_write_opts_set_dir_rec_mtime) write_opts_set_dir_rec_mtime;
    decltype(&iso_write_opts_set_replace_mode) write_opts_set_replace_mode;
    decltype(&iso_write_opts_set_record_md5) write_opts_set_record_md5;
    decltype(&iso_ring_buffer_get_status) ring_buffer_get_status;
    decltype(&iso_file_get_md5) file_get_md5;
    decltype(&iso_md5_start) md5_start;
    decltype(&iso_md5_compute) md5_compute;
    decltype(&iso_md5_end) md5_end;
    decltype(&iso_dir_get_children) dir_get_children;
    decltype(&iso_dir_iter_next) dir_iter_next;
    decltype(&iso_dir_iter_free) dir_iter_free;
    decltype(&iso_node_get_type) node_get_type;
    decltype(&iso_node_get_name) node_get_name;
    decltype(&iso_node_get_mtime) node_get_mtime;
    decltype(&iso_file_get_size) file_get_size;
    decltype(&iso_file_source_lstat) file_source_lstat;
    decltype(&iso_file_source_get_path) file_source_get_path;
};

// The library, loaded and started once; nullptr, with why in reason, when it
// cannot be loaded or is older than the one this program was built with.
const IsoLibrary* LoadIsoLibrary(std::string& reason);
