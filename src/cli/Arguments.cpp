#include "cli/Arguments.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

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

// An option that takes a value stores it, or says what it takes.
using Setter = std::string (*)(Arguments&, const std::string& value);
using Switch = bool Arguments::*;

struct OptionForm {
    std::string_view name;
    Switch flag;   // an option without a value sets this
    Setter store;  // an option with a value is stored by this
};

std::string StoreCharset(Arguments& arguments, const std::string& value) {
    arguments.charset = value;
    return IsCharsetName(value) ? "" : "--charset takes a character set name, such as windows-1252, or auto";
}

std::string StoreCodePage(Arguments& arguments, const std::string& value) {
    arguments.codePage = value;
    return value.empty() ? "--codepage takes the name of a code page (windows-1252, shift_jis, gbk ...)" : "";
}

std::string StoreJobs(Arguments& arguments, const std::string& value) {
    char* end = nullptr;
    const long jobs = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || jobs < 1 || jobs > 1024) return "--jobs takes a number of workers from 1 to 1024";
    arguments.jobs = static_cast<int>(jobs);
    return {};
}

std::string StoreRoot(Arguments& arguments, const std::string& value) {
    arguments.sourceRoot = value;
    return value.empty() ? "--root takes the folder the project's files must lie below" : "";
}

std::string StoreMostFileBytes(Arguments& arguments, const std::string& value) {
    const std::optional<std::int64_t> size = ParseSize(value);
    if (!size) return "--max-file-size takes a number of bytes, or of K, M or G bytes: 300000, 64K, 256M, 2G";
    arguments.mostFileBytes = *size;
    return {};
}

constexpr OptionForm kOptions[] = {
    {"--help", &Arguments::help, nullptr},
    {"-h", &Arguments::help, nullptr},
    {"--version", &Arguments::version, nullptr},
    {"--quiet", &Arguments::quiet, nullptr},
    {"--site", &Arguments::site, nullptr},
    {"--relative-links", &Arguments::relativeLinks, nullptr},
    {"--force", &Arguments::force, nullptr},
    {"--charset", nullptr, StoreCharset},
    {"--codepage", nullptr, StoreCodePage},
    {"--jobs", nullptr, StoreJobs},
    {"--root", nullptr, StoreRoot},
    {"--max-file-size", nullptr, StoreMostFileBytes},
};

const OptionForm* FormNamed(std::string_view name) {
    for (const OptionForm& form : kOptions) {
        if (form.name == name) return &form;
    }
    return nullptr;
}

// One option from words[i], as `--name`, `--name=value` or `--name value`; moves i past its value.
std::string TakeOption(const std::vector<std::string>& words, size_t& i, Arguments& arguments) {
    const std::string& word = words[i];
    const size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
    const std::string name = word.substr(0, equals);
    const OptionForm* form = FormNamed(name);
    if (form == nullptr) return "unknown option " + name;
    if (form->store == nullptr) {
        if (equals != std::string::npos) return name + " takes no value";
        arguments.*(form->flag) = true;
        return {};
    }
    if (equals != std::string::npos) return form->store(arguments, word.substr(equals + 1));
    return form->store(arguments, i + 1 < words.size() ? words[++i] : "");
}

std::string OperandProblem(const std::vector<std::string>& paths) {
    if (paths.empty()) return "a project and an output directory are needed";
    if (paths.size() == 1) return "an output directory is needed after the project " + paths[0];
    return "one project and one output directory are taken, not " + std::to_string(paths.size()) + " paths";
}

}  // namespace

std::optional<Arguments> ParseArguments(const std::vector<std::string>& words, std::string& problem) {
    Arguments arguments;
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            paths.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (problem = TakeOption(words, i, arguments); !problem.empty()) {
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
    if (!arguments.site && (!arguments.sourceRoot.empty() || arguments.mostFileBytes != 0 || arguments.force)) {
        problem = "--root, --max-file-size and --force go with --site";
        return std::nullopt;
    }
    if (paths.size() != 2) {
        problem = OperandProblem(paths);
        return std::nullopt;
    }
    arguments.project = paths[0];
    arguments.outDir = paths[1];
    return arguments;
}

}  // namespace pellorin
