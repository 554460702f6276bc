// Reads one language file the way start-up does, for timing and peak memory.
// Usage: bench_read_language FILE
#include <cstdio>

#include "LanguageFile.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    LanguageTable table;
    if (!ReadLanguageFile(table, argv[1]))
        return 1;
    std::size_t bytes = 0;
    for (const std::string& entry : table.entries)
        bytes += entry.size();
    std::printf("%zu bytes in the table\n", bytes);
    return 0;
}
