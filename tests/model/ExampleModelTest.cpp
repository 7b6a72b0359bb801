// The model of both example projects, read from the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "model/ModelProbe.h"
#include "model/Names.h"
#include "model/ProjectModel.h"
#include "platform/PathText.h"
#include "platform/PosixFileSystem.h"

namespace pellorin::model {
namespace {

namespace fs = std::filesystem;

const ProjectModel& Example(const std::string& project) {
    static std::map<std::string, ProjectModel> models;
    auto found = models.find(project);
    if (found == models.end()) {
        PosixFileSystem disk;
        found = models.emplace(project, BuildProjectModel(disk, std::string(PELLORIN_SOURCE_DIR) + "/examples/" + project))
                    .first;
    }
    return found->second;
}

// Whether `path` names a regular file, each component matched without regard to letter case.
bool ExistsIgnoringCase(const std::string& path) {
    fs::path at = "/";
    for (const fs::path& part : fs::path(path).relative_path()) {
        if (fs::exists(at / part)) {
            at /= part;
            continue;
        }
        if (!fs::is_directory(at)) return false;
        bool matched = false;
        for (const auto& entry : fs::directory_iterator(at)) {
            if (EqualsIgnoringAsciiCase(entry.path().filename().string(), part.string())) {
                at = entry.path();
                matched = true;
                break;
            }
        }
        if (!matched) return false;
    }
    return fs::is_regular_file(at);
}

class ExampleModel : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleModel, EveryEntryOnDiskIsAFile) {
    const ProjectModel& model = Example(GetParam());
    const std::string directory(ParentOf(model.projectPath));
    std::set<std::string> onDisk;
    for (const ProjectEntry& entry : model.project.entries) {
        if (ExistsIgnoringCase(AbsolutePath(entry.path, directory))) onDisk.insert(entry.path);
    }
    std::set<std::string> files;
    for (const SourceFile& file : model.files) files.insert(file.entry.path);
    EXPECT_EQ(files, onDisk);
    EXPECT_EQ(files.size(), model.project.entries.size());
    EXPECT_TRUE(model.problems.empty());
}

TEST_P(ExampleModel, EveryReferenceStandsOnANameInCode) {
    const ProjectModel& model = Example(GetParam());
    std::size_t references = 0;
    for (const SourceFile& file : model.files) {
        for (const Reference& reference : file.references) {
            ++references;
            const Symbol& symbol = model.symbols[reference.symbol];
            const std::string_view line = file.source.Line(reference.line);
            const std::string_view spelled = line.substr(reference.column - 1, reference.length);
            EXPECT_TRUE(EqualsIgnoringAsciiCase(spelled, symbol.name)) << file.entry.path << ":" << reference.line;
            EXPECT_EQ(file.source.KindOf(reference.line), LineKind::Code) << file.entry.path << ":" << reference.line;
            bool onName = false;
            for (const Token& token : file.source.TokensOf(reference.line)) {
                const bool holds = token.begin < reference.column && reference.column <= token.begin + token.length;
                if (holds) onName = token.kind == TokenKind::Identifier || token.kind == TokenKind::Keyword;
            }
            EXPECT_TRUE(onName) << file.entry.path << ":" << reference.line << ":" << reference.column;
        }
    }
    EXPECT_GT(references, 200u);
}

INSTANTIATE_TEST_SUITE_P(Projects, ExampleModel, ::testing::Values("vb3/STOCK.MAK", "vb4/Orders.vbp", "vb6/Shop.vbp"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 3);
                         });

TEST(ExampleModel, Vb4ShowsEveryKindOfFile) {
    std::set<std::string> kinds;
    for (const SourceFile& file : Example("vb4/Orders.vbp").files) kinds.insert(EntryKindName(file.entry.kind));
    EXPECT_EQ(kinds, (std::set<std::string>{"class", "form", "module", "usercontrol"}));
}

struct KnownUse {
    const char* name;
    const char* project;
    const char* file;
    const char* line;
    const char* word;
    const char* target;
};

class ExampleUses : public ::testing::TestWithParam<KnownUse> {};

