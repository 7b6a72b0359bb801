#pragma once

#include <string>

namespace pellorin::testing {

struct SyntheticShape {
    int forms = 60;
    int modules = 10;
    int linesPerFile = 2000;
};

// Writes a Visual Basic 6 project of that shape under `directory` (the project file is
// directory/Synthetic.vbp, forms in Forms\, modules in Modules\, entries in another letter case
// than the files): real-looking code with many procedure names, calls of every kind the pages
// link, comments, strings and indentation. Returns the project file's path. The same shape
// always gives the same bytes.
std::string WriteSyntheticProject(const std::string& directory, const SyntheticShape& shape = {});

}  // namespace pellorin::testing
