#pragma once

#include "model/ProjectModel.h"

namespace pellorin::analysis {

// Whether the project builds an ActiveX component (Type=OleDll, OleExe or Control), whose public
// classes and controls other programs create and call.
bool BuildsComponent(const model::ProjectModel& model);

// Whether other programs may use `symbol` although the project does not: in a component, a public
// class or user control (one whose VB_Exposed is not False) and its Public members, and the Public
// members of its forms.
bool IsExposed(const model::ProjectModel& model, model::SymbolId symbol);

}  // namespace pellorin::analysis
