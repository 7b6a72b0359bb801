#include "linker/LinkListing.h"

#include <string>

#include "linker/CallRecorder.h"
#include "linker/LineLinker.h"
#include "pages/Html.h"
#include "pages/PassDisplay.h"

namespace pellorin {

void LinkListing(ConversionContext& ctx, Host& host, const LocalProcedures& local) {
    ctx.PhaseText = "Phase 2...";
    LineLinker linker(ctx, local);
    CallRecorder recorder(ctx);
    auto source = host.fs.OpenRead(ctx.SourcePath);
    auto listing = host.fs.OpenWrite(ctx.TempPath);
    PassDisplay progress(ctx, host.display, *source);
    std::string escaped, linked;
    LineRecord record;
    ForEachLine(*source, progress, [&](int, const std::string& line) {
        escaped.clear();
        AppendEscaped(escaped, line);
        linker.Link(escaped, linked, record);
        listing->WriteLine(linked);
        recorder.Record(record);
    });
    progress.Finish();
    listing->Close();
}

}  // namespace pellorin
