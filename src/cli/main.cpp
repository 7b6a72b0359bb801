#include <unistd.h>

#include <cstdio>

#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"

int main(int argc, char** argv) {
    pellorin::PosixFileSystem fs;
    return pellorin::RunCommandLine(argc, argv, fs, stdout, stderr, isatty(STDERR_FILENO) == 1);
}
