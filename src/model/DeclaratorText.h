#pragma once

#include <string>

#include "model/SourceFile.h"

namespace pellorin::model {

// How a local, parameter or label is declared, read from its line: "Dim srcLayer As pdLayer"
// (with the statement's own Dim, Static or Const), "ByVal x As Long = 0", "Retry:". In the file's
// bytes, on one line.
std::string DeclaratorText(const SourceFile& file, const Symbol& symbol);

}  // namespace pellorin::model
