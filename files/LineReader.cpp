#include "LineReader.h"

#include <cstring>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kEndOfFile = 0x1A;

}  // namespace

std::optional<LineReader> LineReader::Open(const std::string& path)
{
    auto file = platform::ReadOnlyFile::Open(path);
    if (!file)
        return std::nullopt;
    return LineReader(std::move(*file));
}

LineReader::LineReader(platform::ReadOnlyFile file)
    : file_(std::move(file)), buffer_(new char[kBufferSize])  // not zeroed: every byte is read before use
{
}

bool LineReader::Fill()
{
    begin_ = 0;
    end_ = 0;
    const auto got = file_.Read(buffer_.get(), kBufferSize);
    if (!got) {
        failed_ = true;
        return false;
    }
    end_ = *got;
    // Everything from a 0x1A on is never read.
    if (const void* stop = std::memchr(buffer_.get(), kEndOfFile, end_)) {
        end_ = static_cast<std::size_t>(static_cast<const char*>(stop) - buffer_.get());
        ended_ = true;
        return end_ > 0;
    }
    return end_ > 0;
}

bool LineReader::Read(std::string& value, std::size_t limit)
{
    if (finished_)
        return false;
    // Straight into value: at the end of the file it keeps what was read anyway.
    value.clear();
    std::size_t lineLength = 0;
    bool lastWasCR = false;
    for (;;) {
        if (begin_ == end_) {
            // While the rest of a line is skipped, a hole of a sparse file goes
            // unread: it holds no line break and no 0x1A.
            if (!ended_ && value.size() >= limit)
                file_.SkipHole();
            if (ended_ || !Fill()) {
                finished_ = true;
                return !failed_;
            }
        }
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t taken = lf ? static_cast<std::size_t>(lf - start) : available;
        if (value.size() < limit)
            value.append(start, std::min(taken, limit - value.size()));
        if (taken > 0)
            lastWasCR = start[taken - 1] == '\r';
        lineLength += taken;
        begin_ += taken;
        if (lf) {
            ++begin_;
            // The CR of a CR LF ends the line and is no text; when the line was
            // cut, the kept bytes already stop before it.
            if (lastWasCR && lineLength <= limit)
                value.pop_back();
            return true;
        }
    }
}

bool LineReader::Skip()
{
    std::string ignored;
    return Read(ignored, 0);
}
