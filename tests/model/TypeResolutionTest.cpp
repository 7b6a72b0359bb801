// Declared types, and the members they make certain: chains, With, Me, controls, return values.
#include <gtest/gtest.h>

#include "model/ModelProbe.h"
#include "model/ModelTestText.h"
#include "model/UseTables.h"
#include "model/ProjectModel.h"
#include "platform/MemoryFileSystem.h"

namespace pellorin::model {
namespace {

using testing::Describe;
using testing::FileOf;
using testing::TagCase;
using testing::UseCase;

// A class-based project with one use of each rule; the cases below point at them.
ProjectModel ShopProject() {
    MemoryFileSystem fs;
    fs.AddFile("/p/Shop.vbp", FileOf({"Type=Exe", "Name=\"Shop\"", "Form=frmShop.frm", "Module=Types; Types.bas",
                                      "Class=clsItem; clsItem.cls", "Class=clsBasket; clsBasket.cls",
                                      "Class=IPriced; IPriced.cls", "UserControl=ctlTotal.ctl",
                                      "Class=clsTax; clsTax.cls"}));
    fs.AddFile("/p/clsTax.cls", FileOf({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END",
                                        "Attribute VB_Name = \"clsTax\"", "Attribute VB_PredeclaredId = True",
                                        "Public Rate As Double", "Public Function Of(ByVal x As Currency) As Currency",
                                        "End Function"}));
    fs.AddFile("/p/Types.bas", FileOf({
                                   "Attribute VB_Name = \"Types\"",
                                   "DefInt I-K",
                                   "Public Type Line",
                                   "    Qty As Long",
                                   "    Item As clsItem",
                                   "    Tags(1 To 3) As String * 8",
                                   "End Type",
                                   "Public gCount As Long",
                                   "Public Function Count() As Long",
                                   "End Function",
                                   "Public Function Factorial(n As Long) As Long",
                                   "    If n <= 1 Then Factorial = 1 Else Factorial = n * Factorial(n - 1)",
                                   "End Function",
                                   "Public Function Twice(x As Long) As Long",
                                   "    Twice = x: Twice = Twice + x",
                                   "End Function",
                                   "Public Sub Fill(lines() As Line, ByVal Count As Long, _",
                                   "        Optional Note As String = \"x\", ParamArray Rest() As Variant)",
                                   "    Dim gCount As Long, i, s$",
                                   "    gCount = Count",
                                   "    lines(1).Qty = 2",
                                   "    lines(1).Item.Price = 3",
                                   "    With lines(1)",
                                   "        .Qty = 4",
                                   "        With .Item",
                                   "            .Price = 5",
                                   "        End With",
                                   "        .Qty = 6",
                                   "    End With",
                                   "    Dim b As New clsBasket",
                                   "    b.First.Price = 7",
                                   "    b.Items(1).Price = 8",
                                   "    Dim r As ADODB.Recordset",
                                   "    r.Fields(\"x\").Value = 1",
                                   "    Dim v As Variant",
                                   "    v.Price = 1",
                                   "    Dim q As Shop.clsItem",
                                   "    q.Price = 9",
                                   "    Open \"f\" For Input As i",
                                   "    Name s$ As s",
                                   "    On Error GoTo 100",
                                   "100 Resume Again",
                                   "Again:",
                                   "End Sub",
                               }));
    fs.AddFile("/p/clsItem.cls", FileOf({
                                     "VERSION 1.0 CLASS",
                                     "BEGIN",
                                     "  MultiUse = -1  'True",
                                     "END",
                                     "Attribute VB_Name = \"clsItem\"",
                                     "Implements IPriced",
                                     "Public Event Changed()",
                                     "Public Price As Currency",
                                     "Private mSecret As Long",
                                     "Private Function IPriced_Total() As Currency",
                                     "    IPriced_Total = Me.Price",
                                     "    RaiseEvent Changed",
                                     "End Function",
                                     "Public Function Copy() As clsItem",
                                     "    Set Copy = New clsItem",
                                     "    Copy.mSecret = mSecret",
                                     "End Function",
                                 }));
    fs.AddFile("/p/clsBasket.cls", FileOf({
                                       "Attribute VB_Name = \"clsBasket\"",
                                       "Private mItems() As clsItem",
                                       "Public Property Get First() As clsItem",
                                       "    Set First = mItems(0)",
                                       "End Property",
                                       "Public Property Get Items(ByVal n As Long) As clsItem",
                                       "    Set Items = mItems(n)",
                                       "End Property",
                                   }));
    fs.AddFile("/p/IPriced.cls", FileOf({"Attribute VB_Name = \"IPriced\"", "Public Function Total() As Currency",
                                         "End Function"}));
    fs.AddFile("/p/ctlTotal.ctl", FileOf({
                                      "VERSION 5.00",
                                      "Begin VB.UserControl ctlTotal ",
                                      "   Begin VB.Label lblSum ",
                                      "   End",
                                      "End",
                                      "Attribute VB_Name = \"ctlTotal\"",
                                      "Public Event Recalc()",
                                      "Public Property Get Sum() As Currency",
                                      "End Property",
                                      "Public Sub Refresh()",
                                      "    lblSum.Caption = \"\"",
                                      "End Sub",
                                  }));
    fs.AddFile("/p/frmShop.frm", FileOf({
                                     "VERSION 5.00",
                                     "Begin VB.Form frmShop ",
                                     "   Begin Shop.ctlTotal ctlSum ",
                                     "   End",
                                     "   Begin Shop.ctlTotal ctlPart ",
                                     "      Index           =   0",
                                     "   End",
                                     "   Begin VB.TextBox txtQty ",
                                     "      Index           =   0",
                                     "   End",
                                     "End",
                                     "Attribute VB_Name = \"frmShop\"",
                                     "Private WithEvents mItem As clsItem",
                                     "Public Total As Long",
                                     "Private Sub Form_Load()",
                                     "    Me.Total = ctlSum.Sum",
                                     "    ctlSum.Refresh",
                                     "    ctlSum.lblSum.Caption = \"\"",
                                     "    txtQty(0).Text = \"\"",
                                     "    frmShop.Total = 1",
                                     "    Dim f As New frmShop",
                                     "    f.Show",
                                     "    f.txtQty(0).Text = \"\"",
                                     "    mItem.Copy.Price = 1",
                                     "    mItem.mSecret = 1",
                                     "    x = clsTax.Rate + clsItem.Price",
                                     "    With clsTax",
                                     "        x = .Of(1)",
                                     "    End With",
                                     "    x = clsTax(1).Rate",
                                     "End Sub",
                                     "Private Sub ctlSum_Recalc()",
                                     "End Sub",
                                     "Private Sub mItem_Changed()",
                                     "End Sub",
                                     "Private Sub ctlPart_Recalc(Index As Integer)",
                                     "End Sub",
                                     "Private Sub ctlSum_Click()",
                                     "End Sub",
                                 }));
    return BuildProjectModel(fs, "/p/Shop.vbp");
}

const ProjectModel& Model() {
    static const ProjectModel model = ShopProject();
    return model;
}

// The symbol Describe() names so, or kNoSymbol.
SymbolId Described(std::string_view name) {
    for (SymbolId id = 0; id < Model().symbols.size(); ++id) {
        if (Describe(Model(), id) == name) return id;
    }
    return kNoSymbol;
}

class TypedResolution : public testing::LinkTable<Model> {};

TEST_P(TypedResolution, LinksTheUseToItsDefinition) { CheckLink(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Steps, TypedResolution,
    ::testing::Values(
        UseCase{"ParameterArray", "Types", "lines(1).Qty = 2", "lines", 0, "Types.Fill.lines"},
        UseCase{"FieldOfATypedArrayElement", "Types", "lines(1).Qty = 2", "Qty", 0, "Types.Line.Qty"},
        UseCase{"FieldOfAClassType", "Types", "lines(1).Item.Price", "Item", 0, "Types.Line.Item"},
        UseCase{"MemberThroughAField", "Types", "lines(1).Item.Price", "Price", 0, "clsItem.Price"},
        UseCase{"WithOnAnArrayElement", "Types", ".Qty = 4", "Qty", 0, "Types.Line.Qty"},
        UseCase{"NestedWithOnTheOuterWith", "Types", "With .Item", "Item", 0, "Types.Line.Item"},
        UseCase{"NestedWithMember", "Types", ".Price = 5", "Price", 0, "clsItem.Price"},
        UseCase{"OuterWithAfterTheInnerEnds", "Types", ".Qty = 6", "Qty", 0, "Types.Line.Qty"},
        UseCase{"LocalShadowsAModuleVariable", "Types", "gCount = Count", "gCount", 0, "Types.Fill.gCount"},
        UseCase{"ParameterNamedLikeAGlobal", "Types", "gCount = Count", "Count", 0, "Types.Fill.Count"},
        UseCase{"AsNewLocal", "Types", "b.First.Price = 7", "b", 0, "Types.Fill.b"},
        UseCase{"PropertyGetOfAnAsNewObject", "Types", "b.First.Price = 7", "First", 0, "clsBasket.First"},
        UseCase{"MemberOfAPropertyGetResult", "Types", "b.First.Price = 7", "Price", 0, "clsItem.Price"},
        UseCase{"MemberOfAPropertyWithArguments", "Types", "b.Items(1).Price", "Price", 0, "clsItem.Price"},
        UseCase{"LibraryTypeMemberStaysUnlinked", "Types", "r.Fields(", "Fields", 0, "-"},
        UseCase{"LibraryChainStaysUnlinked", "Types", "r.Fields(", "Value", 0, "-"},
        UseCase{"VariantMemberStaysUnlinked", "Types", "v.Price = 1", "Price", 0, "-"},
        UseCase{"ProjectQualifiedType", "Types", "Dim q As Shop.clsItem", "clsItem", 0, "clsItem"},
        UseCase{"MemberThroughAProjectQualifiedType", "Types", "q.Price = 9", "Price", 0, "clsItem.Price"},
        UseCase{"OpenAsFileNumber", "Types", "For Input As i", "i", 0, "Types.Fill.i"},
        UseCase{"NameAsNewName", "Types", "Name s$ As s", "s", 1, "Types.Fill.s"},
        UseCase{"OnErrorGoToLineNumber", "Types", "On Error GoTo 100", "100", 0, "Types.Fill.100"},
        UseCase{"ResumeLabel", "Types", "100 Resume Again", "Again", 0, "Types.Fill.Again"},
        UseCase{"ReturnValueAssigned", "Types", "Then Factorial = 1", "Factorial", 0, "Types.Factorial"},
        UseCase{"RecursiveCall", "Types", "Then Factorial = 1", "Factorial", 2, "Types.Factorial"},
        UseCase{"MeMember", "clsItem", "IPriced_Total = Me.Price", "Price", 0, "clsItem.Price"},
        UseCase{"RaiseEvent", "clsItem", "RaiseEvent Changed", "Changed", 0, "clsItem.Changed"},
        UseCase{"FunctionResultAssignedWithSet", "clsItem", "Set Copy = New clsItem", "Copy", 0, "clsItem.Copy"},
        UseCase{"PrivateMemberOfAnInstanceOfItsOwnClass", "clsItem", "Copy.mSecret", "mSecret", 0,
                "clsItem.mSecret"},
        UseCase{"PrivateMemberFromOutsideStaysUnlinked", "frmShop", "mItem.mSecret", "mSecret", 0, "-"},
        UseCase{"UserControlPublicProperty", "frmShop", "Me.Total = ctlSum.Sum", "Sum", 0, "ctlTotal.Sum"},
        UseCase{"FormMemberThroughMe", "frmShop", "Me.Total = ctlSum.Sum", "Total", 0, "frmShop.Total"},
        UseCase{"UserControlMethod", "frmShop", "ctlSum.Refresh", "Refresh", 0, "ctlTotal.Refresh"},
        UseCase{"ControlsInsideAUserControlStayItsOwn", "frmShop", "ctlSum.lblSum", "lblSum", 0, "-"},
        UseCase{"ControlArrayElementOfALibraryType", "frmShop", "    txtQty(0).Text", "Text", 0, "-"},
        UseCase{"FormDefaultInstance", "frmShop", "frmShop.Total = 1", "Total", 0, "frmShop.Total"},
        UseCase{"ControlThroughAFormVariable", "frmShop", "f.txtQty(0).Text", "txtQty", 0, "frmShop.txtQty"},
        UseCase{"FunctionResultInAChain", "frmShop", "mItem.Copy.Price", "Copy", 0, "clsItem.Copy"},
        UseCase{"MemberOfAFunctionResult", "frmShop", "mItem.Copy.Price", "Price", 0, "clsItem.Price"},
        UseCase{"ClassDefaultInstance", "frmShop", "x = clsTax.Rate", "Rate", 0, "clsTax.Rate"},
        UseCase{"ClassWithoutADefaultInstance", "frmShop", "x = clsTax.Rate", "Price", 0, "-"},
        UseCase{"WithOnAClassDefaultInstance", "frmShop", "x = .Of(1)", "Of", 0, "clsTax.Of"},
        UseCase{"ClassDefaultInstanceIsNoArray", "frmShop", "x = clsTax(1).Rate", "Rate", 0, "-"}),
    testing::CaseName<UseCase>);

class ReturnValues : public testing::TagTable<Model> {};

TEST_P(ReturnValues, AreNoCalls) { CheckTag(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    OwnName, ReturnValues,
    ::testing::Values(TagCase{"AssignedAfterThen", "Types", "Then Factorial = 1", "Factorial", 0, UseKind::Result},
                      TagCase{"AssignedAfterElse", "Types", "Then Factorial = 1", "Factorial", 1, UseKind::Result},
                      TagCase{"CalledWithArguments", "Types", "Then Factorial = 1", "Factorial", 2, UseKind::Plain},
                      TagCase{"ReadWithoutArguments", "Types", "Twice = x: Twice = Twice + x", "Twice", 2,
                              UseKind::Result}),
    testing::CaseName<TagCase>);

struct DeclarationCase {
    const char* name;
    const char* symbol;       // Describe() of it
    const char* type;         // as written
    const char* typeSymbol;   // Describe() of what it names, "-" for nothing
    const char* definition;   // DefinitionText()
};

class Declarations : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(Declarations, CarryTheirTypes) {
    const DeclarationCase& c = GetParam();
    const SymbolId id = Described(c.symbol);
    ASSERT_NE(id, kNoSymbol) << c.symbol;
    EXPECT_EQ(Model().symbols[id].type, c.type);
    EXPECT_EQ(Describe(Model(), Model().symbols[id].typeSymbol), c.typeSymbol);
    EXPECT_EQ(Model().DefinitionText(id), c.definition);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Declarations,
    ::testing::Values(
        DeclarationCase{"FieldOfAClass", "Types.Line.Item", "clsItem", "clsItem", "Item As clsItem"},
        DeclarationCase{"FixedStringArrayField", "Types.Line.Tags", "String * 8()", "-", "Tags(1 To 3) As String * 8"},
        DeclarationCase{"ArrayOfAType", "Types.Fill.lines", "Line()", "Types.Line", "lines() As Line"},
        DeclarationCase{"ByVal", "Types.Fill.Count", "Long", "-", "ByVal Count As Long"},
        DeclarationCase{"OptionalWithDefault", "Types.Fill.Note", "String", "-", "Optional Note As String = \"x\""},
        DeclarationCase{"ParamArray", "Types.Fill.Rest", "Variant()", "-", "ParamArray Rest() As Variant"},
        DeclarationCase{"DefIntLetter", "Types.Fill.i", "Integer", "-", "Dim i"},
        DeclarationCase{"TypeCharacter", "Types.Fill.s", "String", "-", "Dim s$"},
        DeclarationCase{"AsNew", "Types.Fill.b", "clsBasket", "clsBasket", "Dim b As New clsBasket"},
        DeclarationCase{"LibraryType", "Types.Fill.r", "ADODB.Recordset", "-", "Dim r As ADODB.Recordset"},
        DeclarationCase{"ProjectQualified", "Types.Fill.q", "Shop.clsItem", "clsItem", "Dim q As Shop.clsItem"},
        DeclarationCase{"PropertyGetResult", "clsBasket.First", "clsItem", "clsItem",
                        "Public Property Get First() As clsItem"},
        DeclarationCase{"ArrayOfObjects", "clsBasket.mItems", "clsItem()", "clsItem", "Private mItems() As clsItem"},
        DeclarationCase{"UserControlOnAForm", "frmShop.ctlSum", "Shop.ctlTotal", "ctlTotal",
                        "Begin Shop.ctlTotal ctlSum"},
        DeclarationCase{"Label", "Types.Fill.Again", "", "-", "Again:"}),
    testing::CaseName<DeclarationCase>);

struct HandlerCase {
    const char* name;
    const char* handler;  // a procedure of frmShop
    const char* event;    // Describe() of the Event it handles, "-" for none
};

class HandledEvents : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(HandledEvents, BindTheHandlerToTheEventItsSourceDeclares) {
    const HandlerCase& c = GetParam();
    const SymbolId handler = testing::SymbolNamed(Model(), "frmShop", c.handler);
    ASSERT_NE(handler, kNoSymbol) << c.handler;
    EXPECT_EQ(Describe(Model(), Model().symbols[handler].handlesEvent), c.event);
}

INSTANTIATE_TEST_SUITE_P(
    Events, HandledEvents,
    ::testing::Values(HandlerCase{"UserControlOnTheForm", "ctlSum_Recalc", "ctlTotal.Recalc"},
                      HandlerCase{"ElementOfAUserControlArray", "ctlPart_Recalc", "ctlTotal.Recalc"},
                      HandlerCase{"WithEventsVariable", "mItem_Changed", "clsItem.Changed"},
                      HandlerCase{"AnEventTheUserControlDoesNotDeclare", "ctlSum_Click", "-"},
                      HandlerCase{"TheFormsOwnEvent", "Form_Load", "-"}),
    testing::CaseName<HandlerCase>);

TEST(InnerSymbols, AreScopedByTheirProcedureOrType) {
    const SymbolId count = Described("Types.Fill.Count");
    ASSERT_NE(count, kNoSymbol);
    EXPECT_EQ(Model().symbols[count].kind, SymbolKind::Parameter);
    EXPECT_EQ(Describe(Model(), Model().symbols[count].scope), "Types.Fill");
    EXPECT_EQ(Model().symbols[Described("Types.Fill.gCount")].kind, SymbolKind::Local);
    EXPECT_EQ(Model().symbols[Described("Types.Fill.Again")].kind, SymbolKind::Label);
    EXPECT_EQ(Model().symbols[Described("Types.Line.Qty")].kind, SymbolKind::Field);
}

}  // namespace
}  // namespace pellorin::model
