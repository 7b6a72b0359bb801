#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace pellorin {

// Visual Basic could save forms and modules in a binary format of its own: such a file has no
// "VERSION" line and holds NUL bytes from its first line on.
bool IsBinaryFormat(std::string_view firstLine);

// Opens a form or module file and reads its first line into `firstLine`; a file in the binary
// format is refused with BinaryFormat. An empty file gives an empty first line.
std::unique_ptr<TextReader> OpenSourceFile(FileSystem& fs, const std::string& path, std::string& firstLine);

}  // namespace pellorin
