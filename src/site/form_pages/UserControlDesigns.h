#pragma once

#include <map>
#include <memory>

#include "model/ProjectModel.h"
#include "site/form_pages/FormPreview.h"

namespace pellorin::site {

// The designs of a project's own user controls, measured once each for one page, as a control of
// their type draws them: a control is of the user control its symbol's type names. A design inside
// a design is measured to a bounded depth, and a user control that holds itself stops there.
class UserControlDesigns {
public:
    explicit UserControlDesigns(const model::ProjectModel& model) : model_(model) {}

    // The design of the user control `userControl` (its file's symbol), or null.
    const FormPreview* Of(model::SymbolId userControl);
    // The designs of the controls of `file`'s header.
    DesignLookup LookupIn(const model::SourceFile& file);

private:
    static constexpr int kMostDepth = 3;

    const model::ProjectModel& model_;
    std::map<model::SymbolId, std::unique_ptr<FormPreview>> measured_;
    int depth_ = 0;
};

}  // namespace pellorin::site
