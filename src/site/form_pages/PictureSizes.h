#pragma once

#include <cstdint>
#include <string_view>

#include "model/Companion.h"

namespace pellorin::site {

// Beyond this many pixels a stored picture is taken for an attack on memory, not a picture; a
// picture is drawn at most this many pixels a side.
inline constexpr std::int64_t kMostPictureSide = 4096;
inline constexpr std::int64_t kMostPicturePixels = kMostPictureSide * kMostPictureSide;

// Whether every size the picture's headers claim (a bitmap's, each image of an icon, a GIF's
// screen, a JPEG's frame, a PNG's) is one a screen of its day could show, so that decoding it
// cannot take more memory than such a picture does. A header too short to say is no picture.
// `data` is what the decoder is given: a device-independent bitmap with its file header added.
bool ClaimsScreenSize(model::PictureFormat format, std::string_view data);

}  // namespace pellorin::site
