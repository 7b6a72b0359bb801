// The numbers of the keywords: every word of both lists found in any letter case, no other word.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/Keywords.h"

namespace pellorin::model {
namespace {

std::string Upper(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

TEST(KeywordNumbers, TellEveryWordOfBothListsApart) {
    std::set<WordNumber> numbers;
    for (std::string_view word : kReservedWords) {
        const WordNumber number = NumberOfWord(Upper(word));
        EXPECT_TRUE(IsReservedWord(number)) << word;
        EXPECT_FALSE(IsStatementWord(number)) << word;
        EXPECT_EQ(NumberOfLowerWord(word), number) << word;
        numbers.insert(number);
    }
    for (std::string_view word : kStatementWords) {
        const WordNumber number = NumberOfWord(Upper(word));
        EXPECT_TRUE(IsStatementWord(number)) << word;
        EXPECT_FALSE(IsReservedWord(number)) << word;
        numbers.insert(number);
    }
    EXPECT_EQ(numbers.size(), kReservedWords.size() + kStatementWords.size());
    EXPECT_EQ(numbers.count(0), 0u);
}

TEST(KeywordNumbers, AreNoneForOtherWords) {
    for (const char* word : {"", "d", "di", "dimm", "Remove", "explicit", "withevent", "withevents_", "paramarrays",
                             "\xC4im", "[dim]", "dim$"}) {
        EXPECT_EQ(NumberOfWord(word), 0) << word;
    }
    EXPECT_EQ(NumberOfWord(std::string_view("dim\0", 4)), 0) << "a keyword and a zero byte";
}

TEST(KeywordNumbers, MixedCaseFindsTheSameWord) {
    EXPECT_EQ(NumberOfWord("WithEvents"), Keyword("withevents").Number());
    EXPECT_EQ(NumberOfWord("pRiNt"), Keyword("print").Number());
}

}  // namespace
}  // namespace pellorin::model
