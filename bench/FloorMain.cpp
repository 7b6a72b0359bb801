// pellorin_floor PROJECT_DIRECTORY SITE OUTDIR [WORKERS]: reads every file of the project's
// directory and writes the files of SITE (a site already written) with the same names and sizes
// beneath OUTDIR, the least a run that makes that site could do. Time it against the site run.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "Floor.h"

int main(int argc, char** argv) {
    const int workers = argc == 5 ? std::atoi(argv[4]) : 1;
    if ((argc != 4 && argc != 5) || workers < 1) {
        std::fputs("usage: pellorin_floor PROJECT_DIRECTORY SITE OUTDIR [WORKERS]\n", stderr);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[3]);
        pellorin::bench::WriteFloor(argv[1], pellorin::bench::FilesBeneath(argv[2]), argv[3], workers);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pellorin_floor: %s\n", error.what());
        return 1;
    }
    return 0;
}
