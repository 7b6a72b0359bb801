#include "linker/LineLinker.h"

#include <gtest/gtest.h>

#include "run/Html.h"

namespace pellorin {
namespace {

// A form with the local Sub DoSomething and the local Function Total, in a project whose
// module 2 defines the global Function GetValue and the global Sub ShowHelp, and whose form 3
// is frmAbout; the pages go to C:\OUT\.
struct LinkCase {
    const char* source;
    const char* linked;
    const char* call = "";  // the name recorded as called, if any
    int module = 0;
    int subReference = 0;
    int functionReference = 0;
};

class LineSteps : public ::testing::TestWithParam<LinkCase> {
protected:
    LineSteps() {
        ctx.Initialise();
        ctx.LinkPrefix = "///c:\\out\\";
        ctx.FormCount = 3;
        ctx.FormTable[1] = {"", "MAIN.FRM", "frmMain"};
        ctx.FormTable[2] = {"", "ORDER.FRM", "frmOrder"};
        ctx.FormTable[3] = {"", "ABOUT.FRM", "frmAbout"};
        ctx.ModuleCount = 2;
        ctx.GlobalSubTable[1] = {"ShowHelp", 2};
        ctx.GlobalSubCount = 1;
        ctx.GlobalFunctionTable[1] = {"GetValue", "2"};
        ctx.GlobalFunctionCount = 1;
        local.subs = {"DoSomething"};
        local.functions = {"Total"};
    }

