#pragma once

#include <string>

namespace pellorin::test {

// Small metafiles in the shapes the designer keeps: a yellow rectangle inside a frame of its size
// with an ellipse in its top left quarter, drawn with a brush and a pen the file creates.

// A placeable WMF of `width` x `height` logical units at `unitsPerInch` (1440: twips).
std::string PlaceableWmf(int width, int height, int unitsPerInch = 1440);

// The same records without the placeable header, which gives no size of its own.
std::string BareWmf(int width, int height);

// An EMF whose frame is `width` x `height` pixels at 96 DPI.
std::string Emf(int width, int height);

}  // namespace pellorin::test
