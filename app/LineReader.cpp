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
    : file_(std::move(file)), buffer_(std::make_unique<char[]>(kBufferSize))
{
}

bool LineReader::Fill()
{
    begin_ = 0;
    end_ = file_.Read(buffer_.get(), kBufferSize);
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
    std::string line;
    std::size_t lineLength = 0;
    bool lastWasCR = false;
    for (;;) {
        if (begin_ == end_ && (ended_ || !Fill())) {
            finished_ = true;
            value = std::move(line);
            return true;
        }
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t taken = lf ? static_cast<std::size_t>(lf - start) : available;
        if (line.size() < limit)
            line.append(start, std::min(taken, limit - line.size()));
        if (taken > 0)
            lastWasCR = start[taken - 1] == '\r';
        lineLength += taken;
        begin_ += taken;
        if (lf) {
            ++begin_;
            // The CR of a CR LF ends the line and is no text; when the line was
            // cut, the kept bytes already stop before it.
            if (lastWasCR && lineLength <= limit)
                line.pop_back();
            value = std::move(line);
            return true;
        }
    }
}

bool LineReader::Skip()
{
    std::string ignored;
    return Read(ignored, 0);
}
