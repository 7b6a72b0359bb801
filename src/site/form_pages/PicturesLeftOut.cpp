// The build without gdk-pixbuf: previews draw a placeholder where a picture would be.
#include "site/form_pages/PicturePng.h"

namespace pellorin::site {

std::optional<Png> PictureAsPng(const model::CompanionPicture&, int, int, PictureFit, std::string& problem) {
    problem = "pictures are left out: this program was built without gdk-pixbuf";
    return std::nullopt;
}

std::string DataUri(std::string_view, std::string_view) { return {}; }

}  // namespace pellorin::site
