#include "linker/FileRecords.h"

#include <gtest/gtest.h>

namespace pellorin {
namespace {

LineRecord Call(const std::string& name, int module = 0, int sub = 0, int function = 0) {
    LineRecord record;
    record.call = !name.empty();
    record.callName = name;
    record.callModule = module;
    record.subReference = sub;
    record.functionReference = function;
    return record;
}

class Recording : public ::testing::Test {
protected:
    Recording() { ctx.Initialise(); }
    ConversionContext ctx;
};

TEST_F(Recording, EachDistinctNameIsRecordedOnceInTheOrderFirstMet) {
    FileRecords records;
    for (const char* name : {"DoSomething", "ShowHelp", "DoSomething", "dosomething"}) records.Record(Call(name));
    records.ApplyTo(ctx, 4, true);
    EXPECT_EQ(records.Calls().size(), 3u);
    EXPECT_EQ(ctx.CallNames[1][4], "DoSomething");
    EXPECT_EQ(ctx.CallNames[2][4], "ShowHelp");
    EXPECT_EQ(ctx.CallNames[3][4], "dosomething");
    EXPECT_EQ(ctx.CallNames[4][4], "");
}

TEST_F(Recording, AFormIsRecordedOncePerProcedureAndOnlyWhileFormsAreConverted) {
    for (int form : {1, 3}) {
        FileRecords records;
        for (int i = 0; i < 10; ++i) records.Record(Call("ShowHelp", 2, 1, 0));
        records.Record(Call("GetValue", 2, 0, 5));
        records.ApplyTo(ctx, form, true);
    }
    FileRecords module;
    module.Record(Call("ShowHelp", 2, 1, 0));
    module.ApplyTo(ctx, 2, false);
    EXPECT_EQ(ctx.SubRefNext[1], 3);
    EXPECT_EQ(ctx.SubRefForms[1][1], 1);
    EXPECT_EQ(ctx.SubRefForms[2][1], 3);
    EXPECT_EQ(ctx.FunctionRefNext[5], 3);
    EXPECT_EQ(ctx.CallNames[1][2], "ShowHelp") << "a module's own calls are recorded in its column";
}

TEST_F(Recording, NothingIsRecordedBeyondTheTables) {
    FileRecords beyond;
    beyond.Record(Call("Beyond"));
    beyond.ApplyTo(ctx, 101, true);
    EXPECT_EQ(ctx.CallNames[1][100], "");

    FileRecords many;
    for (int i = 1; i <= 101; ++i) many.Record(Call("P" + std::to_string(i)));
    many.Record(Call("P1"));
    many.ApplyTo(ctx, 1, true);
    EXPECT_EQ(many.Calls().size(), 100u);
    EXPECT_EQ(ctx.CallNames[100][1], "P100");

    for (int form = 1; form <= 101; ++form) {
        FileRecords records;
        records.Record(Call("", 0, 7, 0));
        records.ApplyTo(ctx, form, true);
    }
    EXPECT_EQ(ctx.SubRefNext[7], 101);
    EXPECT_EQ(ctx.SubRefForms[100][7], 100);
}

}  // namespace
}  // namespace pellorin
