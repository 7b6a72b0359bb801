#pragma once

#include <cstdint>
#include <optional>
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
// A metafile's records must lie in it too, since its readers trust them.
bool ClaimsScreenSize(model::PictureFormat format, std::string_view data);

struct PixelSize {
    int width = 0;
    int height = 0;
};

// A metafile's own size at 96 pixels an inch: a WMF's from its placeable header, an EMF's from its
// frame. None for a WMF without that header, which has no size of its own, or a header cut short.
std::optional<PixelSize> MetafileSize(model::PictureFormat format, std::string_view data);

}  // namespace pellorin::site
