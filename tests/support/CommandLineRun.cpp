#include "support/CommandLineRun.h"

#include <cstdio>

#include "cli/CommandLine.h"

namespace pellorin::testing {

namespace {

std::string Drain(std::FILE* file) {
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

}  // namespace

CommandLineResult RunPellorin(FileSystem& disk, const std::string& directory, std::vector<std::string> arguments) {
    disk.ChangeDirectory(directory);
    arguments.insert(arguments.begin(), "pellorin");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = RunCommandLine(static_cast<int>(argv.size()), argv.data(), disk, out, err, false);
    return {status, Drain(out), Drain(err)};
}

}  // namespace pellorin::testing
