#pragma once

#include "model/ProjectModel.h"

namespace pellorin::analysis {

// Whether the project builds an ActiveX component (Type=OleDll, OleExe or Control), whose public
// classes and controls other programs create and call.
bool BuildsComponent(const model::ProjectModel& model);

// Whether other programs may use a symbol although the project does not: in a component, a public
// class or user control (one whose VB_Exposed is not False) and its Public members, and the Public
// members of its forms.
class Exposure {
public:
    explicit Exposure(const model::ProjectModel& model) : model_(model), component_(BuildsComponent(model)) {}
    bool Of(model::SymbolId symbol) const;

private:
    const model::ProjectModel& model_;
    bool component_;
};

}  // namespace pellorin::analysis
