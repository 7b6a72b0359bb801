#include "linker/NameFinder.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/VbString.h"

namespace pellorin {
namespace {

// The rule the finder replaces: for each name in list order, its first position in the line,
// case ignored; the first name found decides.
NameFinder::Found ByEachName(const std::vector<std::string>& names, const std::string& line) {
    const std::string lower = vb::LCase(line);
    for (size_t k = 0; k < names.size(); ++k) {
        if (const int at = vb::InStr(lower, vb::LCase(names[k]))) return {static_cast<int>(k), at};
    }
    return {};
}

TEST(NameFinder, AgreesWithLookingForEachNameInTurn) {
    std::mt19937 random(20261222);
    const std::string alphabet = "abAB_(x ";
    const auto text = [&](int length) {
        std::string s;
        for (int i = 0; i < length; ++i) s += alphabet[random() % alphabet.size()];
        return s;
    };
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::string> names;
        const int count = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < count; ++i) names.push_back(text(static_cast<int>(random() % 4)));
        const std::vector<std::string_view> views(names.begin(), names.end());
        const NameFinder finder(views);
        const std::string line = text(static_cast<int>(random() % 20));
        const NameFinder::Found expected = ByEachName(names, line);
        const NameFinder::Found found = finder.First(line);
        ASSERT_EQ(found.index, expected.index) << line;
        if (expected.index >= 0) {
            ASSERT_EQ(found.position, expected.position) << line;
        }
    }
}

TEST(NameFinder, FindsNamesInsideLongerWordsWithoutRegardToCase) {
    const std::vector<std::string_view> names{"Total", "GetValue"};
    const NameFinder finder(names);
    EXPECT_EQ(finder.First("y = SUBTOTAL(x)").index, 0);
    EXPECT_EQ(finder.First("y = SUBTOTAL(x)").position, 8);
    EXPECT_EQ(finder.First("v = getvalue(1)").index, 1);
    EXPECT_EQ(finder.First("nothing here").index, -1);
    EXPECT_EQ(finder.First("caf\xC9 Total").position, 6) << "bytes above 127 are characters like any other";
}

TEST(NameFinder, ANameAsLongAsALineIsFoundLikeAnyOther) {
    const std::string longName = "Area" + std::string(1000000, 'x') + "As Double";
    const std::vector<std::string_view> names{"Total", longName};
    const NameFinder finder(names);
    EXPECT_EQ(finder.First("y = " + longName).index, 1);
    EXPECT_EQ(finder.First("y = " + longName).position, 5);
    EXPECT_EQ(finder.First("y = " + longName.substr(0, 500000)).index, -1);
}

}  // namespace
}  // namespace pellorin
