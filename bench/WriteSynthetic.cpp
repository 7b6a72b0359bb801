// Writes the generated project that the benchmarks convert, for measurements made from the shell;
// with a factor, that many times as many forms and modules.
#include <cstdio>
#include <cstdlib>

#include "support/SyntheticProject.h"

int main(int argc, char** argv) {
    const int factor = argc == 3 ? std::atoi(argv[2]) : 1;
    if ((argc != 2 && argc != 3) || factor < 1) {
        std::fputs("usage: pellorin_synthetic DIRECTORY [FACTOR]\n", stderr);
        return 2;
    }
    pellorin::testing::SyntheticShape shape;
    shape.forms *= factor;
    shape.modules *= factor;
    std::puts(pellorin::testing::WriteSyntheticProject(argv[1], shape).c_str());
    return 0;
}
