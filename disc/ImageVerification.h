// The verification of an image just written: each file of the image compared
// with the disc folder as it is now.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DiscImage.h"
#include "IsoLibrary.h"

// The MD5 libisofs recorded of the bytes it wrote (record_md5 on) against the
// file read again, and the size and time it took against the file's now. Why
// not alike, naming the file below disc; Cancelled when goOn said stop;
// nothing when every file is alike. disc is the folder the image's root was made of.
std::optional<ImageOutcome> VerifyImage(const IsoLibrary& iso, IsoImage* image, const std::string& disc,
                                       const std::function<bool()>& goOn);
