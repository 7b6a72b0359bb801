#include "model/SourceText.h"

#include <algorithm>

namespace pellorin::model {

void SourceText::AddLine(std::string_view line) {
    bytes_.append(line);
    ends_.push_back(bytes_.size());
}

SourceText ReadSourceText(FileSystem& fs, const std::string& path) {
    SourceText text;
    auto reader = fs.OpenRead(path);
    text.Reserve(static_cast<std::size_t>(std::max<std::int64_t>(reader->Length(), 0)));
    while (!reader->AtEnd()) text.AddLine(reader->NextLine());
    return text;
}

}  // namespace pellorin::model
