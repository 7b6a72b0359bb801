#pragma once

#include <string>
#include <string_view>

namespace pellorin {

// `path` made absolute against `currentDirectory` without touching the disk: "." and ".."
// resolved, repeated and trailing separators dropped, symbolic links left alone. Both "\" and
// "/" separate components; the result uses "/".
std::string AbsolutePath(std::string_view path, std::string_view currentDirectory);

// `path` with every "\" turned into "/".
std::string ForwardSlashes(std::string_view path);

// Everything before the last separator ("\" or "/"): the directory holding `path`.
std::string_view ParentOf(std::string_view path);

}  // namespace pellorin
