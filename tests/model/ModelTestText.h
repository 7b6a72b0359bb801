#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/SourceText.h"

namespace pellorin::model::testing {

// A source text of these lines.
inline SourceText TextOf(std::initializer_list<std::string_view> lines) {
    SourceText text;
    for (std::string_view line : lines) text.AddLine(line);
    return text;
}

// The lines joined with CR LF, each ended, as a file on disk holds them.
inline std::string FileOf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace pellorin::model::testing
