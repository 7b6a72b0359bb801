// The project file reader on any bytes: it must neither crash nor read beyond its tables, and
// the counts it sets must stay within their capacities.
#include <cstdint>

#include "FuzzHost.h"
#include "FuzzInput.h"
#include "platform/StepLog.h"
#include "project/ReadProject.h"

using namespace pellorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzInput input = fuzz::SplitFuzzInput(data, size);
    fuzz::FuzzHost run;
    run.disk.AddFile("/p/P.VBP", input.parts[0]);
    for (std::size_t i = 1; i < input.parts.size(); ++i) run.disk.AddFile("/p/F" + std::to_string(i) + ".FRM", input.parts[i]);
    const auto& ctx = run.ctx;
    ctx->SourcePath = "/p/P.VBP";
    ctx->ProjectVersion = (input.flags & 1) != 0 ? 3 : 4;
    StepLog log;
    ReadProject(*ctx, run.host, log);
    fuzz::Require(ctx->FormCount >= 0 && ctx->FormCount <= ConversionContext::kMaxForms, "form count");
    fuzz::Require(ctx->ModuleCount >= 0 && ctx->ModuleCount <= ConversionContext::kMaxModules, "module count");
    fuzz::Require(ctx->GlobalSubCount <= ConversionContext::kMaxGlobalSubs, "global Sub count");
    fuzz::Require(ctx->GlobalFunctionCount <= ConversionContext::kMaxGlobalFunctions, "global Function count");
    return 0;
}
