// The images of an ImageList, read from the companion, and the Toolbar buttons that show them by
// their number or their key; drawn in the tray and on the buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "site/form_pages/FormPreview.h"
#include "site/form_pages/ListImages.h"
#include "site/form_pages/PreviewSvg.h"
#include "support/DesignerLines.h"

namespace pellorin::site {
namespace {

using namespace std::string_literals;

using test::HeaderOf;

// One red pixel behind the picture header an image list's image has.
const std::string kPixel = "lt\0\0\x3A\0\0\0"s + test::RedPixelBitmap();

// An image list of three images (the third's picture lies past the companion's end) and a
// toolbar whose buttons name them with these lines.
std::vector<std::string> FormLines(const std::vector<std::string>& buttons) {
    // The tests index the parsed header by this order: the toolbar is objects[1] and the image
    // list objects[2]. The toolbar names its list "ILSA" while the list is called ilsA and stands
    // after it, so the lookup has to ignore case and know the lists of the whole form before it
    // resolves a button.
    std::vector<std::string> lines = {
        "VERSION 5.00", "Begin VB.Form frmA ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
        "   Begin MSComctlLib.Toolbar tbrA ", "      Height          =   420", "      Left            =   0",
        "      Top             =   0", "      Width           =   4500", "      ImageList       =   \"ILSA\"",
        "      BeginProperty Buttons {66833FE8-8583-11D1-B16A-00C0F0283628} "};
    // Blocks are numbered from 1 and hold one given line each; an empty vector leaves a Buttons
    // block without buttons.
    for (std::size_t n = 0; n < buttons.size(); ++n) {
        lines.push_back("         BeginProperty Button" + std::to_string(n + 1) + " {66833FEA-8583-11D1-B16A-00C0F0283628} ");
        lines.push_back("            " + buttons[n]);
        lines.push_back("         EndProperty");
    }
    // The images are numbered 1, 2 and 5, so that a number read from the block's name differs from
    // one counted by position. The first two share the picture at 0000.
    for (const char* line :
         {"      EndProperty", "   End", "   Begin MSComctlLib.ImageList ilsA ", "      Left            =   0",
          "      Top             =   3000", "      BeginProperty Images {2C247F25-8591-11D1-B16A-00C0F0283628} ",
          "         NumListImages   =   3", "         BeginProperty ListImage1 {2C247F27-8591-11D1-B16A-00C0F0283628} ",
          "            Picture         =   \"frmA.frx\":0000", "            Key             =   \"open\"", "         EndProperty",
          "         BeginProperty ListImage2 {2C247F27-8591-11D1-B16A-00C0F0283628} ",
          "            Picture         =   \"frmA.frx\":0000", "            Key             =   \"Save\"", "         EndProperty",
          "         BeginProperty ListImage5 {2C247F27-8591-11D1-B16A-00C0F0283628} ",
          "            Picture         =   \"frmA.frx\":0400", "         EndProperty", "      EndProperty", "   End", "End"}) {
        lines.emplace_back(line);
    }
    return lines;
}

// Copies kPixel, so it has to stay below it: globals of one source file are initialized in the
// order of their definitions.
const std::vector<model::CompanionFile> kCompanions = {{"frmA.frx", kPixel, ""}};

TEST(ListImages, AreReadWithTheirNumbersKeysAndPictures) {
    const model::DesignerHeader header = HeaderOf(FormLines({}));
    PreviewProperties properties(kCompanions);
    const std::vector<ListImage> images = ListImagesOf(header.objects[2], properties);
    // An assertion that ends the test, since the lines below index the vector.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].number, 1);
    EXPECT_EQ(images[0].key, "open");
    EXPECT_EQ(images[0].picture.format, model::PictureFormat::Bmp);
    EXPECT_EQ(images[1].key, "Save");
    EXPECT_EQ(images[2].number, 5);
    // An unreadable picture does not drop its image from the list; the image keeps its number and
    // the reason goes to the notes.
    EXPECT_EQ(images[2].picture.format, model::PictureFormat::Missing);
    // The whole list of notes is compared, so the two readable pictures must have left none.
    EXPECT_EQ(properties.TakeNotes(),
              std::vector<std::string>{"ilsA.Images.ListImage5.Picture: frmA.frx at 0400 runs past the end of the file."});
    EXPECT_TRUE(ListImagesOf(header.objects[1], properties).empty()) << "a toolbar holds no images";
}

struct ButtonCase {
    // Becomes part of the test's name through the lambda below, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::string line;  // of the button's block
    int image;         // the number of the image it shows; 0: none
};

class ToolbarButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ToolbarButtons, ShowTheImageTheyName) {
    const model::DesignerHeader header = HeaderOf(FormLines({GetParam().line}));
    PreviewProperties properties(kCompanions);
    // Built from the whole header, because the toolbar only names its list and the images stand in
    // another object.
    const ImageLists lists(header, properties);
    const std::vector<NumberedBlock> blocks = NumberedBlocks(header.objects[1], "Buttons.Button");
    ASSERT_EQ(blocks.size(), 1u);
    // A button without an image gives a null pointer, which the next line turns into the 0 of the
    // case table.
    const ListImage* image = ImageOfBlock(lists.NamedBy(header.objects[1]), blocks[0]);
    EXPECT_EQ(image != nullptr ? image->number : 0, GetParam().image);
}

// Image takes either a number or a quoted key, and keys match in any case: "OPEN" finds "open".
// ImageIndex 3 finds nothing although the list has three images, since the third one's number is
// 5.
INSTANTIATE_TEST_SUITE_P(
    Site, ToolbarButtons,
    ::testing::Values(ButtonCase{"ByImageIndex", "ImageIndex      =   2", 2},
                      ButtonCase{"ByImageNumber", "Image           =   5", 5},
                      ButtonCase{"ByImageKey", "ImageKey        =   \"save\"", 2},
                      ButtonCase{"ByKeyInImage", "Image           =   \"OPEN\"", 1},
                      ButtonCase{"IndexOfNoImage", "ImageIndex      =   3", 0},
                      ButtonCase{"IndexZeroIsNone", "ImageIndex      =   0", 0},
                      ButtonCase{"UnknownKey", "ImageKey        =   \"print\"", 0},
                      ButtonCase{"NoImage", "Caption         =   \"Go\"", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts matches that do not overlap: "aa" is found twice in "aaaa", at 0 and 2. The part must not
// be empty, or the search would never advance.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(ListImages, AreDrawnInTheTrayAndOnTheButtonsThatNameThem) {
    const FormPreview preview =
        MeasureForm(HeaderOf(FormLines({"ImageIndex      =   1", "ImageKey        =   \"nothing\""})), true, kCompanions);
    // The image list is the tray's one entry and the toolbar the one control, whose parts are its
    // two buttons.
    ASSERT_EQ(preview.tray.size(), 1u);
    EXPECT_EQ(preview.tray[0].images.size(), 3u);
    ASSERT_EQ(preview.controls.size(), 1u);
    ASSERT_EQ(preview.controls[0].parts.size(), 2u);
    EXPECT_EQ(preview.controls[0].parts[0].picture.format, model::PictureFormat::Bmp);
    // A key that no image has gives None, unlike the Missing of an image whose picture could not
    // be read.
    EXPECT_EQ(preview.controls[0].parts[1].picture.format, model::PictureFormat::None);
    std::string svg;
    // The callback hands the text back unchanged, so the markup can be searched as it is.
    AppendPreviewSvg(svg, preview, "frmA", [](std::string_view bytes) { return std::string(bytes); });
#ifdef PELLORIN_PICTURES
    // Two in the tray and one on the first button; the third image is a placeholder.
    EXPECT_EQ(Count(svg, "<image class=\"pv-picture-image\""), 3u);
#endif
    // Belongs to the third image in the tray. The second button adds none, as a button that finds
    // no image gets no placeholder.
    EXPECT_EQ(Count(svg, "class=\"pv-nopicture\""), 1u);
}

}  // namespace
}  // namespace pellorin::site
