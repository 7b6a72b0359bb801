// Writes the generated project that the benchmarks convert, for measurements made from the shell.
#include <cstdio>

#include "support/SyntheticProject.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: pellorin_synthetic DIRECTORY\n", stderr);
        return 2;
    }
    std::puts(pellorin::testing::WriteSyntheticProject(argv[1]).c_str());
    return 0;
}
