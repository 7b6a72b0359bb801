#include "model/SourceText.h"

#include <algorithm>
#include <new>

#include "platform/RunTimeError.h"

namespace pellorin::model {

void SourceText::AddLine(std::string_view line) {
    bytes_.append(line);
    ends_.push_back(bytes_.size());
}

SourceText ReadSourceText(FileSystem& fs, const std::string& path, std::int64_t mostBytes) {
    try {
        SourceText text;
        auto reader = fs.OpenRead(path);
        // The size the system gives when the file is opened, so that a huge or sparse file costs
        // nothing; and again while reading, for one that grows meanwhile.
        if (reader->Length() > mostBytes) throw RunTimeError(ErrorCode::FileTooLarge, path);
        text.Reserve(static_cast<std::size_t>(std::max<std::int64_t>(reader->Length(), 0)));
        while (!reader->AtEnd()) {
            text.AddLine(reader->NextLine());
            if (reader->Position() > mostBytes) throw RunTimeError(ErrorCode::FileTooLarge, path);
        }
        return text;
    } catch (const std::bad_alloc&) {
        throw RunTimeError(ErrorCode::OutOfMemory, path);
    }
}

}  // namespace pellorin::model
