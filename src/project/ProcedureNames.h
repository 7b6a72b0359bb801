#pragma once

#include <string_view>

namespace pellorin {

// The name of a Sub from the text after "Sub ": cut before the first "(" and trimmed.
std::string_view SubName(std::string_view rest);

// The name of a Function from the text after "Function ": with a "(", the first word of what
// stands before it, trimmed ("Total(a As Long) As Long" gives Total); without one, the whole
// rest as it stands.
std::string_view FunctionName(std::string_view rest);

}  // namespace pellorin
