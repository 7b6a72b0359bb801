// Pictures whose headers claim more than a screen shows are refused before a decoder allocates
// for them; those of ordinary size pass.
#include <gtest/gtest.h>

#include "site/form_pages/PicturePng.h"
#include "site/form_pages/PictureSizes.h"

namespace pellorin::site {
namespace {

using namespace std::string_literals;
using model::PictureFormat;

// Writes the lowest byte first whatever the machine's own order: 640, or 0x280, becomes 80 02 00
// 00. The shift binds tighter than the mask.
std::string Little32(std::uint32_t value) {
    std::string out;
    for (int n = 0; n < 4; ++n) out += static_cast<char>(value >> (8 * n) & 0xFF);
    return out;
}

// An info header of this size, with its palette's colour count.
std::string InfoHeader(std::uint32_t width, std::uint32_t height, std::uint32_t colours = 0) {
    // The leading 40 is the header's own length, which the fields add up to: six of 4 bytes and
    // the 16 zeros. The s suffix keeps the zero bytes inside the literal.
    return Little32(40) + Little32(width) + Little32(height) + "\1\0\x18\0"s + std::string(16, '\0') + Little32(colours) +
           Little32(0);
}

std::string Bitmap(std::uint32_t width, std::uint32_t height, std::uint32_t colours = 0) {
    // The pixels start at 14 + 40 = 54 and the file ends at 70. Just 16 bytes of pixels follow
    // whatever size is claimed, so the tests never need a large picture.
    return "BM"s + Little32(70) + Little32(0) + Little32(54) + InfoHeader(width, height, colours) + std::string(16, '\0');
}

std::string Icon(std::uint32_t width, std::uint32_t height) {
    // The image starts at 22, after 6 bytes of header and a 16-byte entry. The entry's size bytes
    // stay the same for every icon, so a giant image shows only in its own header. That header's
    // height is doubled because an icon counts its mask's rows too.
    return "\0\0\1\0\1\0"s + "\x10\x10\0\0\1\0\x20\0"s + Little32(40) + Little32(22) + InfoHeader(width, height * 2);
}

struct SizeCase {
    const char* name;
    PictureFormat format;
    std::string data;
    // Whether the claimed size is accepted; false also stands for headers from which no size can
    // be read.
    bool shown;
};

class PictureSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizes, AreCheckedBeforeDecoding) {
    EXPECT_EQ(ClaimsScreenSize(GetParam().format, GetParam().data), GetParam().shown);
}

// 100000 x 1 has fewer pixels than the accepted 640 x 480, so a limit on the pixel count alone
// would not refuse it. A height of -32 means 32 rows stored top down and has to be read as signed,
// or it would seem to be over four billion. The huge palette is refused although its picture is
// only 16 x 16.
INSTANTIATE_TEST_SUITE_P(
    Site, PictureSizes,
    ::testing::Values(SizeCase{"Bitmap", PictureFormat::Bmp, Bitmap(640, 480), true},
                      SizeCase{"BitmapTooWide", PictureFormat::Bmp, Bitmap(100000, 1), false},
                      SizeCase{"BitmapTooLarge", PictureFormat::Bmp, Bitmap(10000, 10000), false},
                      SizeCase{"BitmapUpsideDown", PictureFormat::Bmp, Bitmap(32, static_cast<std::uint32_t>(-32)), true},
                      SizeCase{"BitmapOfHugePalette", PictureFormat::Bmp, Bitmap(16, 16, 0x7FFFFFFF), false},
                      SizeCase{"BitmapCutShort", PictureFormat::Bmp, Bitmap(16, 16).substr(0, 30), false},
                      SizeCase{"Icon", PictureFormat::Ico, Icon(32, 32), true},
                      SizeCase{"IconOfGiantImage", PictureFormat::Ico, Icon(60000, 60000), false},
                      SizeCase{"IconWithoutImages", PictureFormat::Ico, "\0\0\1\0\0\0"s, false},
                      SizeCase{"Gif", PictureFormat::Gif, "GIF89a\x40\x01\xF0\0"s, true},
                      SizeCase{"GifTooLarge", PictureFormat::Gif, "GIF89a\xFF\xFF\xFF\xFF"s, false},
                      SizeCase{"Jpeg", PictureFormat::Jpeg, "\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08\x01\xE0\x02\x80"s, true},
                      SizeCase{"JpegTooLarge", PictureFormat::Jpeg, "\xFF\xD8\xFF\xC2\0\x11\x08\xFF\xFF\xFF\xFF"s, false},
                      SizeCase{"JpegWithoutFrame", PictureFormat::Jpeg, "\xFF\xD8\xFF\xE0\0\x04\0\0"s, false}),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef PELLORIN_PICTURES
// The decoder sizes a GIF by the screen its header claims, not by a frame's own size, so the
// screen's check bounds what decoding allocates.
TEST(PictureDecoding, CutsAGifFrameLargerThanItsScreenToTheScreen) {
    const std::string gif = "GIF89a\x01\0\x01\0\x80\0\0"s + "\0\0\0\xFF\xFF\xFF"s +
                            ",\0\0\0\0\x80\x3E\x80\x3E\0"s + "\x02\x02\x44\x01\0;"s;  // a 16000 x 16000 frame
    // Passes because the check reads the screen's size and not the frame's, which leaves the
    // decoder to deal with the large frame.
    ASSERT_TRUE(ClaimsScreenSize(PictureFormat::Gif, gif));
    std::string problem;
    const std::optional<Png> png = PictureAsPng({PictureFormat::Gif, gif}, 100, 100, PictureFit::Clip, problem);
    ASSERT_TRUE(png) << problem;
    // Clip keeps the picture's own size, so 1 is the screen's width, neither the frame's 16000 nor
    // the box's 100.
    EXPECT_EQ(png->width, 1);
    EXPECT_EQ(png->height, 1);
}
#endif

}  // namespace
}  // namespace pellorin::site
