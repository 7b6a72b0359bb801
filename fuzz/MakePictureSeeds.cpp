// Seeds of the picture fuzzer, made rather than taken from anywhere: metafiles in the shapes the
// designer keeps, each behind the byte that steers the box. Writes them into the folder it is given.
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

#include "support/Metafiles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: MakePictureSeeds FOLDER\n";
        return 2;
    }
    using namespace pellorin::test;
    const std::pair<const char*, std::string> seeds[] = {
        {"wmf-own-size", "\x08" + PlaceableWmf(1440, 720)},
        {"wmf-stretched", "\x28" + PlaceableWmf(2880, 1440)},
        {"wmf-bare", "\x48" + BareWmf(1440, 720)},
        {"emf-own-size", "\x08" + Emf(96, 48)},
        {"emf-stretched", "\x6A" + Emf(200, 100)},
    };
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
        out << bytes;
        if (!out) {
            std::cerr << "could not write " << name << "\n";
            return 1;
        }
    }
    return 0;
}
