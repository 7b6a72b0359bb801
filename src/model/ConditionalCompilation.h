#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/LexedSource.h"
#include "model/ProjectFile.h"

namespace pellorin::model {

// A value of a conditional-compilation expression: a number (True is -1) or a string; none
// when it cannot be worked out here.
struct CompileValue {
    bool isString = false;
    double number = 0;
    std::string text;
};
using MaybeValue = std::optional<CompileValue>;

// Conditional-compilation constants by name key. A name that maps to nullopt is defined, but to
// something that cannot be worked out here (Win32 in a project that may be 16-bit).
using CompileConstants = std::unordered_map<std::string, MaybeValue>;

// The constants every file of the project sees: the compiler's own, and those of CondComp=.
CompileConstants ProjectConstants(const ProjectFile& project);

// Which lines the compiler reads, after #If, #ElseIf, #Else and #End If with the project's
// constants and the file's #Const lines.
struct CompiledLines {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> inactive;  // first and last lines, in order
    std::vector<std::uint32_t> undecided;  // #If and #ElseIf lines whose condition cannot be worked out

    bool IsInactive(std::uint32_t line) const;
};

// Evaluates the directives of the code after `headerLines`. Where a condition cannot be worked
// out, every branch counts.
CompiledLines CompileLines(const LexedSource& source, std::uint32_t headerLines, const CompileConstants& project);

}  // namespace pellorin::model
