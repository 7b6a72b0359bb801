#include "model/SourceText.h"

namespace pellorin::model {

void SourceText::AddLine(std::string_view line) {
    bytes_.append(line);
    ends_.push_back(bytes_.size());
}

std::string_view SourceText::Line(std::size_t number) const {
    if (number < 1 || number > ends_.size()) return {};
    const std::size_t begin = number == 1 ? 0 : ends_[number - 2];
    return std::string_view(bytes_).substr(begin, ends_[number - 1] - begin);
}

SourceText ReadSourceText(FileSystem& fs, const std::string& path) {
    SourceText text;
    auto reader = fs.OpenRead(path);
    std::string line;
    while (!reader->AtEnd()) {
        reader->ReadLine(line);
        text.AddLine(line);
    }
    return text;
}

}  // namespace pellorin::model
