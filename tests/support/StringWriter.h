#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace pellorin::testing {

// A writer into a string, lines ended in CR LF.
class StringWriter : public TextWriter {
public:
    void Write(std::string_view piece) override { text.append(piece); }
    void EndLine() override { text.append("\r\n"); }
    void Close() override {}
    std::string text;
};

}  // namespace pellorin::testing
