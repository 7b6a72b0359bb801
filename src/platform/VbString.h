#pragma once

#include <string>
#include <string_view>

// Visual Basic's string functions, on bytes. Positions count from 1; a negative length or a
// start below 1 is a run-time error, exactly where Visual Basic would raise one, so that the
// conversion fails where such a formula goes wrong and nowhere else.
namespace pellorin::vb {

// Position of the first `find` in `text` at or after `start`, 0 when absent. The empty text
// is found at `start`.
int InStr(std::string_view text, std::string_view find, int start = 1);

std::string_view Mid(std::string_view text, int start, int length);
std::string_view Mid(std::string_view text, int start);
std::string_view Left(std::string_view text, int length);

// Trimming removes the space character only; tabs stay.
std::string_view Trim(std::string_view text);
std::string_view LTrim(std::string_view text);
std::string_view RTrim(std::string_view text);

std::string LCase(std::string_view text);
std::string UCase(std::string_view text);
void LCaseInPlace(std::string& text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Whether `text` holds `lowerFind` (given in lower case) in any letter case.
bool ContainsIgnoringCase(std::string_view text, std::string_view lowerFind);

// A number with a space before it when it is not negative: Str(3) is " 3".
std::string Str(long number);
// Plain decimal digits: Trim(Str(3)) is "3".
std::string Digits(long number);
// Val of a text of digits, with leading spaces skipped; stops at the first non-digit.
long Val(std::string_view text);

}  // namespace pellorin::vb
