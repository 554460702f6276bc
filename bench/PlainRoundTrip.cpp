// The baseline of a project Load and Save: read a file's bytes whole and write
// them back as durably as a Save does (a file beside it, written, flushed to
// disk and closed, renamed over the old one, the folder flushed), ROUNDS
// times. Usage: bench_plain_round_trip FILE ROUNDS
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool WriteDurably(const std::string& file, const char* bytes, std::size_t size)
{
    const std::string temporary = file + ".new";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        return false;
    const bool written = ::write(out, bytes, size) == static_cast<ssize_t>(size) && ::fsync(out) == 0;
    if (::close(out) != 0 || !written || ::rename(temporary.c_str(), file.c_str()) != 0)
        return false;
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : file.substr(0, slash + 1);
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool flushed = ::fsync(handle) == 0;
    return ::close(handle) == 0 && flushed;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE ROUNDS\n", argv[0]);
        return 2;
    }
    std::vector<char> bytes(1 << 20);
    for (long round = std::atol(argv[2]); round > 0; --round) {
        std::FILE* in = std::fopen(argv[1], "rb");
        if (!in)
            return 1;
        const std::size_t size = std::fread(bytes.data(), 1, bytes.size(), in);
        std::fclose(in);
        if (!WriteDurably(argv[1], bytes.data(), size))
            return 1;
    }
    return 0;
}
