#pragma once

#include <cstdint>
#include <functional>

#include "model/ConditionalCompilation.h"
#include "model/LexedSource.h"
#include "model/StatementShape.h"

namespace pellorin::model {

// Calls `visit` with every statement of code after the header that the compiler reads: none on
// `compiled`'s inactive lines, which decide, declare and use nothing.
void ForEachCompiledStatement(const LexedSource& source, std::uint32_t headerLines, const CompiledLines& compiled,
                              const std::function<void(const Statement&)>& visit);

// Calls `visit` with every statement of code after the header that the compiler reads (none of
// `compiled`'s inactive lines), its shape and the block it stands in. Both the collection of
// definitions and the resolution of uses read the code this way, so that they agree on what each
// statement declares.
void WalkCode(const LexedSource& source, std::uint32_t headerLines, const CompiledLines& compiled,
              const std::function<void(const Statement&, const StatementShape&, Block)>& visit);

}  // namespace pellorin::model
