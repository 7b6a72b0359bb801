#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "linker/NameFinder.h"
#include "run/ConversionContext.h"

namespace pellorin {

// The project's names that every file's links look up: the global Subs, the global Functions
// and the forms. Built once a run, when the project has been read, and shared by every file.
class ProjectNames {
public:
    explicit ProjectNames(const ConversionContext& ctx);

    // The first GlobalSubTable row of that name, case aside; 0 for none.
    int GlobalSub(std::string_view lowerName) const;
    // The first form of that name, case aside; 0 for none. A form that could not be read has
    // no name to be found by.
    int Form(std::string_view lowerName) const;
    const NameFinder& GlobalFunctions() const { return globalFunctions_; }

    // Looked up by a view, without making a string of it.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Table = std::unordered_map<std::string, int, Hash, std::equal_to<>>;

private:
    Table globalSubs_;
    Table forms_;
    NameFinder globalFunctions_;
};

}  // namespace pellorin
