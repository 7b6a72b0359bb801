#include "site/form_pages/PreviewPictures.h"

#include <algorithm>
#include <cmath>

#include "site/form_pages/MetafileSvg.h"
#include "site/form_pages/PreviewSvg.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

namespace {

// The pictures of one page together: a form of many large bitmaps keeps its page small.
constexpr std::size_t kMostPictureBytes = 768 * 1024;
constexpr std::size_t kMostNotes = 20;

bool IsMetafile(model::PictureFormat format) {
    return format == model::PictureFormat::Wmf || format == model::PictureFormat::Emf;
}

// The picture, ready for the page: a PNG, or a metafile's SVG document.
struct Encoded {
    std::string mediaType;
    std::string bytes;
    int width = 0;
    int height = 0;
};

std::optional<Encoded> Encode(const model::CompanionPicture& picture, int width, int height, PictureFit fit,
                              std::string& problem) {
    if (IsMetafile(picture.format)) {
        std::optional<MetafileSvg> svg = MetafileAsSvg(picture, width, height, fit, problem);
        if (!svg) return std::nullopt;
        return Encoded{"image/svg+xml", std::move(svg->document), svg->width, svg->height};
    }
    std::optional<Png> png = PictureAsPng(picture, width, height, fit, problem);
    if (!png) return std::nullopt;
    return Encoded{"image/png", std::move(png->bytes), png->width, png->height};
}

}  // namespace

void PreviewPictures::Draw(std::string& out, const model::CompanionPicture& picture, const Box& box, PictureFit fit,
                           PicturePlace place, std::string_view owner) {
    if (picture.format == model::PictureFormat::None) return;
    const int width = static_cast<int>(std::floor(std::clamp(box.width, 0.0, 4096.0)));
    const int height = static_cast<int>(std::floor(std::clamp(box.height, 0.0, 4096.0)));
    std::string problem;
    std::optional<Encoded> image = Encode(picture, width, height, fit, problem);
    if (image && spent_ + image->bytes.size() > kMostPictureBytes) {
        image.reset();
        problem = "the page's pictures are limited to " + std::to_string(kMostPictureBytes / 1024) + " KB";
    }
    if (!image) {
        const bool noted = picture.format == model::PictureFormat::Missing;  // with the companion's notes
        if (!noted && notes_.size() < kMostNotes) notes_.push_back(std::string(owner) + ": its picture is not drawn: " + problem + ".");
        out += "<rect class=\"pv-nopicture\" x=\"" + Pixels(box.x) + "\" y=\"" + Pixels(box.y) + "\" width=\"" +
               Pixels(std::min(box.width, 32.0)) + "\" height=\"" + Pixels(std::min(box.height, 32.0)) + "\"><title>";
        AppendEscaped(out, "Picture not drawn: " + problem);
        out += "</title></rect>";
        return;
    }
    spent_ += image->bytes.size();
    // A metafile is drawn at its own size, which its box cuts off as it does a bitmap's.
    const bool clipped = IsMetafile(picture.format) && (image->width > width || image->height > height);
    const double left = clipped ? 0 : box.x;
    const double top = clipped ? 0 : box.y;
    const double x = place == PicturePlace::Centred ? left + (box.width - image->width) / 2 : left;
    const double y = place == PicturePlace::Centred ? top + (box.height - image->height) / 2 : top;
    if (clipped) {
        out += "<svg class=\"pv-picture-clip\" x=\"" + Pixels(box.x) + "\" y=\"" + Pixels(box.y) + "\" width=\"" +
               std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">";
    }
    out += "<image class=\"pv-picture-image\" x=\"" + Pixels(x) + "\" y=\"" + Pixels(y) + "\" width=\"" +
           std::to_string(image->width) + "\" height=\"" + std::to_string(image->height) + "\" href=\"" +
           DataUri(image->mediaType, image->bytes) + "\"/>";
    if (clipped) out += "</svg>";
}

}  // namespace pellorin::site
