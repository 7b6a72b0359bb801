#include "support/DesignerLines.h"

namespace pellorin::test {

using namespace std::string_literals;

model::DesignerHeader HeaderOf(const std::vector<std::string>& lines) {
    model::SourceText text;
    for (const std::string& line : lines) text.AddLine(line);
    return model::ReadDesignerHeader(text);
}

std::string RedPixelBitmap() {
    return "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0"s + "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0"s +
           std::string(16, '\0') + "\0\0\xFF\0"s;
}

}  // namespace pellorin::test
