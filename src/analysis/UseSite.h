#pragma once

#include <cstdint>

#include "model/Symbol.h"

namespace pellorin::analysis {

// Where a use stands: a file of the model, a 1-based line and byte column.
struct UseSite {
    model::FileId file = 0;
    std::uint32_t line = 0;
    std::uint32_t column = 0;

    static UseSite Of(const model::Reference& reference) { return {reference.file, reference.line, reference.column}; }
    friend bool operator==(const UseSite&, const UseSite&) = default;
};

}  // namespace pellorin::analysis
