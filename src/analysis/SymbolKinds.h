#pragma once

#include "model/Symbol.h"

namespace pellorin::analysis {

// A procedure with a body of code: Sub, Function or Property.
inline bool HasBody(model::SymbolKind kind) {
    return kind == model::SymbolKind::Sub || kind == model::SymbolKind::Function ||
           kind == model::SymbolKind::Property;
}

// What a use can call: a procedure with a body, a Declare, or an Event (RaiseEvent).
inline bool IsCallable(model::SymbolKind kind) {
    return HasBody(kind) || kind == model::SymbolKind::Declare || kind == model::SymbolKind::Event;
}

}  // namespace pellorin::analysis
