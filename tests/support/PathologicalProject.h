#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace pellorin::testing {

// Inputs made to stretch what the site makes of a little source: one shape each, grown by `size`.
enum class Pathology {
    LongDeclarationLine,  // one line declaring `size` variables, each used once
    LongLineOfUses,       // one line calling a function `size` times
    BigModule,            // `size` procedures of twenty lines each
    ManyHandlers,         // a form of `size` buttons, each with its Click handler
    ManyProcedures,       // `size` procedures of three lines
    DeepBegin,            // `size` containers, each inside the one before
    DeepIf,               // `size` If blocks, each inside the one before
    DeepBlocksAndCalls,   // `size` With, For, Do and Select blocks nested, and calls as deep
    LongAndOddNames,      // `size` files with long names and names a URL must encode
};

struct GeneratedProject {
    std::string projectFile;                   // below the directory it was made for
    std::map<std::string, std::string> files;  // by path, the project file among them

    std::size_t Bytes() const;
};

// A VB6 project of that shape in `directory`; the same shape and size give the same bytes.
GeneratedProject MakePathologicalProject(Pathology pathology, int size, const std::string& directory);

// "LongDeclarationLine" ...
std::string PathologyName(Pathology pathology);

}  // namespace pellorin::testing
