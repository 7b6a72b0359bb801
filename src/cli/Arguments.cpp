#include "cli/Arguments.h"

namespace pellorin {

std::optional<Arguments> ParseArguments(const std::vector<std::string>& words, std::string& problem) {
    Arguments arguments;
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (const std::string& word : words) {
        if (optionsEnded || word.empty() || word[0] != '-') {
            paths.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help") {
            arguments.help = true;
        } else if (word == "--version") {
            arguments.version = true;
        } else if (word == "--quiet") {
            arguments.quiet = true;
        } else {
            problem = "unknown option " + word;
            return std::nullopt;
        }
    }
    if (arguments.help || arguments.version) return arguments;
    if (paths.size() != 2) return std::nullopt;
    arguments.project = paths[0];
    arguments.outDir = paths[1];
    return arguments;
}

}  // namespace pellorin
