#include "linker/LinkListing.h"

#include <string>

#include "linker/LineLinker.h"
#include "pages/Html.h"
#include "pages/PassDisplay.h"

namespace pellorin {

void LinkListing(ConversionContext& ctx, Host& host, const LocalProcedures& local, const ProjectNames& names,
                 FileRecords& records) {
    ctx.PhaseText = "Phase 2...";
    LineLinker linker(ctx, local, names);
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
        records.Record(record);
    });
    progress.Finish();
    listing->Close();
}

}  // namespace pellorin
