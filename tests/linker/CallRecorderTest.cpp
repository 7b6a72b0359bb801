#include "linker/CallRecorder.h"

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
    Recording() {
        ctx.Initialise();
        ctx.FileKind = "FRM";
    }
    ConversionContext ctx;
};

TEST_F(Recording, EachDistinctNameIsRecordedOnceInTheOrderFirstMet) {
    ctx.FileIndex = 4;
    CallRecorder recorder(ctx);
    for (const char* name : {"DoSomething", "ShowHelp", "DoSomething", "dosomething"}) recorder.Record(Call(name));
    EXPECT_EQ(recorder.CallCount(), 3);
    EXPECT_EQ(ctx.CallNames[1][4], "DoSomething");
    EXPECT_EQ(ctx.CallNames[2][4], "ShowHelp");
    EXPECT_EQ(ctx.CallNames[3][4], "dosomething");
    EXPECT_EQ(ctx.CallNames[4][4], "");
}

TEST_F(Recording, AFormIsRecordedOncePerProcedureAndOnlyWhileFormsAreConverted) {
    for (int form : {1, 3}) {
        ctx.FileIndex = static_cast<std::int16_t>(form);
        CallRecorder recorder(ctx);
        for (int i = 0; i < 10; ++i) recorder.Record(Call("ShowHelp", 2, 1, 0));
        recorder.Record(Call("GetValue", 2, 0, 5));
    }
    ctx.FileKind = "MOD";
    ctx.FileIndex = 2;
    CallRecorder(ctx).Record(Call("ShowHelp", 2, 1, 0));
    EXPECT_EQ(ctx.SubRefNext[1], 3);
    EXPECT_EQ(ctx.SubRefForms[1][1], 1);
    EXPECT_EQ(ctx.SubRefForms[2][1], 3);
    EXPECT_EQ(ctx.FunctionRefNext[5], 3);
    EXPECT_EQ(ctx.CallNames[1][2], "ShowHelp") << "a module's own calls are recorded in its column";
}

TEST_F(Recording, NothingIsRecordedBeyondTheTables) {
    ctx.FileIndex = 101;
    CallRecorder(ctx).Record(Call("Beyond"));
    EXPECT_EQ(ctx.CallNames[1][100], "");

    ctx.FileIndex = 1;
    CallRecorder recorder(ctx);
    for (int i = 1; i <= 101; ++i) recorder.Record(Call("P" + std::to_string(i)));
    EXPECT_EQ(recorder.CallCount(), 100);
    EXPECT_EQ(ctx.CallNames[100][1], "P100");

    for (int form = 1; form <= 101; ++form) {
        ctx.FileIndex = static_cast<std::int16_t>(form);
        CallRecorder(ctx).Record(Call("", 0, 7, 0));
    }
    EXPECT_EQ(ctx.SubRefNext[7], 101);
    EXPECT_EQ(ctx.SubRefForms[100][7], 100);
}

}  // namespace
}  // namespace pellorin