    ConversionContext ctx;
    LocalProcedures local;
};

TEST_P(LineSteps, LinkALine) {
    const LinkCase& c = GetParam();
    const ProjectNames names(ctx);
    LineLinker linker(ctx, local, names);
    std::string out;
    LineRecord record;
    const std::string escaped = EscapeHtml(c.source);
    const std::string_view linked = linker.Link(escaped, out, record);
    EXPECT_EQ(linked, c.linked);
    EXPECT_EQ(record.call ? record.callName : "", c.call);
    EXPECT_EQ(record.callModule, c.module);
    EXPECT_EQ(record.subReference, c.subReference);
    EXPECT_EQ(record.functionReference, c.functionReference);
}

const LinkCase kEscapingAndComments[] = {
    {"If a < b And c > d Then", "If a &lt b And c &gt d Then"},
    {"s = a & b", "s = a &amp b"},
    {"x = \"&lt\"", "x = \"&amplt\""},
    {"", ""},
    {"' Sub Foo()", "' Sub Foo()"},
    {"    ' Call DoSomething", "    ' Call DoSomething"},
    {"   ", "   "},
};
INSTANTIATE_TEST_SUITE_P(EscapingAndComments, LineSteps, ::testing::ValuesIn(kEscapingAndComments));

const LinkCase kBareLocalSubCalls[] = {
    {"    DoSomething", "    <A HREF=\"#DoSomething\">DoSomething</A>", "DoSomething"},
    {"    dosomething", "    <A HREF=\"#DoSomething\">DoSomething</A>", "DoSomething"},
    {"DoSomething   ", "<A HREF=\"#DoSomething\">DoSomething</A>", "DoSomething"},
    {"    DoSomething 1", "    DoSomething 1"},
    {"\tDoSomething", "\tDoSomething"},
};
INSTANTIATE_TEST_SUITE_P(BareLocalSubCalls, LineSteps, ::testing::ValuesIn(kBareLocalSubCalls));

const LinkCase kFunctionReferences[] = {
    {"x = Total(a)", "x = <A HREF=\"#Total\">Total</A>(a)", "Total"},
    {"x = TOTAL (a)", "x = <A HREF=\"#TOTAL\">TOTAL</A> (a)", "TOTAL"},
    {"x = Total + 1", "x = Total + 1"},
    {"y = Subtotal(x)", "y = Sub<A HREF=\"#total\">total</A>(x)", "total"},
    {"s = \"Total(1)\"", "s = \"Total(1)\""},
    {"v = GetValue(3)", "v = <A HREF=\"///c:\\out\\2_mod.htm#GetValue\">GetValue</A>(3)", "GetValue", 2, 0, 1},
    {"v = GetValue", "v = GetValue", "", 0, 0, 1},
    {"v = \"GetValue(\" & Total(1)", "v = \"GetValue(\" &amp <A HREF=\"#Total\">Total</A>(1)", "Total"},
    {"v = Total(GetValue(1))", "v = <A HREF=\"#Total\">Total</A>(GetValue(1))", "Total"},
    {"Private Function Total2() As Long",
     "Private Function <A NAME=\"Total2\"><STRONG><EM>Total2</EM></STRONG></A>() As Long"},
};
INSTANTIATE_TEST_SUITE_P(FunctionReferences, LineSteps, ::testing::ValuesIn(kFunctionReferences));

const LinkCase kDefinitions[] = {
    {"Private Sub cmdOK_Click()", "Private Sub <A NAME=\"cmdOK_Click\"><STRONG><EM>cmdOK_Click</EM></STRONG></A>()"},
    {"Sub Form_Load ()", "Sub <A NAME=\"Form_Load\"><STRONG><EM>Form_Load</EM></STRONG></A>()"},
    {"Sub Main", "Sub <A NAME=\"Main\"><STRONG><EM>Main</EM></STRONG></A>"},
    {"MsgBox \"Sub done\"", "MsgBox \"Sub done\""},
    {"x = 1 ' Sub Foo", "x = 1 ' Sub <A NAME=\"Foo\"><STRONG><EM>Foo</EM></STRONG></A>"},
    {"If (a) Then GoSub Retry",
     "If (a) Then GoSub <A NAME=\"Retry\"><STRONG><EM>Retry</EM></STRONG></A>(a) Then GoSub Retry"},
    {"End Sub", "End Sub"},
    {"Exit Sub", "Exit Sub"},
    {"Public Sub Both Function Total()",
     "Public Sub <A NAME=\"Both Function Total\"><STRONG><EM>Both Function Total</EM></STRONG></A>()"},
    {"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)",
     "Declare Sub <A NAME=\"Sleep Lib &quot;kernel32&quot;\"><STRONG><EM>Sleep Lib \"kernel32\"</EM></STRONG></A>"
     "(ByVal ms As Long)"},
    {"Function Total(a)", "Function <A NAME=\"Total\"><STRONG><EM>Total</EM></STRONG></A>(a)"},
    {"Private Function Count() As Integer",
     "Private Function <A NAME=\"Count\"><STRONG><EM>Count</EM></STRONG></A>() As Integer"},
    {"Function Total (a As Long) As Long",
     "Function <A NAME=\"Total\"><STRONG><EM>Total</EM></STRONG></A>(a As Long) As Long"},
    {"Function Total(a As Long) As Long",
     "Function <A NAME=\"Total\"><STRONG><EM>Total</EM></STRONG></A>(a As Long) As Long"},
    {"Declare Function GetTickCount Lib \"kernel32\" () As Long",
     "Declare Function <A NAME=\"GetTickCount\"><STRONG><EM>GetTickCount</EM></STRONG></A>() As Long"},
    {"Function Area As Double", "Function <A NAME=\"Area As Double\"><STRONG><EM>Area As Double</EM></STRONG></A>"},
    {"Function Less(a As Long) As Long ' a < b",
     "Function <A NAME=\"Less\"><STRONG><EM>Less</EM></STRONG></A>(a As Long) As Long ' a &lt b"},
};
INSTANTIATE_TEST_SUITE_P(Definitions, LineSteps, ::testing::ValuesIn(kDefinitions));

const LinkCase kFormsAndButtons[] = {
    {"Begin VB.CommandButton cmdOK ", "Begin VB.CommandButton <A HREF=\"#cmdOK_Click\">cmdOK</A>"},
    {"   Begin CommandButton cmdCancel ", "   Begin CommandButton <A HREF=\"#cmdCancel_Click\">cmdCancel</A>"},
    {"Begin VB.CommandButton ", "Begin VB.CommandButton "},
    {"Caption = \"CommandButton \"", "Caption = \"CommandButton \""},
    {"    frmAbout.Show", "    <A HREF=\"///c:\\out\\3.htm\">frmAbout</A>.Show"},
    {"frmAbout.Show 1", "<A HREF=\"///c:\\out\\3.htm\">frmAbout</A>.Show 1"},
    {"\tFRMABOUT.Show", "\t<A HREF=\"///c:\\out\\3.htm\">FRMABOUT</A>.Show"},
    {"Me.Show", "Me.Show"},
    {"    .Show", "    .Show"},
    {"frmUnknown.Show", "frmUnknown.Show"},
    {"MsgBox \"x\": frmAbout.Show", "MsgBox \"x\": frmAbout.Show"},
    {"Load frmAbout", "Load <A HREF=\"///c:\\out\\3.htm\">frmAbout</A>"},
    {"  Load frmOrder", "  Load <A HREF=\"///c:\\out\\2.htm\">frmOrder</A>"},
    {"Load cboItem(i)", "Load cboItem(i)"},
    {"    Unload frmAbout", "    Unload frmAbout"},
    {"If b Then Load frmAbout", "If b Then Load frmAbout"},
};
INSTANTIATE_TEST_SUITE_P(FormsAndButtons, LineSteps, ::testing::ValuesIn(kFormsAndButtons));

const LinkCase kCallStatements[] = {
    {"Call ShowHelp(1)", "Call <A HREF=\"///c:\\out\\2_mod.htm#ShowHelp\">ShowHelp</A>(1)", "ShowHelp", 2, 1},
    {"    Call ShowHelp", "    Call <A HREF=\"///c:\\out\\2_mod.htm#ShowHelp\">ShowHelp</A>", "ShowHelp", 2, 1},
    {"Call DoSomething", "Call <A HREF=\"#DoSomething\">DoSomething</A>", "DoSomething"},
    {"Call DoSomething ' again", "Call <A HREF=\"#DoSomething\">DoSomething</A> ' again", "DoSomething"},
    {"x = 1 ' Call DoSomething", "x = 1 ' Call DoSomething"},
    {"If (a) Then Call DoSomething",
     "If (a) Then Call <A HREF=\"#DoSomething\">DoSomething</A>(a) Then Call DoSomething", "DoSomething"},
    {"Call dosomething", "Call <A HREF=\"#dosomething\">dosomething</A>", "dosomething"},
    {"Call Sleep(100)", "Call Sleep(100)"},
    {"Call lstItems.Clear", "Call lstItems.Clear"},
    {"MsgBox \"Call DoSomething\"", "MsgBox \"Call DoSomething\""},
};
INSTANTIATE_TEST_SUITE_P(CallStatements, LineSteps, ::testing::ValuesIn(kCallStatements));

TEST(LineStepsEdges, AnEmptyFunctionNameIsFoundAtTheStartOfEveryLine) {
    ConversionContext ctx;
    ctx.Initialise();
    LocalProcedures local;
    local.functions = {"Total", ""};
    const ProjectNames names(ctx);
    LineLinker linker(ctx, local, names);
    std::string out;
    LineRecord record;
    EXPECT_EQ(linker.Link("x = Total(1)", out, record), "x = <A HREF=\"#Total\">Total</A>(1)") << "an earlier name found first decides";
    EXPECT_EQ(linker.Link("(y)", out, record), "<A HREF=\"#\"></A>(y)");
    EXPECT_EQ(record.callName, "");
    EXPECT_EQ(linker.Link("y = 2", out, record), "y = 2") << "no ( within three characters: written as it is";
}

TEST(LineStepsEdges, TheFirstFunctionInListOrderDecidesNotTheFirstInTheLine) {
    ConversionContext ctx;
    ctx.Initialise();
    LocalProcedures local;
    local.functions = {"Later", "Early"};
    const ProjectNames names(ctx);
    LineLinker linker(ctx, local, names);
    std::string out;
    LineRecord record;
    EXPECT_EQ(linker.Link("x = Early(1) + Later(2)", out, record), "x = Early(1) + <A HREF=\"#Later\">Later</A>(2)");
    EXPECT_EQ(linker.Link("x = Early(1) + \"Later(2)", out, record), "x = Early(1) + \"Later(2)") << "a quoted first name ends the local search";
}

}  // namespace
}  // namespace pellorin

