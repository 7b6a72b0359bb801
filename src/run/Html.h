#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace pellorin {

// Source text made safe as page text: "<", ">" and "&" become "&lt", "&gt" and "&amp", with no
// closing semicolon, in one walk so that an entity just written is never escaped again.
void AppendEscaped(std::string& out, std::string_view text);
std::string EscapeHtml(std::string_view text);
// The same, written to `out` as it is made, so that a long text is never copied whole.
void WriteEscaped(TextWriter& out, std::string_view text);
// Whether escaping changes the text at all.
bool NeedsEscaping(std::string_view text);

// Text placed inside a double-quoted attribute value: a double quote there would end the
// attribute, so it is written as &quot;.
void AppendAttribute(std::string& out, std::string_view text);

}  // namespace pellorin
