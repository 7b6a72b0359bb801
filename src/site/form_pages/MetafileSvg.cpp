/*
 * Turns a stored metafile into an SVG document of a settled pixel size. MetafileAsSvg checks the
 * header and records, settles the size, and only then hands the bytes to WmfAsSvg or EmfAsSvg.
 * Each failure returns nothing, with the reason in the problem text.
 */
#include "site/form_pages/MetafileSvg.h"

#include "site/form_pages/PictureSizes.h"

namespace pellorin::site {

namespace {

// A drawing beyond this is taken for a flood of records, not a picture.
constexpr std::size_t kMostSvgBytes = 512 * 1024;

}  // namespace

std::optional<MetafileSvg> MetafileAsSvg(const model::CompanionPicture& picture, int width, int height, PictureFit fit,
                                         std::string& problem) {
    const std::string name = model::PictureFormatName(picture.format);
    if (!ClaimsScreenSize(picture.format, picture.data)) {
        problem = "the " + name + " picture is cut short or claims a size no screen shows";
        return std::nullopt;
    }
    if (fit == PictureFit::Clip) {
        if (const std::optional<PixelSize> own = MetafileSize(picture.format, picture.data)) {
            width = own->width;
            height = own->height;
        }
    }
    // Tested after the picture's own size has replaced the box, since that can round down to
    // nothing: a WMF 10 units wide at 1440 an inch comes to 10 * 96 / 1440 = 0 pixels.
    if (width < 1 || height < 1) {
        problem = "its box has no room";
        return std::nullopt;
    }
    // Any format but WMF takes the EMF branch.
    std::optional<std::string> document = picture.format == model::PictureFormat::Wmf
                                              ? WmfAsSvg(picture.data, width, height, problem)
                                              : EmfAsSvg(picture.data, width, height, problem);
    if (!document) return std::nullopt;
    if (document->size() > kMostSvgBytes) {
        problem = "the " + name + " picture draws more than " + std::to_string(kMostSvgBytes / 1024) + " KB of SVG";
        return std::nullopt;
    }
    return MetafileSvg{std::move(*document), {width, height}};
}

}  // namespace pellorin::site
