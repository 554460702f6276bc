#include "WholeFile.h"

#include <optional>

#include "Platform.h"

WholeFile ReadWholeFile(const std::string& path, std::size_t limit)
{
    auto file = platform::ReadOnlyFile::Open(path);
    if (!file)
        return {WholeRead::CannotOpen, {}};
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const std::optional<std::size_t> got = file->Read(buffer, sizeof buffer);
        if (!got)
            return {WholeRead::Failed, std::move(bytes)};
        if (*got == 0)
            return {WholeRead::Read, std::move(bytes)};
        if (*got > limit - bytes.size()) {
            bytes.append(buffer, limit - bytes.size());
            return {WholeRead::TooLarge, std::move(bytes)};
        }
        bytes.append(buffer, *got);
    }
}
