// The baseline of a project Load and Save: read a file's bytes whole and
// write them back, ROUNDS times. Usage: bench_plain_round_trip FILE ROUNDS
#include <cstdio>
#include <cstdlib>
#include <vector>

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
        std::FILE* out = std::fopen(argv[1], "wb");
        if (!out || std::fwrite(bytes.data(), 1, size, out) != size || std::fclose(out) != 0)
            return 1;
    }
    return 0;
}
