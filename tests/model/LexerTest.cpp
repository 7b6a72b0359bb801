// The lexer, line by line: every token's kind and bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Keywords.h"
#include "model/Lexer.h"

namespace pellorin::model {
namespace {

const char* Short(TokenKind kind) {
    switch (kind) {
    case TokenKind::Identifier: return "id";
    case TokenKind::Keyword: return "kw";
    case TokenKind::Number: return "num";
    case TokenKind::String: return "str";
    case TokenKind::Date: return "date";
    case TokenKind::Comment: return "rem";
    case TokenKind::Operator: return "op";
    case TokenKind::Directive: return "dir";
    case TokenKind::Continuation: return "cont";
    case TokenKind::Label: return "label";
    }
    return "?";
}

// The tokens of `lines` as "kind:text" separated by spaces, lines separated by " | ".
std::string Lexed(const std::vector<std::string>& lines, ByteGrouping grouping = ByteGrouping::Single) {
    std::string out;
    LexerState state;
    for (const std::string& line : lines) {
        if (!out.empty()) out += " |";
        std::vector<Token> tokens;
        LexLine(line, grouping, state, tokens);
        for (const Token& token : tokens) {
            const std::string text = line.substr(token.begin, token.length);
            // A keyword carries its word's number, which the code that reads statements compares.
            EXPECT_EQ(token.word, token.kind == TokenKind::Keyword ? NumberOfWord(text) : 0) << text;
            out += out.empty() || out.back() == '|' ? "" : " ";
            if (out.back() == '|') out += " ";
            out += std::string(Short(token.kind)) + ":" + text;
        }
    }
    return out;
}

struct LexerCase {
    const char* name;
    std::vector<std::string> lines;
    std::string tokens;
    ByteGrouping grouping = ByteGrouping::Single;
};

class Lexer : public ::testing::TestWithParam<LexerCase> {};

TEST_P(Lexer, SplitsTheLineIntoTokens) {
    EXPECT_EQ(Lexed(GetParam().lines, GetParam().grouping), GetParam().tokens);
}

// Shift-JIS for "表示" is 95 5C 8E A6: its first trail byte is a backslash.
const std::string kShiftJisName = "\x95\x5C\x8E\xA6";
// GBK B1 5D has "]" as its trail byte.
const std::string kGbkChar = "\xB1\x5D";

INSTANTIATE_TEST_SUITE_P(
    Cases, Lexer,
    ::testing::Values(
        LexerCase{"StringWithDoubledQuotes", {R"(s = "say ""hi"" now" & t)"},
                  R"(id:s op:= str:"say ""hi"" now" op:& id:t)"},
        LexerCase{"EmptyStringAndQuoteOnly", {R"(s = "" & """")"}, R"(id:s op:= str:"" op:& str:"""")"},
        LexerCase{"ApostropheInsideString", {R"(MsgBox "It's done" ' it's a note)"},
                  R"(id:MsgBox str:"It's done" rem:' it's a note)"},
        LexerCase{"RemAfterColon", {"x = 1: Rem set x: y = 2"}, "id:x op:= num:1 op:: rem:Rem set x: y = 2"},
        LexerCase{"RemAtStatementStart", {"    Rem note"}, "rem:Rem note"},
        LexerCase{"RemAfterLabel", {"Retry: Rem again"}, "label:Retry op:: rem:Rem again"},
        LexerCase{"RemoveIsAName", {"Remove x"}, "id:Remove id:x"},
        LexerCase{"ContinuationJoinsLines", {"x = a + _", "    b"}, "id:x op:= id:a op:+ cont:_ | id:b"},
        LexerCase{"ContinuedComment", {"' one _", "two", "x"}, "rem:' one _ | rem:two | id:x"},
        LexerCase{"UnderscoreInsideName", {"my_var = _x"}, "id:my_var op:= op:_ id:x"},
        LexerCase{"DirectiveIf", {"#If Win32 Then"}, "dir:#If id:Win32 kw:Then"},
        LexerCase{"DirectiveEndIf", {"#End If"}, "dir:#End kw:If"},
        LexerCase{"DirectiveConst", {"#Const DEBUG_ON = 1"}, "dir:#Const id:DEBUG_ON op:= num:1"},
        LexerCase{"DateLiteral", {"d = #1/2/99#"}, "id:d op:= date:#1/2/99#"},
        LexerCase{"DateWithMonthAndTime", {"d = #Jan 5, 1999 12:30 PM#"}, "id:d op:= date:#Jan 5, 1999 12:30 PM#"},
        LexerCase{"PrintFileNumber", {"Print #1, x"}, "kw:Print op:# num:1 op:, id:x"},
        LexerCase{"PrintFileNumberAndDoubleSuffix", {"Print #1, x#"}, "kw:Print op:# num:1 op:, id:x#"},
        LexerCase{"CloseTwoFiles", {"Close #1, #2"}, "kw:Close op:# num:1 op:, op:# num:2"},
        LexerCase{"OpenAsFileNumber", {"Open f For Input As #3"}, "kw:Open id:f kw:For kw:Input kw:As op:# num:3"},
        LexerCase{"TypeSuffixes", {"Name$ = Left$(s, n%) & l&"}, "id:Name$ op:= id:Left$ op:( id:s op:, id:n% op:) op:& id:l&"},
        LexerCase{"BracketedName", {"[Select] = [Case].x"}, "id:[Select] op:= id:[Case] op:. id:x"},
        LexerCase{"SelectKeyword", {"Select Case x"}, "kw:Select kw:Case id:x"},
        LexerCase{"BangOperator", {R"(frmA!txtB = "")"}, R"(id:frmA op:! id:txtB op:= str:"")"},
        LexerCase{"BangBeforeBracket", {"x = rs![Order No]"}, "id:x op:= id:rs op:! id:[Order No]"},
        LexerCase{"SingleSuffix", {"x! = 1.5!"}, "id:x! op:= num:1.5!"},
        LexerCase{"HexLong", {"n = &H1F& + &O17 + &h0"}, "id:n op:= num:&H1F& op:+ num:&O17 op:+ num:&h0"},
        LexerCase{"Exponent", {"x = 1.5E+3 + .5"}, "id:x op:= num:1.5E+3 op:+ num:.5"},
        LexerCase{"ComparisonPairs", {"If a <> b Or a <= b Then Foo x:=1"},
                  "kw:If id:a op:<> id:b kw:Or id:a op:<= id:b kw:Then id:Foo id:x op::= num:1"},
        LexerCase{"MemberIsNeverKeyword", {"rs.Open sql: x.Name = .Print"},
                  "id:rs op:. id:Open id:sql op:: id:x op:. id:Name op:= op:. id:Print"},
        LexerCase{"PropertyName", {"Public Property Get Name() As String"},
                  "kw:Public kw:Property kw:Get id:Name op:( op:) kw:As kw:String"},
        LexerCase{"LabelAndLineNumber", {"Retry: x = 1", "100 GoTo 100"},
                  "label:Retry op:: id:x op:= num:1 | label:100 kw:GoTo num:100"},
        LexerCase{"OptionWords", {"Option Compare Text"}, "kw:Option kw:Compare kw:Text"},
        LexerCase{"ShiftJisTrailIsNotBackslash", {kShiftJisName + " = 1"}, "id:" + kShiftJisName + " op:= num:1",
                  ByteGrouping::ShiftJis},
        LexerCase{"SingleByteSplitsTheSameBytes", {kShiftJisName + " = 1"},
                  "id:\x95 op:\\ id:\x8E\xA6 op:= num:1"},
        LexerCase{"GbkTrailIsNotBracket", {"[a" + kGbkChar + "b] = 1"}, "id:[a" + kGbkChar + "b] op:= num:1",
                  ByteGrouping::DoubleByte}),
    [](const ::testing::TestParamInfo<LexerCase>& info) { return std::string(info.param.name); });

struct LineKindCase {
    const char* name;
    std::string line;
    LineKind kind;
};

class LineKinds : public ::testing::TestWithParam<LineKindCase> {};

TEST_P(LineKinds, TellCodeFromCommentsAndBlanks) {
    LexerState state;
    std::vector<Token> tokens;
    EXPECT_EQ(LexLine(GetParam().line, ByteGrouping::Single, state, tokens), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineKinds,
                         ::testing::Values(LineKindCase{"Empty", "", LineKind::Blank},
                                           LineKindCase{"Blanks", " \t ", LineKind::Blank},
                                           LineKindCase{"Apostrophe", "   ' note", LineKind::Comment},
                                           LineKindCase{"Rem", "Rem note", LineKind::Comment},
                                           LineKindCase{"CodeWithComment", "x = 1 ' note", LineKind::Code}),
                         [](const ::testing::TestParamInfo<LineKindCase>& info) { return std::string(info.param.name); });

TEST(LexerPositions, AreByteOffsetsOfTheLine) {
    const std::string line = "\ts = \"\x82\xA0\" & t";
    LexerState state;
    std::vector<Token> tokens;
    LexLine(line, ByteGrouping::ShiftJis, state, tokens);
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0].begin, 1u);
    EXPECT_EQ(tokens[2].begin, 5u);
    EXPECT_EQ(tokens[2].length, 4u);
    EXPECT_EQ(tokens[4].begin, 12u);
}

TEST(LexerState, ContinuationCarriesToTheNextLineOnly) {
    LexerState state;
    std::vector<Token> tokens;
    LexLine("Foo a, _", ByteGrouping::Single, state, tokens);
    EXPECT_TRUE(state.continued);
    LexLine("    b", ByteGrouping::Single, state, tokens);
    EXPECT_FALSE(state.continued);
}

}  // namespace
}  // namespace pellorin::model
