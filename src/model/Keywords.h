#pragma once

#include <string_view>

namespace pellorin::model {

// Words Visual Basic reserves, given in lower case.
bool IsReservedWord(std::string_view lowerWord);

// Words that begin statements (Print, Open, Load ...) and are coloured as keywords, but that a
// project may also use as names of its own: they are still looked up as names.
bool IsStatementWord(std::string_view lowerWord);

}  // namespace pellorin::model
