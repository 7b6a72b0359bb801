#include "site/form_pages/PictureSizes.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace pellorin::site {

namespace {

using model::LittleEndian;

constexpr std::int64_t kMostSide = 16384;
constexpr std::uint32_t kMostIcons = 256;
constexpr std::uint32_t kMostColours = 256;

bool Fits(std::string_view data, std::size_t at, std::size_t length) {
    return at <= data.size() && data.size() - at >= length;
}

std::uint32_t BigEndian(std::string_view data, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t n = 0; n < width; ++n) value = value << 8 | static_cast<unsigned char>(data[at + n]);
    return value;
}

std::int64_t Signed(std::string_view data, std::size_t at) { return static_cast<std::int32_t>(LittleEndian(data, at, 4)); }

bool Shown(std::int64_t width, std::int64_t height) {
    width = std::llabs(width);
    height = std::llabs(height);
    return width <= kMostSide && height <= kMostSide && width * height <= kMostPicturePixels;
}

// A bitmap's info header at `at`: the core header's 16-bit sizes or the later ones' 32-bit sizes.
// `rowsShared` is 2 inside an icon, whose height counts its mask's rows too.
bool DibShown(std::string_view data, std::size_t at, int rowsShared) {
    if (!Fits(data, at, 12)) return false;
    const std::uint32_t header = LittleEndian(data, at, 4);
    if (header == 12) return Shown(LittleEndian(data, at + 4, 2), LittleEndian(data, at + 6, 2) / rowsShared);
    if (header < 40 || header > 124 || !Fits(data, at, 36)) return false;
    // Readers size their buffers by the palette too.
    return LittleEndian(data, at + 32, 4) <= kMostColours && Shown(Signed(data, at + 4), Signed(data, at + 8) / rowsShared);
}

// A bitmap file: where its pixels start lies in the file, and its info header follows.
bool BitmapShown(std::string_view data) {
    return Fits(data, 0, 14) && LittleEndian(data, 10, 4) <= data.size() && DibShown(data, 14, 1);
}

bool PngShown(std::string_view data, std::size_t at) {
    return Fits(data, at, 24) && Shown(BigEndian(data, at + 16, 4), BigEndian(data, at + 20, 4));
}

bool IconShown(std::string_view data) {
    if (!Fits(data, 0, 6)) return false;
    const std::uint32_t count = LittleEndian(data, 4, 2);
    if (count == 0 || count > kMostIcons) return false;
    for (std::uint32_t n = 0; n < count; ++n) {
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(n);
        if (!Fits(data, entry, 16)) return false;
        const std::size_t image = LittleEndian(data, entry + 12, 4);
        const bool png = Fits(data, image, 4) && data.substr(image, 4) == "\x89PNG";
        if (!(png ? PngShown(data, image) : DibShown(data, image, 2))) return false;
    }
    return true;
}

// The frame's size from the first start-of-frame segment.
bool JpegShown(std::string_view data) {
    std::size_t at = 2;
    while (Fits(data, at, 4)) {
        if (static_cast<unsigned char>(data[at]) != 0xFF) return false;
        const unsigned marker = static_cast<unsigned char>(data[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return Fits(data, at, 9) && Shown(BigEndian(data, at + 7, 2), BigEndian(data, at + 5, 2));
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        at += 2 + BigEndian(data, at + 2, 2);
    }
    return false;
}

}  // namespace

bool ClaimsScreenSize(model::PictureFormat format, std::string_view data) {
    using model::PictureFormat;
    switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Dib: return BitmapShown(data);
    case PictureFormat::Ico:
    case PictureFormat::Cur: return IconShown(data);
    case PictureFormat::Gif: return Fits(data, 0, 10) && Shown(LittleEndian(data, 6, 2), LittleEndian(data, 8, 2));
    case PictureFormat::Jpeg: return JpegShown(data);
    case PictureFormat::Png: return PngShown(data, 0);
    default: return false;
    }
}

}  // namespace pellorin::site
