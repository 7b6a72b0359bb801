// The binary companion of a designer file: references to it, its texts, lists and pictures, and
// companions that are missing, cut short or corrupt.
#include <gtest/gtest.h>

#include "model/Companion.h"
#include "model/ModelTestText.h"
#include "model/ProjectModel.h"
#include "platform/MemoryFileSystem.h"

namespace pellorin::model {
namespace {

using namespace std::string_literals;
using testing::FileOf;

struct ReferenceCase {
    const char* name;
    const char* value;
    const char* file;  // empty: no reference
    std::uint32_t offset;
};

class CompanionReferences : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(CompanionReferences, ReadFromThePropertyValue) {
    const auto reference = CompanionReferenceOf(GetParam().value);
    if (*GetParam().file == '\0') {
        EXPECT_FALSE(reference.has_value());
        return;
    }
    ASSERT_TRUE(reference.has_value());
    EXPECT_EQ(reference->file, GetParam().file);
    EXPECT_EQ(reference->offset, GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(
    Model, CompanionReferences,
    ::testing::Values(ReferenceCase{"Quoted", "\"frmMain.frx\":0000", "frmMain.frx", 0},
                      ReferenceCase{"TextMark", "$\"frmAbout.frx\":05AE", "frmAbout.frx", 0x5AE},
                      ReferenceCase{"Vb3Unquoted", "FRMMAIN.FRX:0010", "FRMMAIN.FRX", 0x10},
                      ReferenceCase{"UserControl", "\"ctlBadge.ctx\":0004", "ctlBadge.ctx", 4},
                      ReferenceCase{"PlainText", "\"Time: 10:30\"", "", 0},
                      ReferenceCase{"NotHex", "\"a.frx\":00G0", "", 0},
                      ReferenceCase{"OtherExtension", "\"a.txt\":0000", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    std::string file;
    std::uint32_t offset;
    std::string text;  // empty with a problem
    const char* problem;
};

class CompanionTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(CompanionTexts, AreReadWithinTheFile) {
    const CompanionValue<std::string> read = CompanionText(GetParam().file, GetParam().offset);
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_EQ(read.value.value_or("(none)"), *GetParam().problem ? "(none)" : GetParam().text);
}

const std::string kLong(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Model, CompanionTexts,
    ::testing::Values(
        TextCase{"OneByteLength", "\x05Hello\x02OK"s, 0, "Hello", ""},
        TextCase{"SecondRecord", "\x05Hello\x02OK"s, 6, "OK", ""},
        TextCase{"FourByteLength", "\x2C\x01\0\0"s + kLong, 0, kLong, ""},
        TextCase{"FourByteLengthOfShortText", "\x04\0\0\0Text"s, 0, "Text", ""},
        TextCase{"EscapedTwoByteLength", "\xFF\x2C\x01"s + kLong, 0, kLong, ""},
        TextCase{"CodePageBytesPassThrough", "\x04\xC4\xE9\xF1\xFC"s, 0, "\xC4\xE9\xF1\xFC", ""},
        TextCase{"Empty", "\0"s, 0, "", ""},
        TextCase{"CutShort", "\x09Hello"s, 0, "", "holds no text there"},
        TextCase{"OffsetPastTheEnd", "\x02OK"s, 40, "", "runs past the end of the file"},
        TextCase{"FourByteLengthBeyondTheFile", "\xFF\xFF\xFF\x7F"s, 0, "", "holds no text there"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ListCase {
    const char* name;
    std::string file;
    std::vector<std::string> items;
    const char* problem;
};

class CompanionLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(CompanionLists, AreACountAndItsItems) {
    const auto read = CompanionList(GetParam().file, 0);
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_EQ(read.value.value_or(std::vector<std::string>{"(none)"}),
              *GetParam().problem ? std::vector<std::string>{"(none)"} : GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Model, CompanionLists,
    ::testing::Values(
        ListCase{"TwoByteLengths", "\x03\0\x03\0Red\x05\0Green\x04\0Blue"s, {"Red", "Green", "Blue"}, ""},
        ListCase{"OneByteLengths", "\x02\0\x03Red\x05Green"s, {"Red", "Green"}, ""},
        ListCase{"EmptyItems", "\x02\0\0\0\x01\0A"s, {"", "A"}, ""},
        ListCase{"NoItems", "\0\0"s, {}, ""},
        ListCase{"CountBeyondTheFile", "\xFF\x7F\x03\0Red"s, {}, "holds no list there"},
        ListCase{"LastItemCut", "\x02\0\x03\0Red\x05\0Gr"s, {}, "holds no list there"},
        ListCase{"NoCount", "\x01"s, {}, "runs past the end of the file"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PictureCase {
    const char* name;
    std::string file;
    PictureFormat format;
    std::string data;
    const char* problem;
};

class CompanionPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(CompanionPictures, AreFoundBehindTheirHeader) {
    const auto read = CompanionPictureAt(GetParam().file, 0);
    EXPECT_EQ(read.problem, GetParam().problem);
    if (*GetParam().problem) return;
    ASSERT_TRUE(read.value.has_value());
    EXPECT_EQ(PictureFormatName(read.value->format), std::string(PictureFormatName(GetParam().format)));
    EXPECT_EQ(std::string(read.value->data), GetParam().data);
}

const std::string kIcon = "\0\0\1\0\1\0 icon"s;
const std::string kBitmap = "BM bitmap"s;
const std::string kDib = "\x28\0\0\0 dib"s;

INSTANTIATE_TEST_SUITE_P(
    Model, CompanionPictures,
    ::testing::Values(
        PictureCase{"IconBehindLtHeader", "\x13\0\0\0lt\0\0\x0B\0\0\0"s + kIcon + "next", PictureFormat::Ico, kIcon, ""},
        PictureCase{"IconBehindLtHeaderAlone", "lt\0\0\x0B\0\0\0"s + kIcon + "next", PictureFormat::Ico, kIcon, ""},
        PictureCase{"BitmapBehindItsSize", "\x09\0\0\0"s + kBitmap + "next", PictureFormat::Bmp, kBitmap, ""},
        PictureCase{"BareGif", "GIF89a..."s, PictureFormat::Gif, "GIF89a...", ""},
        PictureCase{"DeviceIndependentBitmap", "\x08\0\0\0lt\0\0\x08\0\0\0"s + kDib, PictureFormat::Dib, kDib, ""},
        PictureCase{"JpegBehindLtHeader", "\x0B\0\0\0lt\0\0\x03\0\0\0\xFF\xD8\xFF"s, PictureFormat::Jpeg, "\xFF\xD8\xFF", ""},
        PictureCase{"Metafile", "\x04\0\0\0\xD7\xCD\xC6\x9A"s, PictureFormat::Wmf, "\xD7\xCD\xC6\x9A", ""},
        PictureCase{"NoPicture", "\x08\0\0\0lt\0\0\0\0\0\0"s, PictureFormat::None, "", ""},
        PictureCase{"Unknown", "\x04\0\0\0abcd"s, PictureFormat::Unknown, "abcd", ""},
        PictureCase{"CutShort", "\x16\0\0\0lt\0\0\x0E\0\0\0\0\0\1"s, PictureFormat::None, "",
                    "runs past the end of the file"},
        PictureCase{"TooShortForAHeader", "\x16\0"s, PictureFormat::None, "", "runs past the end of the file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Companions, AreFoundBesideTheFormInAnyCaseAndMissingOnesAreProblems) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Form=Forms\\Main.frm"}));
    fs.AddFile("/p/Forms/Main.frm",
               FileOf({"VERSION 5.00", "Begin VB.Form frmMain ", "   Caption         =   $\"Main.frx\":0000",
                       "   Icon            =   \"MAIN.FRX\":0003", "   Begin VB.Label lblA ",
                       "      Caption         =   $\"Gone.frx\":0000", "   End", "   Begin VB.Label lblB ",
                       "      Caption         =   $\"..\\..\\Other.frx\":0000", "   End", "End"}));
    fs.AddFile("/p/Forms/MAIN.frx", "\x02OK"s);
    fs.AddFile("/p/Other.frx", "\x02NO"s);
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    ASSERT_EQ(model.files.size(), 1u);
    const auto& companions = model.files[0].companions;
    ASSERT_EQ(companions.size(), 3u);
    EXPECT_EQ(companions[0].bytes, "\x02OK");
    EXPECT_EQ(FindCompanion(companions, "main.frx"), &companions[0]);
    EXPECT_EQ(companions[1].name, "Gone.frx");
    EXPECT_FALSE(companions[1].problem.empty());
    EXPECT_EQ(companions[2].problem, "not beside its designer file");
    EXPECT_TRUE(companions[2].bytes.empty());
}

TEST(Companions, OverTheLargestSizeAreRefusedAsTheFilesListedAre) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Form=Main.frm"}));
    fs.AddFile("/p/Main.frm", FileOf({"VERSION 5.00", "Begin VB.Form frmMain ", "   Caption = $\"Small.frx\":0000",
                                      "   Icon = \"Big.frx\":0000", "End"}));
    fs.AddFile("/p/Small.frx", "\x02OK"s);
    fs.AddFile("/p/Big.frx", std::string(2000, 'x'));
    ModelOptions options;
    options.reading.mostFileBytes = 1000;
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp", options);
    ASSERT_EQ(model.files.size(), 1u);
    const auto& companions = model.files[0].companions;
    ASSERT_EQ(companions.size(), 2u);
    EXPECT_EQ(companions[0].bytes, "\x02OK");
    EXPECT_EQ(companions[1].problem, "refused: larger than the largest file read (--max-file-size)");
    EXPECT_TRUE(companions[1].bytes.empty());
}

}  // namespace
}  // namespace pellorin::model
