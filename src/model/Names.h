#pragma once

#include <string>
#include <string_view>

namespace pellorin::model {

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHighByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }
// Names start with a letter; bytes of 0x80 and above are letters of the code page.
inline bool IsNameStart(char c) { return IsLetter(c) || IsHighByte(c); }
inline bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '_'; }
inline bool IsTypeSuffix(char c) { return c == '$' || c == '%' || c == '&' || c == '!' || c == '#' || c == '@'; }

// ASCII letters in lower case; other bytes as they are.
std::string LowerAscii(std::string_view text);
void AssignLowerAscii(std::string& out, std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The name an identifier spells: brackets and a type suffix dropped ("[Select]" is "Select",
// "Name$" is "Name").
std::string_view SpelledName(std::string_view identifier);

// The key a name is looked up by: the spelled name in lower case.
void AssignNameKey(std::string& out, std::string_view identifier);
std::string NameKey(std::string_view identifier);

}  // namespace pellorin::model
