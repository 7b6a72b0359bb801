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

constexpr std::string_view kPlaceableKey = "\xD7\xCD\xC6\x9A";
constexpr std::size_t kPlaceableHeader = 22;
constexpr std::size_t kMetafileHeader = 18;   // a WMF's own, after the placeable header
constexpr std::size_t kEmfHeader = 88;        // the fields of the first EMF header
constexpr std::int64_t kPixelsPerInch = 96;
constexpr std::int64_t kHundredthsOfMillimetrePerInch = 2540;

std::int64_t Signed16(std::string_view data, std::size_t at) { return static_cast<std::int16_t>(LittleEndian(data, at, 2)); }

std::optional<PixelSize> PlaceableSize(std::string_view data) {
    if (!Fits(data, 0, kPlaceableHeader) || data.substr(0, 4) != kPlaceableKey) return std::nullopt;
    const std::int64_t perInch = LittleEndian(data, 14, 2);
    if (perInch == 0) return std::nullopt;
    const std::int64_t width = std::llabs(Signed16(data, 10) - Signed16(data, 6)) * kPixelsPerInch / perInch;
    const std::int64_t height = std::llabs(Signed16(data, 12) - Signed16(data, 8)) * kPixelsPerInch / perInch;
    if (!Shown(width, height)) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// The frame, in hundredths of a millimetre, is the size the picture was made at; its bounds in
// the device's pixels stand in for a frame left empty.
std::optional<PixelSize> EmfSize(std::string_view data) {
    if (!Fits(data, 0, kEmfHeader)) return std::nullopt;
    std::int64_t width = (Signed(data, 32) - Signed(data, 24)) * kPixelsPerInch / kHundredthsOfMillimetrePerInch;
    std::int64_t height = (Signed(data, 36) - Signed(data, 28)) * kPixelsPerInch / kHundredthsOfMillimetrePerInch;
    if (width <= 0 || height <= 0) {
        width = Signed(data, 16) - Signed(data, 8) + 1;
        height = Signed(data, 20) - Signed(data, 12) + 1;
    }
    if (width <= 0 || height <= 0 || !Shown(width, height)) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// The metafile's own header, which readers size their buffers by: the largest record it claims
// lies in the file.
bool MetafileHeaderFits(std::string_view data, std::size_t at) {
    if (!Fits(data, at, kMetafileHeader)) return false;
    const std::uint32_t words = LittleEndian(data, at + 2, 2);
    const std::uint32_t version = LittleEndian(data, at + 4, 2);
    const std::uint64_t largestRecord = 2ull * LittleEndian(data, at + 12, 4);
    return words == kMetafileHeader / 2 && (version == 0x0100 || version == 0x0300) && largestRecord <= data.size() - at;
}

// Each record after the header lies in the file and within the largest size the header gave, up
// to the last record (a size of three words, no function) or the file's end.
bool WmfRecordsFit(std::string_view data, std::size_t at) {
    const std::uint64_t largest = 2ull * LittleEndian(data, at + 12, 4);
    for (at += kMetafileHeader; Fits(data, at, 6);) {
        const std::uint64_t size = 2ull * LittleEndian(data, at, 4);
        if (size < 6 || size > largest || size > data.size() - at) return false;
        if (LittleEndian(data, at + 4, 2) == 0) return true;
        at += size;
    }
    return true;
}

bool WmfShown(std::string_view data) {
    const bool placeable = Fits(data, 0, 4) && data.substr(0, 4) == kPlaceableKey;
    const std::size_t header = placeable ? kPlaceableHeader : 0;
    return MetafileHeaderFits(data, header) && (!placeable || PlaceableSize(data).has_value()) && WmfRecordsFit(data, header);
}

// What the first record, the header, points to within itself (its description and pixel format),
// and every record after it, lie in the file, up to the last record or the file's end.
bool EmfRecordsFit(std::string_view data) {
    const std::uint64_t header = LittleEndian(data, 4, 4);
    if (LittleEndian(data, 0, 4) != 1 || header < kEmfHeader || header % 4 != 0 || header > data.size()) return false;
    // Either neither is given, or both, within the header: a reader given the offset alone reads
    // on to a terminator that may not be there.
    const auto within = [&](std::size_t countAt, std::size_t offsetAt, std::uint64_t unit) {
        const std::uint64_t count = LittleEndian(data, countAt, 4);
        const std::uint64_t offset = LittleEndian(data, offsetAt, 4);
        if (count == 0 || offset == 0) return count == 0 && offset == 0;
        return offset >= kEmfHeader && offset <= header && count * unit <= header - offset;
    };
    if (!within(60, 64, 2)) return false;                          // the description, in UTF-16
    if (header >= 100 && !within(88, 92, 1)) return false;        // the pixel format
    for (std::size_t at = static_cast<std::size_t>(header); Fits(data, at, 8);) {
        const std::uint64_t size = LittleEndian(data, at + 4, 4);
        if (size < 8 || size % 4 != 0 || size > data.size() - at) return false;
        if (LittleEndian(data, at, 4) == 14) return true;  // the end
        at += size;
    }
    return true;
}

}  // namespace

std::optional<PixelSize> MetafileSize(model::PictureFormat format, std::string_view data) {
    if (format == model::PictureFormat::Wmf) return PlaceableSize(data);
    if (format == model::PictureFormat::Emf) return EmfSize(data);
    return std::nullopt;
}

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
    case PictureFormat::Wmf: return WmfShown(data);
    case PictureFormat::Emf: return EmfSize(data).has_value() && EmfRecordsFit(data);
    default: return false;
    }
}

}  // namespace pellorin::site
