#pragma once

#include <string>
#include <string_view>

namespace pellorin {

// Source text made safe as page text: "<", ">" and "&" become "&lt", "&gt" and "&amp", with no
// closing semicolon, in one walk so that an entity just written is never escaped again.
void AppendEscaped(std::string& out, std::string_view text);
std::string EscapeHtml(std::string_view text);

// Text placed inside a double-quoted attribute value: a double quote there would end the
// attribute, so it is written as &quot;.
void AppendAttribute(std::string& out, std::string_view text);

}  // namespace pellorin
