#pragma once

#include <string>
#include <unordered_map>

#include "model/ProjectModel.h"

namespace pellorin::analysis {

// The names that string literals of the project spell (`CallByName obj, "Refresh", VbMethod`,
// `Application.Run "Module1.Report"`): every run of name characters in a string, by name key.
class StringNames {
public:
    explicit StringNames(const model::ProjectModel& model);

    // Whether a string names `symbol` somewhere other than inside its own procedure: an error
    // message naming the procedure it comes from calls nothing.
    bool Names(const model::ProjectModel& model, model::SymbolId symbol) const;

private:
    struct Holders {
        model::SymbolId first;  // the procedure holding the first such string; kNoSymbol outside any
        bool others = false;    // another string stands elsewhere
    };
    std::unordered_map<std::string, Holders> names_;
};

}  // namespace pellorin::analysis
