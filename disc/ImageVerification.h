// The verification of an image: each file of the image read again from the
// disc folder while the image is written, on a thread of its own, and, once it
// is written, compared with the MD5 libisofs recorded of the bytes it wrote
// (record_md5 on) and with the file as it is then.
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "DiscImage.h"
#include "IsoLibrary.h"

class ImageVerification {
public:
    // Starts reading the files of image again; disc is the folder its root was
    // made of. image must outlive the verification.
    ImageVerification(const IsoLibrary& iso, IsoImage* image, std::string disc);
    ImageVerification(const ImageVerification&) = delete;
    ImageVerification& operator=(const ImageVerification&) = delete;
    // Stops the reading and waits for it.
    ~ImageVerification();

    // Once the image is written: why a file is not alike, naming it below the
    // disc folder; Cancelled when goOn said stop; nothing when every file is
    // alike. goOn is asked while the reading is not done yet and at every file.
    std::optional<ImageOutcome> Result(const std::function<bool()>& goOn);

private:
    // A file as it was read again: the MD5 of its bytes, and which file it was
    // and its change time before the reading, which tell any change since.
    struct ReadAgain {
        char md5[16];
        ino_t file;
        struct timespec changed;
    };

    // Told each file of the image with its name in the disc folder; a problem ends the walk.
    using Visit = std::function<std::optional<ImageOutcome>(IsoFile* inImage, const std::string& file)>;
    // The files below folder, always in the same order: the nth file read again is the nth compared.
    std::optional<ImageOutcome> EachFile(IsoDir* folder, const std::string& path, const Visit& visit);
    std::optional<ImageOutcome> ReadFile(IsoFile* inImage, const std::string& file);
    std::optional<ImageOutcome> CompareFile(IsoFile* inImage, const std::string& file, const ReadAgain& read);

    // Whether the file's size and time are those the image took.
    bool AsInImage(IsoFile* inImage, const struct stat& status) const;
    // The file named below the disc folder, as the check names it.
    ImageOutcome Failed(ImageProblem problem, const std::string& file, std::string reason = {}) const;

    const IsoLibrary& iso_;
    IsoImage* image_;
    const std::string disc_;
    std::vector<char> chunk_;
    std::deque<ReadAgain> read_;  // grows without copying itself: one entry a file
    std::atomic<bool> stop_{false};
    std::future<std::optional<ImageOutcome>> reading_;
};
