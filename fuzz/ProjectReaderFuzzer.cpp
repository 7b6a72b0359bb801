// The project file reader on any bytes: it must neither crash nor read beyond its tables, and
// the counts it sets must stay within their capacities.
#include <cstdint>

#include "FuzzInput.h"
#include "driver/ConversionContext.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/MemoryFileSystem.h"
#include "platform/StepLog.h"
#include "project/ReadProject.h"
#include "platform/SilentDisplay.h"

using namespace pellorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzInput input = fuzz::SplitFuzzInput(data, size);
    MemoryFileSystem disk;
    disk.AddFile("/p/P.VBP", input.parts[0]);
    for (std::size_t i = 1; i < input.parts.size(); ++i) disk.AddFile("/p/F" + std::to_string(i) + ".FRM", input.parts[i]);
    SilentDisplay display;
    FixedClock clock(0);
    Host host{disk, display, clock, clock, PosixNaming()};
    auto ctx = std::make_unique<ConversionContext>();
    ctx->Initialise();
    ctx->ProjectDir = "/p/";
    ctx->SourcePath = "/p/P.VBP";
    ctx->ProjectVersion = (input.flags & 1) != 0 ? 3 : 4;
    StepLog log;
    ReadProject(*ctx, host, log);
    fuzz::Require(ctx->FormCount >= 0 && ctx->FormCount <= ConversionContext::kMaxForms, "form count");
    fuzz::Require(ctx->ModuleCount >= 0 && ctx->ModuleCount <= ConversionContext::kMaxModules, "module count");
    fuzz::Require(ctx->GlobalSubCount <= ConversionContext::kMaxGlobalSubs, "global Sub count");
    fuzz::Require(ctx->GlobalFunctionCount <= ConversionContext::kMaxGlobalFunctions, "global Function count");
    return 0;
}
