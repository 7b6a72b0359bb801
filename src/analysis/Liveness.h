#pragma once

#include <cstdint>
#include <vector>

#include "model/ForEachIndex.h"
#include "model/ProjectModel.h"

namespace pellorin::analysis {

// From most to least alive.
enum class Liveness : std::uint8_t {
    Live,                // reached from where the program starts or the runtime calls in
    Exposed,             // nothing in the project uses it, but other programs may (a component's Public member)
    NamedInString,       // nothing uses it, but a string spells its name (CallByName, Application.Run)
    DeadOnlyUsedByDead,  // used, but only by dead code
    Dead,                // nothing uses it
};

const char* LivenessName(Liveness liveness);  // "live", "exposed", "named-in-string", ...

// The liveness of every symbol, by symbol id. Live code is what is reached, through uses, from
// the startup object, every Sub Main, every event procedure bound to a control, form, class or
// WithEvents variable, every interface implementation, and the property pages, user documents
// and designers that the runtime loads. Exposed members and those a string names are kept too,
// and so is what they reach, which is then live. The rest is dead.
// Controls and enum members share the liveness of their form or Enum; a module is as alive as
// its most alive member, or as a use of its own name.
// Each file's uses are gathered through `forEach`.
std::vector<Liveness> LivenessOf(const model::ProjectModel& model, const model::ForEachIndex& forEach = model::ForEachInOrder);

// Controls and enum members: as alive as their form or Enum, so never listed on their own.
bool SharesItsScopesLiveness(model::SymbolKind kind);

// The symbols the dead code list shows: dead ones, and those used only by dead code, but not the
// controls and enum members that merely share their form's or Enum's.
std::vector<model::SymbolId> DeadCode(const model::ProjectModel& model, const std::vector<Liveness>& liveness);

}  // namespace pellorin::analysis
