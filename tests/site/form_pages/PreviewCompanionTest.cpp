// What a preview draws from a form's binary companion: texts, list items and pictures, and the
// placeholders and notes of a companion that is missing, cut short or corrupt.
#include <gtest/gtest.h>

#include "model/DesignerHeader.h"
#include "site/form_pages/FormPreview.h"
#include "site/form_pages/PreviewSvg.h"
#include "support/DesignerLines.h"

namespace pellorin::site {
namespace {

using namespace std::string_literals;

using test::HeaderOf;

const std::string kPixel = test::RedPixelBitmap();

std::string Picture(const std::string& image) {
    const auto size = [](std::size_t n) {
        return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8 & 0xFF), '\0', '\0'};
    };
    return size(image.size() + 8) + "lt\0\0"s + size(image.size()) + image;
}

// A form whose label, list and image keep their values in frmA.frx at these offsets.
model::DesignerHeader FormWith(const std::string& caption, const std::string& list, const std::string& picture) {
    return HeaderOf({"VERSION 5.00", "Begin VB.Form frmA ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
                     "   Begin VB.Label lblA ", "      Caption         =   $\"frmA.frx\":" + caption,
                     "      Height          =   300", "      Left            =   0", "      Top             =   0",
                     "      Width           =   1500", "   End", "   Begin VB.ListBox lstA ",
                     "      Height          =   900", "      Left            =   0", "      List            =   \"frmA.frx\":" + list,
                     "      Top             =   600", "      Width           =   1500", "   End", "   Begin VB.Image imgA ",
                     "      Height          =   300", "      Left            =   1500", "      Picture         =   \"frmA.frx\":" + picture,
                     "      Top             =   0", "      Width           =   300", "   End", "End"});
}

const std::string kCompanion = "\x05Hello"s + "\x02\0\x03\0Red\x04\0Blue"s + Picture(kPixel);

struct Drawn {
    FormPreview preview;
    std::string svg;
    std::vector<std::string> notes;  // the preview's and the drawing's
};

Drawn Draw(const model::DesignerHeader& header, const std::vector<model::CompanionFile>& companions) {
    Drawn drawn{MeasureForm(header, true, companions), {}, {}};
    drawn.notes = drawn.preview.notes;
    for (std::string& note : AppendPreviewSvg(drawn.svg, drawn.preview, "frmA", [](std::string_view b) { return std::string(b); })) {
        drawn.notes.push_back(std::move(note));
    }
    return drawn;
}

TEST(PreviewCompanion, TextsListsAndPicturesComeFromTheCompanion) {
    const Drawn drawn = Draw(FormWith("0000", "0006", "0013"), {{"FRMA.FRX", kCompanion, ""}});
    ASSERT_EQ(drawn.preview.controls.size(), 3u);
    EXPECT_EQ(drawn.preview.controls[0].caption, "Hello");
    EXPECT_EQ(drawn.preview.controls[1].items, (std::vector<std::string>{"Red", "Blue"}));
    EXPECT_EQ(drawn.preview.controls[2].picture.format, model::PictureFormat::Bmp);
    EXPECT_EQ(drawn.svg.find(".frx"), std::string::npos) << "no reference is left as text";
    EXPECT_NE(drawn.svg.find(">Blue</text>"), std::string::npos);
#ifdef PELLORIN_PICTURES
    EXPECT_NE(drawn.svg.find("<image class=\"pv-picture-image\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" href=\"data:image/png;base64,"),
              std::string::npos);
    EXPECT_EQ(drawn.notes, std::vector<std::string>{});
#else
    EXPECT_EQ(drawn.notes, std::vector<std::string>{"imgA: its picture is not drawn: pictures are left out: this program was "
                                                    "built without gdk-pixbuf."});
#endif
}

struct BrokenCase {
    const char* name;
    std::vector<model::CompanionFile> companions;
    std::vector<std::string> notes;
};

class BrokenCompanions : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCompanions, GivePlaceholdersAndNotes) {
    const Drawn drawn = Draw(FormWith("0000", "0006", "0013"), GetParam().companions);
    ASSERT_EQ(drawn.preview.controls.size(), 3u);
    EXPECT_EQ(drawn.preview.controls[0].caption, GetParam().companions[0].bytes.empty() ? "..." : "Hello");
    EXPECT_NE(drawn.svg.find("class=\"pv-nopicture\""), std::string::npos);
    EXPECT_EQ(drawn.svg.find(".frx"), std::string::npos);
    EXPECT_EQ(drawn.notes, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(
    Site, BrokenCompanions,
    ::testing::Values(
        BrokenCase{"Missing", {{"frmA.frx", "", "file not found"}},
                   {"frmA.frx could not be read (file not found): what it holds is drawn as a placeholder."}},
        BrokenCase{"CutShort", {{"frmA.frx", kCompanion.substr(0, 30), ""}},
                   {"imgA.Picture: frmA.frx at 0013 runs past the end of the file."}},
        BrokenCase{"CorruptPicture", {{"frmA.frx", "\x05Hello"s + "\x02\0\x03\0Red\x04\0Blue"s + Picture("BM garbage"), ""}},
#ifdef PELLORIN_PICTURES
                   {"imgA: its picture is not drawn: the BMP picture's header is cut short or claims a size no screen shows."}
#else
                   {"imgA: its picture is not drawn: pictures are left out: this program was built without gdk-pixbuf."}
#endif
        },
        BrokenCase{"Metafile", {{"frmA.frx", "\x05Hello"s + "\x02\0\x03\0Red\x04\0Blue"s + Picture("\xD7\xCD\xC6\x9A...."), ""}},
                   {"imgA: its picture is not drawn: the WMF picture is cut short or claims a size no screen shows."}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::site
