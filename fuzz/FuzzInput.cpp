/*
 * Cuts raw fuzzer bytes into three steering bytes and a list of texts, and ends the process with a
 * message when a check does not hold.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace pellorin::fuzz {

FuzzInput SplitFuzzInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input;
    std::size_t at = 0;
    if (at < size) input.flags = data[at++];
    if (at < size) input.faultKind = data[at++];
    if (at < size) input.faultNth = data[at++];
    const std::string_view rest(reinterpret_cast<const char*>(data) + at, size - at);
    constexpr std::string_view kSeparator = "\n#--\n";
    std::size_t start = 0;
    for (std::size_t found = rest.find(kSeparator); found != std::string_view::npos;
         found = rest.find(kSeparator, start)) {
        input.parts.emplace_back(rest.substr(start, found - start));
        start = found + kSeparator.size();
    }
    // What follows the last separator, or everything when there is none: parts holds at least one
    // text, perhaps empty, so callers may read parts[0] unchecked.
    input.parts.emplace_back(rest.substr(start));
    return input;
}

void Require(bool holds, const char* what, const std::string& detail) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace pellorin::fuzz
