// The file an image is written to, made safely: the bytes go to a new hidden
// file beside the target, which replaces the target only once everything is
// written and on disk. Until then, and on any failure, no file is left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class ImageFile {
public:
    // Nothing, with the system's reason in reason, when no file can be made beside target.
    static std::optional<ImageFile> Create(const std::string& target, std::string& reason);

    ImageFile(ImageFile&& other) noexcept;
    ImageFile& operator=(ImageFile&&) = delete;
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;
    // Removes the temporary file unless it was committed.
    ~ImageFile();

    // The system's reason on failure.
    std::optional<std::string> Write(std::string_view bytes);
    // Flushes to disk, closes and renames over the target.
    std::optional<std::string> Commit();

private:
    ImageFile(std::string target, std::string temporary, int fd);

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool committed_ = false;
};
