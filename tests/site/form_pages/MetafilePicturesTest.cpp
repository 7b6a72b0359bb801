// Metafiles drawn as SVG documents: at their own size or stretched to their box, and corrupt or
// boastful ones refused with a reason instead of drawn.
#include <gtest/gtest.h>

#include "site/form_pages/MetafileSvg.h"
#include "site/form_pages/PictureSizes.h"
#include "site/form_pages/PreviewPictures.h"
#include "support/Metafiles.h"

namespace pellorin::site {
namespace {

using model::PictureFormat;
using test::BareWmf;
using test::Emf;
using test::PlaceableWmf;

#if defined(PELLORIN_WMF) && defined(PELLORIN_EMF)

// One metafile and the size expected of it; the box is the same for all cases, so only the data
// and the fit decide the result.
struct DrawnCase {
    const char* name;
    PictureFormat format;
    std::string data;
    PictureFit fit;
    int width;  // what it is drawn at, in a box of 200 x 100
    int height;
};

class MetafilesDrawn : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(MetafilesDrawn, AsSvgOfTheirSize) {
    const DrawnCase& drawn = GetParam();
    std::string problem;
    // The result is empty on failure and the reason is in problem; on success problem stays empty,
    // which is checked below.
    const std::optional<MetafileSvg> svg = MetafileAsSvg({drawn.format, drawn.data}, 200, 100, drawn.fit, problem);
    ASSERT_TRUE(svg) << problem;
    EXPECT_EQ(problem, "");
    EXPECT_EQ(svg->size.width, drawn.width);
    EXPECT_EQ(svg->size.height, drawn.height);
    const std::string& document = svg->document;
    EXPECT_NE(document.find("xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos) << document;
    // The closing quote is left out on purpose of the match, so a width written with decimals or a
    // unit after the number is found as well.
    EXPECT_NE(document.find("width=\"" + std::to_string(drawn.width)), std::string::npos) << document;
    // The test metafiles draw a rectangle and an ellipse; finding both shows that the records were
    // played and not just the header read.
    EXPECT_NE(document.find("<rect"), std::string::npos) << document;
    EXPECT_NE(document.find("<ellipse"), std::string::npos) << document;
}

// By default 15 units make a pixel: 1440 x 720 gives 96 x 48, and 6000 x 3000 gives 400 x 200,
// which Clip keeps although the box is smaller. With 1000 units to the inch and 96 pixels to the
// inch, 500 x 250 gives 48 x 24. Stretch takes the box's size whatever the metafile says, and a
// bare WMF, having no size of its own, fills the box even under Clip.
INSTANTIATE_TEST_SUITE_P(
    Site, MetafilesDrawn,
    ::testing::Values(DrawnCase{"WmfAtItsOwnSize", PictureFormat::Wmf, PlaceableWmf(1440, 720), PictureFit::Clip, 96, 48},
                      DrawnCase{"WmfOfOtherUnits", PictureFormat::Wmf, PlaceableWmf(500, 250, 1000), PictureFit::Clip, 48, 24},
                      DrawnCase{"WmfLargerThanItsBox", PictureFormat::Wmf, PlaceableWmf(6000, 3000), PictureFit::Clip, 400, 200},
                      DrawnCase{"WmfStretched", PictureFormat::Wmf, PlaceableWmf(1440, 720), PictureFit::Stretch, 200, 100},
                      DrawnCase{"WmfWithoutSizeFillsItsBox", PictureFormat::Wmf, BareWmf(1440, 720), PictureFit::Clip, 200, 100},
                      DrawnCase{"EmfAtItsOwnSize", PictureFormat::Emf, Emf(96, 48), PictureFit::Clip, 96, 48},
                      DrawnCase{"EmfStretched", PictureFormat::Emf, Emf(96, 48), PictureFit::Stretch, 200, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The drawing goes into the page as an image's data, never as markup of its own; what lies
// beyond the box is cut off.
TEST(MetafilePictures, ShowOnlyAsImagesCutOffByTheirBox) {
    PreviewPictures pictures;
    std::string out;
    // The picture measures 400 x 200 pixels, twice the box each way, so the box has something to
    // cut off.
    pictures.Draw(out, {PictureFormat::Wmf, PlaceableWmf(6000, 3000)}, {10, 20, 200, 100}, PictureFit::Clip,
                  PicturePlace::TopLeft, "imgA");
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // output begins. The outer svg carries the box's place and size and hides what overflows it;
    // the image inside starts at 0, 0 and keeps its full size.
    EXPECT_EQ(out.rfind("<svg class=\"pv-picture-clip\" x=\"10\" y=\"20\" width=\"200\" height=\"100\">"
                        "<image class=\"pv-picture-image\" x=\"0\" y=\"0\" width=\"400\" height=\"200\" "
                        "href=\"data:image/svg+xml;base64,",
                        0),
              0u)
        << out;
    // Base64 has no angle brackets, so a shape's tag could appear here only if the drawing had
    // been written into the page as markup.
    EXPECT_EQ(out.find("<rect"), std::string::npos);
    EXPECT_EQ(out.find("<ellipse"), std::string::npos);
    EXPECT_EQ(pictures.TakeNotes(), std::vector<std::string>{});
}

// Their drawings count toward the page's budget of pictures as a bitmap's bytes do.
TEST(MetafilePictures, KeepWithinThePagesBudget) {
    const std::string wmf = PlaceableWmf(1440, 720);
    std::string problem;
    // Measured with the same box and fit as the drawings below, so that each of them costs exactly
    // this many bytes.
    const std::size_t each = MetafileAsSvg({PictureFormat::Wmf, wmf}, 200, 100, PictureFit::Clip, problem)->document.size();
    // Room for two and a half drawings: two take 2 * each, and a third would need 3 * each. The
    // budget counts the document itself; its base64 text is a third longer, and two of those would
    // already exceed the limit.
    PreviewPictures pictures(2 * each + each / 2);
    std::string out;
    for (int n = 0; n < 3; ++n) {
        pictures.Draw(out, {PictureFormat::Wmf, wmf}, {0, 0, 200, 100}, PictureFit::Clip, PicturePlace::TopLeft, "imgA");
    }
    std::size_t drawn = 0;
    // The space after the tag's name keeps longer names that begin alike out of the count.
    for (std::size_t at = out.find("<image "); at != std::string::npos; at = out.find("<image ", at + 1)) ++drawn;
    EXPECT_EQ(drawn, 2u);
    EXPECT_NE(out.find("class=\"pv-nopicture\""), std::string::npos);
    // One refused picture leaves one note. The limit is given in whole kilobytes, rounded down by
    // the integer division here as in the message.
    EXPECT_EQ(pictures.TakeNotes(), std::vector<std::string>{"imgA: its picture is not drawn: the page's pictures are limited to " +
                                                             std::to_string((2 * each + each / 2) / 1024) + " KB."});
}

#endif

// Declared outside the condition on the libraries, as the refusals are tested in builds without
// them too.
struct RefusedCase {
    const char* name;
    PictureFormat format;
    std::string data;
    std::string problem;
};

class MetafilesRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(MetafilesRefused, WithTheirReason) {
    std::string problem;
    EXPECT_FALSE(MetafileAsSvg({GetParam().format, GetParam().data}, 200, 100, PictureFit::Clip, problem));
    // Compared in full, so a metafile refused for another reason than the intended one fails the
    // test.
    EXPECT_EQ(problem, GetParam().problem);
}

// Overwrites bytes in place, so the offsets behind the patch keep their meaning. The data is taken
// by value and the caller's stays as it was. An offset beyond the data's end makes replace throw.
std::string Patched(std::string data, std::size_t at, std::string_view bytes) { return data.replace(at, bytes.size(), bytes); }

// Starts with a space because it follows "the WMF picture" or "the EMF picture".
const std::string kCutShort = " is cut short or claims a size no screen shows";

#if defined(PELLORIN_WMF) && defined(PELLORIN_EMF)
// The reason for data that passes the checks of sizes and records and fails only in the library.
// Without the libraries the same data gets the messages below, while the kCutShort cases read
// alike in both builds.
const std::string kWmfCorrupt = "the WMF picture is corrupt";
const std::string kEmfCorrupt = "the EMF picture is corrupt";
#else
const std::string kWmfCorrupt = "WMF pictures are left out: this program was built without libwmf";
const std::string kEmfCorrupt = "EMF pictures are left out: this program was built without libemf2svg";
#endif

// Cut at 30 bytes, a WMF ends within its headers, which reach to 22 + 18 = 40; cut at 60 it has
// them whole and is left to the library. The giant one claims 30000 units at 10 to the inch, or
// 288000 pixels at 96 to the inch. Offset 22 + 12 in a placeable WMF and 12 in a bare one are the
// same field, as the placeable header puts 22 bytes in front.
INSTANTIATE_TEST_SUITE_P(
    Site, MetafilesRefused,
    ::testing::Values(
        RefusedCase{"WmfHeaderCutShort", PictureFormat::Wmf, PlaceableWmf(1440, 720).substr(0, 30), "the WMF picture" + kCutShort},
        RefusedCase{"WmfOfNoUnits", PictureFormat::Wmf, PlaceableWmf(1440, 720, 0), "the WMF picture" + kCutShort},
        RefusedCase{"WmfOfGiantSize", PictureFormat::Wmf, PlaceableWmf(30000, 30000, 10), "the WMF picture" + kCutShort},
        RefusedCase{"WmfRecordsCutShort", PictureFormat::Wmf, PlaceableWmf(1440, 720).substr(0, 60), kWmfCorrupt},
        RefusedCase{"WmfOfNoVersion", PictureFormat::Wmf, Patched(PlaceableWmf(1440, 720), 22, std::string(18, '\xFF')),
                    "the WMF picture" + kCutShort},
        RefusedCase{"WmfClaimingARecordBeyondItself", PictureFormat::Wmf,
                    Patched(PlaceableWmf(1440, 720), 22 + 12, "\x55\x61\x4D\x7D"), "the WMF picture" + kCutShort},
        RefusedCase{"BareWmfClaimingARecordBeyondItself", PictureFormat::Wmf, Patched(BareWmf(1440, 720), 12, "\x55\x61\x4D\x7D"),
                    "the WMF picture" + kCutShort},
        RefusedCase{"EmfHeaderCutShort", PictureFormat::Emf, Emf(96, 48).substr(0, 60), "the EMF picture" + kCutShort},
        RefusedCase{"EmfOfGiantFrame", PictureFormat::Emf, Patched(Emf(96, 48), 32, "\xFF\xFF\xFF\x7F"),
                    "the EMF picture" + kCutShort},
        RefusedCase{"EmfRecordPastItsEnd", PictureFormat::Emf, Patched(Emf(96, 48), 112, "\xF0\xFF\xFF\x7F"),
                    "the EMF picture" + kCutShort},
        RefusedCase{"EmfOfItsHeaderAlone", PictureFormat::Emf, Emf(96, 48).substr(0, 108), kEmfCorrupt},
        RefusedCase{"EmfDescriptionOfNoLength", PictureFormat::Emf, Patched(Emf(96, 48), 64, "\x58\0\0\0"),
                    "the EMF picture" + kCutShort},
        RefusedCase{"EmfDescriptionBeyondItsHeader", PictureFormat::Emf,
                    Patched(Emf(96, 48), 60, "\x40\0\0\0\x58\0\0\0"), "the EMF picture" + kCutShort},
        RefusedCase{"WmfRecordBeyondTheLargest", PictureFormat::Wmf, Patched(PlaceableWmf(1440, 720), 40, "\x09\0\0\0"),
                    "the WMF picture" + kCutShort}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::site
