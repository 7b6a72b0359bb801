// Whole projects read through the file system: entries of every kind, unreadable files, code
// pages, names, and the same model from any number of workers.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "model/GroupModel.h"
#include "model/ModelProbe.h"
#include "model/ModelTestText.h"
#include "model/ProjectModel.h"
#include "platform/MemoryFileSystem.h"

namespace pellorin::model {
namespace {

using testing::FileOf;
using testing::LinkAt;

std::vector<std::string> Problems(const ProjectModel& model) {
    std::vector<std::string> out;
    for (const Problem& problem : model.problems) out.push_back(problem.file + ": " + problem.reason);
    return out;
}

TEST(ProjectModel, EveryEntryKindIsAFile) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Form=Forms\\Main.frm", "Module=Helpers; util.bas", "Class=clsA; a.cls",
                                   "UserControl=ctl.ctl", "PropertyPage=page.pag", "UserDocument=doc.dob",
                                   "Designer=data.dsr"}));
    fs.AddFile("/p/Forms/Main.frm", FileOf({"VERSION 5.00", "Begin VB.Form frmMain ", "End"}));
    fs.AddFile("/p/UTIL.BAS", FileOf({"Public Sub Go()", "End Sub"}));
    fs.AddFile("/p/a.cls", FileOf({"VERSION 1.0 CLASS", "BEGIN", "END", "Attribute VB_Name = \"clsA\""}));
    fs.AddFile("/p/ctl.ctl", FileOf({"VERSION 5.00", "Begin VB.UserControl ctlX ", "End"}));
    fs.AddFile("/p/page.pag", FileOf({"VERSION 5.00", "Begin VB.PropertyPage ppgX ", "End"}));
    fs.AddFile("/p/doc.dob", FileOf({"VERSION 5.00", "Begin VB.UserDocument docX ", "End"}));
    fs.AddFile("/p/data.dsr", FileOf({"VERSION 5.00", "Begin {C0E45035-5775-11D0-B388-00A0C9055D8E} deX ", "End"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    EXPECT_TRUE(model.problems.empty());
    std::vector<std::string> files;
    for (const SourceFile& file : model.files) {
        files.push_back(std::string(EntryKindName(file.entry.kind)) + " " + file.vbName + " " +
                        SymbolKindName(model.symbols[file.symbol].kind));
    }
    EXPECT_EQ(files, (std::vector<std::string>{"form frmMain form", "module Helpers module", "class clsA class",
                                               "usercontrol ctlX usercontrol", "propertypage ppgX file",
                                               "userdocument docX file", "designer deX file"}));
}

TEST(ProjectModel, UnreadableFilesAreReportedAndTheRestIsRead) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Form=gone.frm", "Form=folder", "Form=binary.frm", "Module=M; m.bas",
                                   "Module=Again; M.BAS", "Form=C:\\Author\\far.frm", "Form=failing.frm", "Form=ok.frm"}));
    fs.AddDirectory("/p/folder");
    fs.AddFile("/p/binary.frm", std::string("\xFC\x02\x00\x01", 4));
    fs.AddFile("/p/m.bas", FileOf({"Attribute VB_Name = \"M\""}));
    fs.AddFile("/p/failing.frm", FileOf({"VERSION 5.00"}));
    fs.Fail(FileOperation::ReadLine, "/p/failing.frm");
    fs.AddFile("/p/ok.frm", FileOf({"VERSION 5.00", "Begin VB.Form frmOK ", "End"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    EXPECT_EQ(Problems(model), (std::vector<std::string>{
                                   "gone.frm: not found", "folder: not a regular file",
                                   "binary.frm: saved in binary format, not as text", "M.BAS: listed twice",
                                   "C:\\Author\\far.frm: not found", "failing.frm: Device I/O error"}));
    ASSERT_EQ(model.files.size(), 2u);
    EXPECT_EQ(model.files[0].vbName, "M");
    EXPECT_EQ(model.files[1].vbName, "frmOK");
    EXPECT_EQ(model.files[1].id, 1u);
}

TEST(ProjectModel, AMissingProjectFileIsAProblem) {
    MemoryFileSystem fs;
    const ProjectModel model = BuildProjectModel(fs, "/p/none.vbp");
    EXPECT_EQ(Problems(model), (std::vector<std::string>{"/p/none.vbp: Path not found"}));
    EXPECT_TRUE(model.files.empty());
    EXPECT_FALSE(model.projectFileRead);
}

// "订单" (order) in GBK, and the same name as a UTF-8 disk holds it.
const std::string kGbkName = "\xB6\xA9\xB5\xA5";
const std::string kUtf8Name = "订单";

TEST(ProjectModel, AnEntryNotFoundIsTriedAgainDecoded) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Form=" + kGbkName + ".frm", "Form=" + kGbkName + "2.frm"}));
    fs.AddFile("/p/" + kUtf8Name + ".frm", FileOf({"VERSION 5.00", "Begin VB.Form frmOrder ", "End"}));
    ModelOptions options;
    options.codePage = "gbk";
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp", options);
    ASSERT_EQ(model.files.size(), 1u);
    EXPECT_EQ(model.files[0].diskPath, "/p/" + kUtf8Name + ".frm");
    EXPECT_EQ(model.files[0].entry.path, kGbkName + ".frm");
    EXPECT_EQ(Problems(model), (std::vector<std::string>{kGbkName + "2.frm: not found"}));
}

TEST(ProjectModel, DoubleByteNamesAreLexedAndDecoded) {
    // "表示" (show) in Shift-JIS: its first trail byte is a backslash.
    const std::string show = "\x95\x5C\x8E\xA6";
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Module=M; m.bas"}));
    fs.AddFile("/p/m.bas", FileOf({"Attribute VB_Name = \"M\"", "Sub " + show + "()", "End Sub", "Sub Main()",
                                   "    " + show + " ' " + show, "End Sub"}));
    ModelOptions options;
    options.codePage = "shift_jis";
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp", options);
    EXPECT_EQ(model.codePage, "cp932");
    EXPECT_EQ(LinkAt(model, "M", "    " + show, show), "M." + show);
    EXPECT_EQ(model.files[0].Utf8(5), "    表示 ' 表示");
    EXPECT_EQ(model.DefinitionText(testing::SymbolNamed(model, "M", show)), "Sub 表示()");
}

TEST(ProjectModel, EachFileIsDecodedFromUtf8OrTheProjectCodePage) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Module=A; a.bas", "Module=B; b.bas", "Module=C; c.bas"}));
    fs.AddFile("/p/a.bas", FileOf({"' Caf\xC3\xA9"}));
    fs.AddFile("/p/b.bas", FileOf({"' Caf\xE9 M\xFCller, Gr\xF6\xDF" "e f\xFCr Bestellungen"}));
    fs.AddFile("/p/c.bas", FileOf({"' plain"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    EXPECT_EQ(model.files[0].encoding, "utf-8");
    EXPECT_EQ(model.files[0].Utf8(1, 3), "Café");
    EXPECT_EQ(model.files[1].encoding, model.codePage);
    EXPECT_EQ(model.files[1].Utf8(1, 3, 7), "Caf\xC3\xA9");
    EXPECT_EQ(model.files[2].encoding, model.codePage);
}

TEST(ProjectModel, WithoutHighBytesTheCodePageFallsBack) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Module=A; a.bas"}));
    fs.AddFile("/p/a.bas", FileOf({"' plain"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    EXPECT_EQ(model.codePage, "windows-1252");
    EXPECT_FALSE(model.codePageDetected);
}

TEST(ProjectModel, AnUnknownCodePageIsReportedAndDetectionTakesOver) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Module=A; a.bas"}));
    fs.AddFile("/p/a.bas", FileOf({"' plain"}));
    ModelOptions options;
    options.codePage = "klingon";
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp", options);
    EXPECT_EQ(Problems(model), (std::vector<std::string>{"/p/P.vbp: unknown code page klingon"}));
    EXPECT_EQ(model.codePage, "windows-1252");
}

TEST(ProjectModel, Vb3ModulesHaveNoNameAndShareGlobals) {
    MemoryFileSystem fs;
    fs.AddFile("/p/STOCK.MAK", FileOf({"STOCK.FRM", "GLOBALS.BAS", "ProjWinSize=1,2,3,4"}));
    fs.AddFile("/p/STOCK.FRM", FileOf({"VERSION 2.00", "Begin Form frmStock ", "End", "Sub Form_Load ()",
                                       "    gCount = gCount + 1", "    GLOBALS.gCount = 0", "End Sub"}));
    fs.AddFile("/p/GLOBALS.BAS", FileOf({"Global gCount As Integer"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/STOCK.MAK");
    ASSERT_EQ(model.files.size(), 2u);
    EXPECT_EQ(model.files[1].vbName, "GLOBALS");
    EXPECT_FALSE(model.files[1].nameable);
    EXPECT_EQ(LinkAt(model, "frmStock", "gCount = gCount", "gCount", 1), "GLOBALS.gCount");
    EXPECT_EQ(LinkAt(model, "frmStock", "GLOBALS.gCount", "GLOBALS"), "-");
    EXPECT_EQ(model.StartupSymbol(), model.files[0].symbol);
    EXPECT_EQ(model.Name(), "STOCK");
}

TEST(ProjectModel, WithoutAStartupSettingTheFirstFormStarts) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Module=M; m.bas", "Form=a.frm", "Form=b.frm"}));
    fs.AddFile("/p/None.vbp", FileOf({"Form=a.frm", "Startup=\"(None)\""}));
    fs.AddFile("/p/m.bas", FileOf({"Attribute VB_Name = \"M\""}));
    fs.AddFile("/p/a.frm", FileOf({"VERSION 4.00", "Begin VB.Form frmA ", "End"}));
    fs.AddFile("/p/b.frm", FileOf({"VERSION 4.00", "Begin VB.Form frmB ", "End"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    EXPECT_EQ(model.StartupSymbol(), model.files[1].symbol);
    EXPECT_EQ(BuildProjectModel(fs, "/p/None.vbp").StartupSymbol(), kNoSymbol);
}

struct Vb3StartCase {
    const char* name;
    std::vector<std::string> files;  // as the .MAK lists them
    std::string starts;              // the name of the startup symbol
};

class Vb3Startup : public ::testing::TestWithParam<Vb3StartCase> {};

// VB3 keeps no start-up setting: it lists what starts first, a module when Sub Main does.
TEST_P(Vb3Startup, IsWhatTheProjectListsFirst) {
    MemoryFileSystem fs;
    std::string mak;
    for (const std::string& file : GetParam().files) mak += file + "\r\n";
    fs.AddFile("/p/P.MAK", mak + FileOf({"ProjWinSize=1,2,3,4", "IconForm=\"frmB\""}));
    fs.AddFile("/p/MAIN.BAS", FileOf({"Sub Main ()", "    frmB.Show", "End Sub"}));
    fs.AddFile("/p/GLOBALS.BAS", FileOf({"Global gCount As Integer"}));
    fs.AddFile("/p/A.FRM", FileOf({"VERSION 2.00", "Begin Form frmA ", "End"}));
    fs.AddFile("/p/B.FRM", FileOf({"VERSION 2.00", "Begin Form frmB ", "End"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.MAK");
    ASSERT_NE(model.StartupSymbol(), kNoSymbol);
    EXPECT_EQ(model.symbols[model.StartupSymbol()].name, GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, Vb3Startup,
    ::testing::Values(Vb3StartCase{"SubMainListedFirst", {"MAIN.BAS", "A.FRM", "B.FRM"}, "Main"},
                      Vb3StartCase{"SubMainAfterAModuleListedFirst", {"GLOBALS.BAS", "A.FRM", "MAIN.BAS"}, "Main"},
                      Vb3StartCase{"AModuleFirstButNoSubMain", {"GLOBALS.BAS", "B.FRM", "A.FRM"}, "frmB"},
                      Vb3StartCase{"AFormFirstThoughASubMainIsThere", {"A.FRM", "MAIN.BAS", "B.FRM"}, "frmA"}),
    [](const ::testing::TestParamInfo<Vb3StartCase>& info) { return std::string(info.param.name); });

TEST(ProjectModel, PropertyProceduresShareOneSymbol) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Class=C; c.cls"}));
    fs.AddFile("/p/c.cls", FileOf({"Attribute VB_Name = \"C\"", "Private m As Long",
                                   "Public Property Get Value() As Long", "    Value = m", "End Property",
                                   "Public Property Let Value(ByVal _", "        v As Long)", "    m = v",
                                   "End Property"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    const SymbolId value = testing::SymbolNamed(model, "C", "Value");
    ASSERT_NE(value, kNoSymbol);
    EXPECT_EQ(model.symbols[value].accessors, kGet | kLet);
    const SourceFile& file = model.files[0];
    ASSERT_EQ(file.procedures.size(), 2u);
    EXPECT_EQ(file.procedures[1].symbol, value);
    EXPECT_EQ(file.procedures[1].accessor, kLet);
    EXPECT_EQ(file.procedures[1].firstLine, 6u);
    EXPECT_EQ(file.procedures[1].lastLine, 9u);
    EXPECT_EQ(LinkAt(model, "C", "    m = v", "v"), "C.Value.v");
    EXPECT_EQ(LinkAt(model, "C", "    m = v", "m"), "C.m");
}

TEST(ProjectModel, ImplementsBindsTheInterfaceMembers) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Class=IShape; IShape.cls", "Class=Circle; Circle.cls"}));
    fs.AddFile("/p/IShape.cls", FileOf({"Attribute VB_Name = \"IShape\"", "Public Sub Draw()", "End Sub"}));
    fs.AddFile("/p/Circle.cls", FileOf({"Attribute VB_Name = \"Circle\"", "Implements IShape",
                                        "Private Sub IShape_Draw()", "End Sub"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    const SymbolId draw = testing::SymbolNamed(model, "Circle", "IShape_Draw");
    ASSERT_NE(draw, kNoSymbol);
    EXPECT_EQ(testing::Describe(model, model.symbols[draw].implements), "IShape.Draw");
    EXPECT_EQ(model.files[1].implements, std::vector<SymbolId>{model.files[0].symbol});
    EXPECT_EQ(LinkAt(model, "Circle", "Implements IShape", "IShape"), "IShape");
}

TEST(ProjectModel, StringLiteralsAndLineKindsAreKept) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Form=f.frm"}));
    fs.AddFile("/p/f.frm", FileOf({"VERSION 5.00", "Begin VB.Form f ", "   Caption = \"Not code\"", "End", "",
                                   "' note", "    CallByName Me, \"Refresh\", VbMethod: MsgBox \"It's \"\"done\"\"\""}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    const SourceFile& file = model.files[0];
    ASSERT_EQ(file.strings.size(), 2u);
    EXPECT_EQ(file.strings[0].text, "Refresh");
    EXPECT_EQ(file.strings[0].line, 7u);
    EXPECT_EQ(file.strings[0].column, 20u);
    EXPECT_EQ(file.strings[1].text, "It's \"done\"");
    EXPECT_EQ(file.source.KindOf(3), LineKind::Designer);
    EXPECT_EQ(file.source.KindOf(5), LineKind::Blank);
    EXPECT_EQ(file.source.KindOf(6), LineKind::Comment);
    EXPECT_EQ(file.source.KindOf(7), LineKind::Code);
}

TEST(GroupModel, ReadsEveryMemberProject) {
    MemoryFileSystem fs;
    fs.AddFile("/g/All.vbg", FileOf({"VBGROUP 5.0", "StartupProject=Exe\\Exe.vbp", "Project=Dll\\Dll.vbp",
                                     "Project=Gone\\Gone.vbp"}));
    fs.AddFile("/g/Exe/Exe.vbp", FileOf({"Name=\"Exe\"", "Module=M; m.bas", "Reference=*\\A..\\Dll\\Dll.vbp"}));
    fs.AddFile("/g/Exe/m.bas", FileOf({"Attribute VB_Name = \"M\""}));
    fs.AddFile("/g/Dll/Dll.vbp", FileOf({"Name=\"Dll\"", "Type=OleDll", "Class=C; c.cls"}));
    fs.AddFile("/g/Dll/c.cls", FileOf({"Attribute VB_Name = \"C\""}));
    ASSERT_TRUE(IsGroupPath("/g/All.vbg"));
    const GroupModel group = BuildGroupModel(fs, "/g/All.vbg");
    ASSERT_EQ(group.projects.size(), 2u);
    EXPECT_EQ(group.projects[0].Name(), "Exe");
    EXPECT_EQ(group.projects[1].Name(), "Dll");
    EXPECT_EQ(group.group.startup, 0u);
    EXPECT_TRUE(group.projects[0].project.references[0].isProject);
    ASSERT_EQ(group.problems.size(), 1u);
    EXPECT_EQ(group.problems[0].file, "Gone\\Gone.vbp");
}

// Every symbol and use as text, to compare two models.
std::string Listing(const ProjectModel& model) {
    std::string out;
    for (SymbolId id = 0; id < model.symbols.size(); ++id) {
        const Symbol& s = model.symbols[id];
        out += testing::Describe(model, id) + " " + SymbolKindName(s.kind) + " " + std::to_string(s.line) + ":" +
               std::to_string(s.column) + " " + std::to_string(s.scope) + " " + std::to_string(s.handles) + "\n";
    }
    for (const SourceFile& file : model.files) {
        for (const Reference& r : file.references) {
            out += std::to_string(r.file) + ":" + std::to_string(r.line) + ":" + std::to_string(r.column) + " " +
                   std::to_string(r.symbol) + " " + std::to_string(r.enclosing) + " " + UseKindName(r.use) + "\n";
        }
    }
    return out;
}

void Backwards(std::size_t count, const std::function<void(std::size_t)>& body) {
    for (std::size_t n = count; n-- > 0;) body(n);
}

void OnFourThreads(std::size_t count, const std::function<void(std::size_t)>& body) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (std::size_t n; (n = next++) < count;) body(n);
        });
    }
    for (std::thread& worker : workers) worker.join();
}

TEST(ProjectModel, AnyWorkerOrderGivesTheSameModel) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Form=f.frm", "Module=A; a.bas", "Module=B; b.bas", "Class=C; c.cls"}));
    fs.AddFile("/p/f.frm", FileOf({"VERSION 5.00", "Begin VB.Form f ", "   Begin VB.TextBox t ", "   End", "End",
                                   "Private WithEvents o As C", "Private Sub o_Done()", "    t.Text = A.Go(B.Two)",
                                   "End Sub"}));
    fs.AddFile("/p/a.bas", FileOf({"Attribute VB_Name = \"A\"", "Public Function Go(x)", "    Go = f.t.Text & Two",
                                   "End Function"}));
    fs.AddFile("/p/b.bas", FileOf({"Attribute VB_Name = \"B\"", "Public Const Two = 2"}));
    fs.AddFile("/p/c.cls", FileOf({"Attribute VB_Name = \"C\"", "Public Event Done()"}));
    const std::string inOrder = Listing(BuildProjectModel(fs, "/p/P.vbp"));
    ModelOptions backwards;
    backwards.forEach = Backwards;
    EXPECT_EQ(Listing(BuildProjectModel(fs, "/p/P.vbp", backwards)), inOrder);
    ModelOptions threads;
    threads.forEach = OnFourThreads;
    EXPECT_EQ(Listing(BuildProjectModel(fs, "/p/P.vbp", threads)), inOrder);
    EXPECT_NE(inOrder.find(" use\n"), std::string::npos);
}

}  // namespace
}  // namespace pellorin::model
