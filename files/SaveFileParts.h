// Inside the safe writer: what its shared part (ReplaceFile.cpp) and the
// part of each platform (ReplaceFilePosix.cpp, ReplaceFileWindows.cpp) share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "ReplaceFile.h"

namespace platform::save {

// Names already taken are passed over; this many in a row means something else is wrong.
inline constexpr int kNameAttempts = 100;

// The failure a test asked for at this step, else none.
std::error_code Injected(ReplaceStep step);
std::string GenericReason(int error);
// A fresh hidden name beside the target for its temporary file.
std::string TemporaryName(const std::string& targetName);
// What is wrong with the temporary file is said as such, not as the target's fault.
std::string TemporaryReason(const std::string& temporary, const std::string& reason);

// The way to the file, opened: a temporary file beside it, or the file itself
// when it is written in place. Abandoned (the temporary file removed) when it
// goes uncommitted.
class OpenedSave {
public:
    virtual ~OpenedSave() = default;
    virtual bool InPlace() const = 0;
    virtual std::error_code Write(std::string_view bytes) = 0;
    // Flushes, closes and puts the new content in place: why not, else nothing.
    virtual std::optional<std::string> Commit() = 0;
};

// Of the platform: checks the target and opens the way to it; nothing, with
// why in reason, when the file cannot be written. size is the whole content's,
// 0 when it is not known.
std::unique_ptr<OpenedSave> OpenSave(const std::string& path, std::uint64_t size, std::string& reason);

}  // namespace platform::save
