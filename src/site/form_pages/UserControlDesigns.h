#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/SourceFile.h"
#include "site/form_pages/FormPreview.h"

namespace pellorin::site {

// The designs of a project's own user controls, measured once each for one page, as a control of
// their type draws them. A design inside a design is measured to a bounded depth, and a user
// control that holds itself stops there.
class UserControlDesigns {
public:
    explicit UserControlDesigns(const std::vector<model::SourceFile>& files);

    // The design for a control of `type` ("Project1.ctlBadge", "ctlBadge"), or null.
    const FormPreview* Find(std::string_view type);
    DesignLookup Lookup() {
        return [this](std::string_view type) { return Find(type); };
    }

private:
    static constexpr int kMostDepth = 3;

    std::map<std::string, const model::SourceFile*> userControls_;  // by name key
    std::map<std::string, std::unique_ptr<FormPreview>> measured_;
    int depth_ = 0;
};

}  // namespace pellorin::site
