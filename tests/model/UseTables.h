#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/ModelProbe.h"
#include "model/ProjectModel.h"

namespace pellorin::model::testing {

// One use in a test project: the `occurrence`-th word `word` on the first line of `file` holding `line`.
struct UseCase {
    const char* name;
    const char* file;
    const char* line;
    const char* word;
    int occurrence;
    const char* target;  // Describe() of the definition, "-" for no link
};

// The same, with the tag its reference carries.
struct TagCase {
    const char* name;
    const char* file;
    const char* line;
    const char* word;
    int occurrence;
    UseKind use;
};

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// A table of uses in the project `Project` returns, each checked against where it links.
template <const ProjectModel& (*Project)()>
class LinkTable : public ::testing::TestWithParam<UseCase> {
protected:
    static void CheckLink(const UseCase& c) { EXPECT_EQ(LinkAt(Project(), c.file, c.line, c.word, c.occurrence), c.target); }
};

// A table of uses, each checked against its tag.
template <const ProjectModel& (*Project)()>
class TagTable : public ::testing::TestWithParam<TagCase> {
protected:
    static void CheckTag(const TagCase& c) {
        const Reference* reference = ReferenceAt(Project(), c.file, c.line, c.word, c.occurrence);
        ASSERT_NE(reference, nullptr);
        EXPECT_STREQ(UseKindName(reference->use), UseKindName(c.use));
    }
};

}  // namespace pellorin::model::testing
