// The font a preview draws each caption in: the header's font blocks and VB3's font properties,
// what a control takes from its container, and the CSS of each.
#include <gtest/gtest.h>

#include "model/DesignerHeader.h"
#include "site/form_pages/FormPreview.h"

namespace pellorin::site {
namespace {

struct FontCase {
    const char* name;
    std::vector<std::string> header;  // a form holding one label, lblA, perhaps inside fraA
    const char* css;                  // of lblA
};

class PreviewFonts : public ::testing::TestWithParam<FontCase> {};

TEST_P(PreviewFonts, MapTheHeaderToCss) {
    model::SourceText text;
    for (const std::string& line : GetParam().header) text.AddLine(line);
    const FormPreview preview = MeasureForm(model::ReadDesignerHeader(text), true);
    ASSERT_FALSE(preview.controls.empty());
    const DrawnControl& label = preview.controls.back();
    ASSERT_EQ(label.name, "lblA");
    EXPECT_EQ(FontCss(label.font, label.font.family), GetParam().css);
}


std::vector<std::string> Vb6Form(std::vector<std::string> formLines, std::vector<std::string> labelLines) {
    std::vector<std::string> header = {"VERSION 5.00", "Begin VB.Form frmA "};
    header.insert(header.end(), formLines.begin(), formLines.end());
    header.push_back("   Begin VB.Label lblA ");
    header.insert(header.end(), labelLines.begin(), labelLines.end());
    header.insert(header.end(), {"      Height = 300", "      Width = 1500", "   End", "End"});
    return header;
}

const std::vector<std::string> kTimesBlock = {
    "      BeginProperty Font ", "         Name            =   \"Times New Roman\"", "         Size            =   12",
    "         Charset         =   0", "         Weight          =   700", "         Underline       =   -1  'True",
    "         Italic          =   -1  'True", "         Strikethrough   =   0   'False", "      EndProperty"};

INSTANTIATE_TEST_SUITE_P(
    Site, PreviewFonts,
    ::testing::Values(
        FontCase{"Vb6Default", Vb6Form({}, {}),
                 "font-family:'MS Sans Serif', Tahoma, 'DejaVu Sans', sans-serif;font-size:11px;font-weight:400"},
        FontCase{"FontBlock", Vb6Form({}, kTimesBlock),
                 "font-family:'Times New Roman', 'Times New Roman', 'DejaVu Serif', serif;font-size:16px;"
                 "font-weight:700;font-style:italic;text-decoration:underline"},
        FontCase{"TakenFromTheForm", Vb6Form(kTimesBlock, {}),
                 "font-family:'Times New Roman', 'Times New Roman', 'DejaVu Serif', serif;font-size:16px;"
                 "font-weight:700;font-style:italic;text-decoration:underline"},
        FontCase{"OwnSizeOverTheForms", Vb6Form(kTimesBlock, {"      BeginProperty Font ", "         Size = 9.75",
                                                              "         Weight = 400", "      EndProperty"}),
                 "font-family:'Times New Roman', 'Times New Roman', 'DejaVu Serif', serif;font-size:13px;"
                 "font-weight:400;font-style:italic;text-decoration:underline"},
        FontCase{"Vb3IsBoldUnlessSaidOtherwise",
                 {"VERSION 2.00", "Begin Form frmA ", "   Begin Label lblA ", "      Height = 300", "      Width = 1500",
                  "   End", "End"},
                 "font-family:'MS Sans Serif', Tahoma, 'DejaVu Sans', sans-serif;font-size:11px;font-weight:700"},
        FontCase{"Vb3FontProperties",
                 {"VERSION 2.00", "Begin Form frmA ", "   Begin Frame fraA ", "      FontName = \"Courier New\"",
                  "      FontSize = 9.75", "      Height = 900", "      Width = 1500", "      Begin Label lblA ",
                  "         FontBold = 0   'False", "         FontStrikethru = -1  'True", "         FontUnderline = -1  'True",
                  "         Height = 300", "         Width = 1500", "      End", "   End", "End"},
                 "font-family:'Courier New', 'Courier New', 'DejaVu Sans Mono', monospace;font-size:13px;"
                 "font-weight:400;text-decoration:underline line-through"},
        FontCase{"QuotesCannotLeaveTheStyle", Vb6Form({}, {"      BeginProperty Font ", "         Name = \"A'\"\";x\"",
                                                           "      EndProperty"}),
                 "font-family:'Ax', Tahoma, 'DejaVu Sans', sans-serif;font-size:11px;font-weight:400"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::site
