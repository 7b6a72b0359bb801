#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellorin {

// `path` made absolute against `currentDirectory` without touching the disk: "." and ".."
// resolved, repeated and trailing separators dropped, symbolic links left alone. Both "\" and
// "/" separate components; the result uses "/".
std::string AbsolutePath(std::string_view path, std::string_view currentDirectory);

// `path` with every "\" turned into "/".
std::string ForwardSlashes(std::string_view path);

// Everything before the last separator ("\" or "/"): the directory holding `path`.
std::string_view ParentOf(std::string_view path);

// `name` when it holds at most `most` bytes; else as much of its start as leaves room for "~" and
// a hash of the whole name in 8 hex digits, cut between UTF-8 characters. The same name always
// gives the same result, and two long names alike at their start differ at their end.
std::string ShortenedName(std::string_view name, std::size_t most);

// `byte` as "%XX", in upper-case hex digits.
void AppendPercentByte(std::string& out, unsigned char byte);

// `text` with every byte that `kept` refuses percent-encoded.
void AppendPercentEncoded(std::string& out, std::string_view text, bool (*kept)(unsigned char));

// The parts of a path as a project names it ("\" and "/" alike) that name a folder or a file
// below where it starts: empty parts, ".", ".." and drives ("C:") are dropped, so that joined
// again they stay below.
std::vector<std::string_view> ConfinedParts(std::string_view path);

// A hidden name for a file or folder beside `leaf`, made of it and `suffix` (".part"), that a file
// system takes however long `leaf` is: at most 255 bytes.
std::string HiddenNameBeside(std::string_view leaf, std::string_view suffix);

}  // namespace pellorin
