#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace pellorin::testing {

// Lines joined with CR LF, each line ended, as the files of a VB project are.
std::string Lines(std::initializer_list<std::string_view> lines);

}  // namespace pellorin::testing
