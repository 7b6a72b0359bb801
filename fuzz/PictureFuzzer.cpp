// One picture of a binary companion drawn into a preview, whatever its format says it is: the
// first byte chooses the box and how the picture fits it, the rest is the picture. The drawing
// is an image or a placeholder, never markup of the picture's own, and stays within its bound.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "model/Companion.h"
#include "site/form_pages/PreviewPictures.h"

using namespace pellorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t steer = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const model::CompanionPicture picture{model::PictureFormatOf(bytes), bytes};
    const site::Box box{1, 2, static_cast<double>(8 + (steer & 0x1F) * 16), static_cast<double>(8 + (steer >> 5) * 40)};
    const auto fit = (steer & 0x20) != 0 ? site::PictureFit::Stretch : site::PictureFit::Clip;
    const auto place = (steer & 0x40) != 0 ? site::PicturePlace::Centred : site::PicturePlace::TopLeft;
    site::PreviewPictures pictures;
    std::string out;
    pictures.Draw(out, picture, box, fit, place, "imgA");
    const bool image = out.find("<image class=\"pv-picture-image\"") != std::string::npos;
    const bool placeholder = out.rfind("<rect class=\"pv-nopicture\"", 0) == 0;
    fuzz::Require(image != placeholder || (out.empty() && picture.format == model::PictureFormat::None),
                  "a picture is drawn as one image or one placeholder", out.substr(0, 200));
    fuzz::Require(out.size() <= 2 * 1024 * 1024, "the drawing outgrew its bound", std::to_string(out.size()));
    return 0;
}
