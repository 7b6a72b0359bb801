#include "cli/Arguments.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace pellorin {

namespace {

// A character set name as pages declare it: letters, digits and a few marks, nothing that could
// end the attribute it is written into.
bool IsCharsetName(const std::string& name) {
    if (name.empty() || name.size() > 40) return false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '-' && c != '_' && c != '.' && c != ':' && c != '+') return false;
    }
    return true;
}

// "300000", "64K", "256M", "2G": a number of bytes, with a binary multiple.
std::optional<std::int64_t> ParseSize(const std::string& text) {
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str() || number < 1) return std::nullopt;
    const std::string unit(end);
    const std::size_t found = unit.size() == 1 ? std::string("KMGkmg").find(unit[0]) : std::string::npos;
    const int shift = unit.empty() ? 0 : found == std::string::npos ? -1 : 10 * static_cast<int>(found % 3 + 1);
    if (shift < 0 || number > (std::numeric_limits<std::int64_t>::max() >> shift)) return std::nullopt;
    return static_cast<std::int64_t>(number) << shift;
}

}  // namespace

std::optional<Arguments> ParseArguments(const std::vector<std::string>& words, std::string& problem) {
    Arguments arguments;
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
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
        } else if (word == "--relative-links") {
            arguments.relativeLinks = true;
        } else if (word == "--charset") {
            arguments.charset = i + 1 < words.size() ? words[++i] : "";
            if (!IsCharsetName(arguments.charset)) {
                problem = "--charset takes a character set name, such as windows-1252, or auto";
                return std::nullopt;
            }
        } else if (word == "--site") {
            arguments.site = true;
        } else if (word == "--codepage") {
            if (i + 1 >= words.size() || words[i + 1].empty()) {
                problem = "--codepage takes the name of a code page (windows-1252, shift_jis, gbk ...)";
                return std::nullopt;
            }
            arguments.codePage = words[++i];
        } else if (word == "--root") {
            if (i + 1 >= words.size() || words[i + 1].empty()) {
                problem = "--root takes the folder the project's files must lie below";
                return std::nullopt;
            }
            arguments.sourceRoot = words[++i];
        } else if (word == "--max-file-size") {
            const std::optional<std::int64_t> size = ParseSize(i + 1 < words.size() ? words[++i] : "");
            if (!size) {
                problem = "--max-file-size takes a number of bytes, or of K, M or G bytes: 300000, 64K, 256M, 2G";
                return std::nullopt;
            }
            arguments.mostFileBytes = *size;
        } else if (word == "--jobs") {
            char* end = nullptr;
            const char* value = i + 1 < words.size() ? words[++i].c_str() : "";
            const long jobs = std::strtol(value, &end, 10);
            if (*value == '\0' || *end != '\0' || jobs < 1 || jobs > 1024) {
                problem = "--jobs takes a number of workers from 1 to 1024";
                return std::nullopt;
            }
            arguments.jobs = static_cast<int>(jobs);
        } else {
            problem = "unknown option " + word;
            return std::nullopt;
        }
    }
    if (arguments.help || arguments.version) return arguments;
    if (arguments.site && (arguments.relativeLinks || !arguments.charset.empty())) {
        problem = "--relative-links and --charset go with the default pages: the site's links are always "
                  "relative and its pages UTF-8";
        return std::nullopt;
    }
    if (!arguments.codePage.empty() && !arguments.site) {
        problem = "--codepage goes with --site: the default pages keep the bytes as they are";
        return std::nullopt;
    }
    if (!arguments.site && (!arguments.sourceRoot.empty() || arguments.mostFileBytes != 0)) {
        problem = "--root and --max-file-size go with --site";
        return std::nullopt;
    }
    if (paths.size() != 2) return std::nullopt;
    arguments.project = paths[0];
    arguments.outDir = paths[1];
    return arguments;
}

}  // namespace pellorin