TEST_P(ExampleUses, LinkWhereTheyShould) {
    const KnownUse& c = GetParam();
    EXPECT_EQ(testing::LinkAt(Example(c.project), c.file, c.line, c.word), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Known, ExampleUses,
    ::testing::Values(
        KnownUse{"CallOfAModuleSub", "vb4/Orders.vbp", "frmMain", "Call OpenOrdersDb", "OpenOrdersDb",
                 "OrderGlobals.OpenOrdersDb"},
        KnownUse{"CallWithoutParentheses", "vb4/Orders.vbp", "frmMain", "ExportHtml sFile", "ExportHtml",
                 "OrderGlobals.ExportHtml"},
        KnownUse{"SameFileInAnyCase", "vb4/Orders.vbp", "frmMain", "    refreshlist", "refreshlist",
                 "frmMain.RefreshList"},
        KnownUse{"FormShown", "vb4/Orders.vbp", "frmMain", "frmAbout.Show 1", "frmAbout", "frmAbout"},
        KnownUse{"ModuleQualified", "vb4/Orders.vbp", "ctlOrderTotal", "PRICING.AddVat", "AddVat", "PRICING.AddVat"},
        KnownUse{"NewClass", "vb4/Orders.vbp", "ctlOrderTotal", "New clsOrderWatch", "clsOrderWatch", "clsOrderWatch"},
        KnownUse{"EnumMember", "vb4/Orders.vbp", "ctlOrderTotal", "TotalKind.tkGross", "tkGross",
                 "ctlOrderTotal.tkGross"},
        KnownUse{"WithEventsVariable", "vb4/Orders.vbp", "ctlOrderTotal", "Set mWatch = Watch", "mWatch",
                 "ctlOrderTotal.mWatch"},
        KnownUse{"ParameterShadows", "vb4/Orders.vbp", "ctlOrderTotal", "Set mWatch = Watch", "Watch",
                 "ctlOrderTotal.Follow.Watch"},
        KnownUse{"Vb3FormShown", "vb3/STOCK.MAK", "frmStock", "frmItemEdit.Show 1", "frmItemEdit", "frmItemEdit"},
        KnownUse{"Vb3UnnamedModule", "vb3/STOCK.MAK", "frmStock", "    Call LoadItems", "LoadItems", "dbutil.LoadItems"},
        KnownUse{"Vb3GoSubLabel", "vb3/STOCK.MAK", "frmStock", "GoSub FillRow", "FillRow", "frmStock.RefreshGrid.FillRow"},
        KnownUse{"MemberThroughATypedLocal", "vb6/Shop.vbp", "frmShop", "oItem.Price = CCur", "Price", "clsItem.Price"},
        KnownUse{"PropertyOfAUserControlOnAForm", "vb6/Shop.vbp", "frmShop", "ctlSum.Sum = mBasket", "Sum",
                 "ctlTotal.Sum"},
        KnownUse{"ChainThroughAPropertyResult", "vb6/Shop.vbp", "frmShop", "Trace mBasket.Line", "Name", "clsItem.Name"},
        KnownUse{"InterfaceMemberThroughItsType", "vb6/Shop.vbp", "frmShop", "Trace CStr(oPriced.Total)", "Total", "IPriced.Total"},
        KnownUse{"WithMemberOfAParameter", "vb6/Shop.vbp", "ShopTypes", "LineTotal = .Qty", "Price", "clsItem.Price"},
        KnownUse{"DefIntLocal", "vb6/Shop.vbp", "ShopTypes", "For i = 1 To gLineCount", "gLineCount",
                 "ShopTypes.FillLines.gLineCount"},
        KnownUse{"Vb3InComment", "vb3/STOCK.MAK", "frmStock", "' Main stock window", "LoadItems", "-"}),
    [](const ::testing::TestParamInfo<KnownUse>& info) { return std::string(info.param.name); });

struct KnownHandler {
    const char* name;
    const char* file;
    const char* procedure;
    const char* handles;
};

class ExampleHandlers : public ::testing::TestWithParam<KnownHandler> {};

TEST_P(ExampleHandlers, AreBound) {
    EXPECT_EQ(testing::HandledBy(Example("vb4/Orders.vbp"), GetParam().file, GetParam().procedure),
              GetParam().handles);
}

INSTANTIATE_TEST_SUITE_P(
    Known, ExampleHandlers,
    ::testing::Values(KnownHandler{"ControlArray", "ctlOrderTotal", "lblPart_Click", "ctlOrderTotal.lblPart"},
                      KnownHandler{"WithEvents", "ctlOrderTotal", "mWatch_Changed", "ctlOrderTotal.mWatch"},
                      KnownHandler{"UserControl", "ctlOrderTotal", "UserControl_Resize", "ctlOrderTotal"},
                      KnownHandler{"Menu", "frmMain", "mnuFileExit_Click", "frmMain.mnuFileExit"}),
    [](const ::testing::TestParamInfo<KnownHandler>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::model
