#include "site/form_pages/PreviewPictures.h"

#include <algorithm>
#include <cmath>

#include "site/form_pages/PictureSizes.h"
#include "site/form_pages/PreviewSvg.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

namespace {

// The pictures of one page together: a form of many large bitmaps keeps its page small.
constexpr std::size_t kMostPictureBytes = 768 * 1024;
constexpr std::size_t kMostNotes = 20;
constexpr double kMostSide = static_cast<double>(kMostPictureSide);

}  // namespace

void PreviewPictures::Draw(std::string& out, const model::CompanionPicture& picture, const Box& box, PictureFit fit,
                           PicturePlace place, std::string_view owner) {
    if (picture.format == model::PictureFormat::None) return;
    const int width = static_cast<int>(std::floor(std::clamp(box.width, 0.0, kMostSide)));
    const int height = static_cast<int>(std::floor(std::clamp(box.height, 0.0, kMostSide)));
    std::string problem;
    std::optional<Png> png = PictureAsPng(picture, width, height, fit, problem);
    if (png && spent_ + png->bytes.size() > kMostPictureBytes) {
        png.reset();
        problem = "the page's pictures are limited to " + std::to_string(kMostPictureBytes / 1024) + " KB";
    }
    if (!png) {
        const bool noted = picture.format == model::PictureFormat::Missing;  // with the companion's notes
        if (!noted && notes_.size() < kMostNotes) notes_.push_back(std::string(owner) + ": its picture is not drawn: " + problem + ".");
        out += "<rect class=\"pv-nopicture\" x=\"" + Pixels(box.x) + "\" y=\"" + Pixels(box.y) + "\" width=\"" +
               Pixels(std::min(box.width, 32.0)) + "\" height=\"" + Pixels(std::min(box.height, 32.0)) + "\"><title>";
        AppendEscaped(out, "Picture not drawn: " + problem);
        out += "</title></rect>";
        return;
    }
    spent_ += png->bytes.size();
    const double x = place == PicturePlace::Centred ? box.x + (box.width - png->width) / 2 : box.x;
    const double y = place == PicturePlace::Centred ? box.y + (box.height - png->height) / 2 : box.y;
    out += "<image class=\"pv-picture-image\" x=\"" + Pixels(x) + "\" y=\"" + Pixels(y) + "\" width=\"" +
           std::to_string(png->width) + "\" height=\"" + std::to_string(png->height) + "\" href=\"" + PngDataUri(*png) +
           "\"/>";
}

}  // namespace pellorin::site
