#pragma once

#include <cstdint>
#include <vector>

#include "model/SourceFile.h"

namespace pellorin::analysis {

struct ComplexityFigures {
    std::uint32_t complexity = 1;  // 1 + decision points
    std::uint32_t nesting = 0;     // the deepest nesting of If, For, Do, While and Select blocks
};

// The figures of each procedure block of `file`, in the order of file.procedures. Decision points
// are If and ElseIf (single-line Ifs too), each Case but Case Else, For and For Each, Do While and
// Do Until, Loop While and Loop Until, While, and each And or Or in the condition of one of them.
// A single-line If nests what follows its Then one level deeper.
std::vector<ComplexityFigures> ComplexityOf(const model::SourceFile& file);

}  // namespace pellorin::analysis