namespace pellorin {
namespace {

// A long line that LeavesAsItIs passes is written escaped without linking: that must be what
// linking it would have written, with nothing recorded.
TEST(LineLeftAsItIs, OnlyWhenLinkingWouldChangeNothing) {
    ConversionContext ctx;
    ctx.Initialise();
    ctx.GlobalFunctionTable[1] = {"GetValue", "2"};
    ctx.GlobalFunctionCount = 1;
    LocalProcedures local;
    local.subs = {"Refresh"};
    local.functions = {"ltx", "Total"};
    const ProjectNames names(ctx);
    LineLinker linker(ctx, local, names);
    const struct {
        const char* source;
        bool leftAsItIs;
    } cases[] = {
        {"x = \"<<<>>> & plain text\"", true},
        {"   ' Sub Call Load a comment", true},
        {"", true},
        {"Refresh", false},
        {"refresh  ", false},
        {"a <x(1)", false},  // the name ltx stands in the escaped line only
        {"v = GetValue(1)", false},
        {"v = Total", false},
        {"Private Function Total()", false},
        {"Call Something", false},
        {"frmAbout.Show", false},
        {"Begin VB.CommandButton cmdOK ", false},
        {"Load frmAbout", false},
        {"Sub Main", false},
    };
    std::string out;
    LineRecord record;
    for (const auto& c : cases) {
        EXPECT_EQ(linker.LeavesAsItIs(c.source), c.leftAsItIs) << c.source;
        if (!c.leftAsItIs) continue;
        const std::string escaped = EscapeHtml(c.source);
        EXPECT_EQ(linker.Link(escaped, out, record), escaped) << c.source;
        EXPECT_FALSE(record.call || record.subReference || record.functionReference) << c.source;
    }
}

}  // namespace
}  // namespace pellorin
