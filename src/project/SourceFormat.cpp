#include "project/SourceFormat.h"

#include "platform/RunTimeError.h"

namespace pellorin {

bool IsBinaryFormat(std::string_view firstLine) {
    return firstLine.find('\0') != std::string_view::npos && firstLine.substr(0, 7) != "VERSION";
}

std::unique_ptr<TextReader> OpenSourceFile(FileSystem& fs, const std::string& path, std::string& firstLine) {
    auto file = fs.OpenRead(path);
    firstLine.clear();
    if (!file->AtEnd()) file->ReadLine(firstLine);
    if (IsBinaryFormat(firstLine)) throw RunTimeError(ErrorCode::BinaryFormat, "");
    return file;
}

}  // namespace pellorin
