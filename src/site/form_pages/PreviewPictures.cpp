#include "site/form_pages/PreviewPictures.h"

#include <algorithm>
#include <cmath>

#include "site/form_pages/MetafileSvg.h"
#include "site/form_pages/PictureSizes.h"
#include "site/form_pages/PreviewSvg.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

namespace {

constexpr std::size_t kMostNotes = 20;
constexpr double kMostSide = static_cast<double>(kMostPictureSide);

bool IsMetafile(model::PictureFormat format) {
    return format == model::PictureFormat::Wmf || format == model::PictureFormat::Emf;
}

int WholePixels(double value) { return static_cast<int>(std::floor(std::clamp(value, 0.0, kMostSide))); }

}  // namespace

std::optional<PreviewPictures::Encoded> PreviewPictures::Encode(const model::CompanionPicture& picture, int width, int height,
                                                                 PictureFit fit, std::string_view owner, std::string& problem) {
    std::optional<Encoded> image;
    if (IsMetafile(picture.format)) {
        if (std::optional<MetafileSvg> svg = MetafileAsSvg(picture, width, height, fit, problem)) {
            image = Encoded{"image/svg+xml", std::move(svg->document), svg->size.width, svg->size.height};
        }
    } else if (std::optional<Png> png = PictureAsPng(picture, width, height, fit, problem)) {
        image = Encoded{"image/png", std::move(png->bytes), png->width, png->height};
    }
    // A form of many large bitmaps keeps its page small.
    if (image && spent_ + image->bytes.size() > mostBytes_) {
        image.reset();
        problem = "the page's pictures are limited to " + std::to_string(mostBytes_ / 1024) + " KB";
    }
    if (image) {
        spent_ += image->bytes.size();
        return image;
    }
    const bool noted = picture.format == model::PictureFormat::Missing;  // with the companion's notes
    if (!noted && notes_.size() < kMostNotes) notes_.push_back(std::string(owner) + ": its picture is not drawn: " + problem + ".");
    return std::nullopt;
}

void PreviewPictures::Draw(std::string& out, const model::CompanionPicture& picture, const Box& box, PictureFit fit,
                           PicturePlace place, std::string_view owner) {
    if (picture.format == model::PictureFormat::None) return;
    const int width = WholePixels(box.width);
    const int height = WholePixels(box.height);
    std::string problem;
    const std::optional<Encoded> image = Encode(picture, width, height, fit, owner, problem);
    if (!image) {
        out += "<rect class=\"pv-nopicture\" x=\"" + Pixels(box.x) + "\" y=\"" + Pixels(box.y) + "\" width=\"" +
               Pixels(std::min(box.width, 32.0)) + "\" height=\"" + Pixels(std::min(box.height, 32.0)) + "\"><title>";
        AppendEscaped(out, "Picture not drawn: " + problem);
        out += "</title></rect>";
        return;
    }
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

void PreviewPictures::DrawHtml(std::string& out, const model::CompanionPicture& picture, int width, int height,
                               std::string_view alt) {
    if (picture.format == model::PictureFormat::None) return;
    std::string problem;
    const std::optional<Encoded> image = Encode(picture, width, height, PictureFit::Clip, alt, problem);
    if (!image) {
        out += "<span class=\"nopicture\" title=\"";
        AppendEscaped(out, "Picture not drawn: " + problem);
        out += "\"></span>";
        return;
    }
    // A metafile larger than its room is scaled down to it, not cut off.
    out += "<img src=\"" + DataUri(image->mediaType, image->bytes) + "\" width=\"" +
           std::to_string(std::min(image->width, width)) + "\" height=\"" + std::to_string(std::min(image->height, height)) +
           "\" alt=\"";
    AppendEscaped(out, alt);
    out += "\">";
}

}  // namespace pellorin::site
