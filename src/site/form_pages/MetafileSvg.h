#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Companion.h"
#include "site/form_pages/PicturePng.h"
#include "site/form_pages/PictureSizes.h"

namespace pellorin::site {

// A metafile drawn as an SVG document. The page shows it only as an image, never as markup of its
// own: what a metafile holds is the project's, and untrusted.
struct MetafileSvg {
    std::string document;
    PixelSize size;  // what it is drawn at
};

// The WMF or EMF `picture` as SVG, in a box of `width` x `height` pixels: at its own size when it
// is clipped and has one, else filling the box. Why it cannot be drawn goes in `problem`.
std::optional<MetafileSvg> MetafileAsSvg(const model::CompanionPicture& picture, int width, int height, PictureFit fit,
                                         std::string& problem);

// The libraries' part: the metafile's bytes as an SVG document of exactly `width` x `height`
// pixels. Without its library a metafile is left out and says so.
std::optional<std::string> WmfAsSvg(std::string_view data, int width, int height, std::string& problem);
std::optional<std::string> EmfAsSvg(std::string_view data, int width, int height, std::string& problem);

}  // namespace pellorin::site
