#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Companion.h"

namespace pellorin::site {

struct Png {
    std::string bytes;
    int width = 0;   // pixels
    int height = 0;
};

// How a picture fits the box it is drawn in.
enum class PictureFit {
    Clip,     // at its own size from the top left; what lies beyond the box is cut off
    Stretch,  // scaled to fill the box
};

// The picture as a PNG of at most `width` x `height` pixels, or why it cannot be drawn in
// `problem`. Without an image library every picture is left out and says so.
std::optional<Png> PictureAsPng(const model::CompanionPicture& picture, int width, int height, PictureFit fit,
                                std::string& problem);

// "data:image/png;base64,..." of an image of that media type.
std::string DataUri(std::string_view mediaType, std::string_view bytes);

}  // namespace pellorin::site
