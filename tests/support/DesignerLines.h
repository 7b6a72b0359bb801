#pragma once

#include <string>
#include <vector>

#include "model/DesignerHeader.h"

namespace pellorin::test {

// The designer header of a file of these lines.
model::DesignerHeader HeaderOf(const std::vector<std::string>& lines);

// One red pixel, as a 24-bit bitmap file: the smallest picture a companion holds. A function, so
// that constants of other files can be made of it.
std::string RedPixelBitmap();

}  // namespace pellorin::test
