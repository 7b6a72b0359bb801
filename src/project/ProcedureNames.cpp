#include "project/ProcedureNames.h"

#include "platform/VbString.h"

namespace pellorin {

std::string_view SubName(std::string_view rest) {
    const int paren = vb::InStr(rest, "(");
    return vb::Trim(paren != 0 ? vb::Left(rest, paren - 1) : rest);
}

std::string_view FunctionName(std::string_view rest) {
    const int paren = vb::InStr(rest, "(");
    if (paren == 0) return rest;
    const std::string_view before = vb::Trim(vb::Left(rest, paren - 1));
    const int space = vb::InStr(before, " ");
    return space != 0 ? vb::Left(before, space - 1) : before;
}

}  // namespace pellorin
