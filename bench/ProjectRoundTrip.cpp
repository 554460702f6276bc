// Loads both halves of a project file and saves it again, ROUNDS times.
// Usage: bench_project_round_trip BASE_FOLDER ROUNDS
#include <cstdio>
#include <cstdlib>

#include "ProjectFiles.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BASE_FOLDER ROUNDS\n", argv[0]);
        return 2;
    }
    const std::string base = argv[1];
    for (long round = std::atol(argv[2]); round > 0; --round) {
        ProjectModel model;
        if (!ReadMenuHalf(model, base) || !ReadSectionHalf(model, base) || !WriteProjectFile(model, base))
            return 1;
    }
    return 0;
}
