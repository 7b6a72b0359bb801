// #If, #ElseIf, #Else and #Const worked out as the compiler does, with the project's CondComp=.
#include <gtest/gtest.h>

#include "model/ModelProbe.h"
#include "model/ModelTestText.h"
#include "model/ProjectModel.h"
#include "model/UseTables.h"
#include "platform/MemoryFileSystem.h"

namespace pellorin::model {
namespace {

using testing::FileOf;

// A module whose line 4 stands in the #If branch and line 6 in the #Else branch of `condition`.
ProjectModel ModelWith(const std::string& projectLine, const std::string& constLine, const std::string& condition) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({projectLine, "Module=Flags; Flags.bas"}));
    fs.AddFile("/p/Flags.bas", FileOf({"Attribute VB_Name = \"Flags\"",  // 1
                                       constLine,                          // 2
                                       "#If " + condition + " Then",       // 3
                                       "Public Const kThen = 1",           // 4
                                       "#Else",                            // 5
                                       "Public Const kElse = 2",           // 6
                                       "#End If"}));                       // 7
    return BuildProjectModel(fs, "/p/P.vbp");
}

struct ConditionCase {
    const char* name;
    const char* projectLine;  // of the project file
    const char* constLine;    // line 2 of the module
    const char* condition;
    const char* read;         // "then", "else" or "both"
};

class Conditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(Conditions, ChooseTheBranchesTheCompilerReads) {
    const ConditionCase& c = GetParam();
    const ProjectModel model = ModelWith(c.projectLine, c.constLine, c.condition);
    ASSERT_EQ(model.files.size(), 1u);
    const CompiledLines& compiled = model.files[0].compiled;
    const bool thenRead = !compiled.IsInactive(4);
    const bool elseRead = !compiled.IsInactive(6);
    EXPECT_STREQ(thenRead && elseRead ? "both" : thenRead ? "then" : elseRead ? "else" : "none", c.read);
    // What is not read defines nothing; a condition that cannot be worked out is marked.
    EXPECT_EQ(testing::SymbolNamed(model, "Flags", "kThen") != kNoSymbol, thenRead);
    EXPECT_EQ(testing::SymbolNamed(model, "Flags", "kElse") != kNoSymbol, elseRead);
    EXPECT_EQ(compiled.undecided, std::string_view(c.read) == "both" ? std::vector<std::uint32_t>{3}
                                                                     : std::vector<std::uint32_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, Conditions,
    ::testing::Values(
        ConditionCase{"FalseLiteral", "Type=Exe", "'", "False", "else"},
        ConditionCase{"CondCompNumber", "CondComp=\"DEBUGMODE = 1\"", "'", "DEBUGMODE = 1", "then"},
        ConditionCase{"CondCompConstantsAndNot", "CondComp=\"A = 1 : B = 0\"", "'", "A And Not B", "then"},
        ConditionCase{"CondCompNegative", "CondComp=\"LEVEL = -1\"", "'", "LEVEL < 0 Or LEVEL > 5", "then"},
        ConditionCase{"FileConstant", "Type=Exe", "#Const TRACE = 2", "TRACE > 1", "then"},
        ConditionCase{"FileConstantOverProject", "CondComp=\"TRACE = 1\"", "#Const TRACE = 0", "TRACE", "else"},
        ConditionCase{"StringComparison", "Type=Exe", "#Const MODE = \"full\"", "MODE = \"full\"", "then"},
        ConditionCase{"Xor", "Type=Exe", "'", "True Xor True", "else"},
        ConditionCase{"Parentheses", "Type=Exe", "'", "(1 + 2) * 3 = 9", "then"},
        ConditionCase{"UndefinedIsEmpty", "Type=Exe", "'", "NOTDEFINED", "else"},
        ConditionCase{"Win32InAThirtyTwoBitProject", "Type=Exe", "'", "Win32", "then"},
        ConditionCase{"Win16WhereTheProjectMayBeEither", "Name=\"Old\"", "'", "Win16", "both"},
        ConditionCase{"FalseAndAnythingIsFalse", "Name=\"Old\"", "'", "False And Win16", "else"},
        ConditionCase{"AFunctionCannotBeWorkedOut", "Type=Exe", "'", "Len(\"x\") = 1", "both"}),
    testing::CaseName<ConditionCase>);

TEST(ConditionalCompilation, InactiveCodeAddsNoReferenceAndNestingFollowsItsOuterBranch) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Type=Exe", "Module=Calls; Calls.bas"}));
    fs.AddFile("/p/Calls.bas", FileOf({"Attribute VB_Name = \"Calls\"",  // 1
                                       "Public Sub Helper()",             // 2
                                       "End Sub",                         // 3
                                       "Public Sub Run()",                // 4
                                       "#If False Then",                  // 5
                                       "    #If True Then",               // 6
                                       "    Helper ' never",              // 7
                                       "    #End If",                     // 8
                                       "#ElseIf True Then",               // 9
                                       "    Helper ' read",               // 10
                                       "#Else",                           // 11
                                       "    Helper ' after a branch taken",  // 12
                                       "#End If",                         // 13
                                       "End Sub"}));
    const ProjectModel model = BuildProjectModel(fs, "/p/P.vbp");
    const SourceFile& file = model.files[0];
    EXPECT_EQ(file.compiled.inactive,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{6, 8}, {12, 12}}));
    ASSERT_EQ(file.references.size(), 1u);
    EXPECT_EQ(file.references[0].line, 10u);
}

}  // namespace
}  // namespace pellorin::model
