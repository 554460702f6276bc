#include "ReferenceReader.h"

bool ReferenceReader::Read(std::string& value, std::size_t limit)
{
    if (finished_)
        return false;
    std::string line;
    for (;;) {
        if (at_ == bytes_.size() || bytes_[at_] == '\x1A') {
            finished_ = true;
            value = line.substr(0, limit);
            return true;
        }
        const char byte = bytes_[at_++];
        if (byte == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            value = line.substr(0, limit);
            return true;
        }
        line += byte;
    }
}
