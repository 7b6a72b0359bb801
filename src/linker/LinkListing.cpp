#include "linker/LinkListing.h"

#include <string>

#include "linker/LineLinker.h"
#include "run/Html.h"
#include "run/PassDisplay.h"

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
    ForEachLine(*source, progress, [&](int, std::string_view line) {
        // A long line that no step would change is written escaped as it goes: holding it
        // escaped would cost up to four times its length.
        if (line.size() > kLongLine && linker.LeavesAsItIs(line)) {
            WriteEscaped(*listing, line);
            listing->EndLine();
            return;
        }
        std::string_view text = line;
        if (NeedsEscaping(line)) {
            escaped.clear();
            AppendEscaped(escaped, line);
            text = escaped;
        }
        listing->WriteLine(linker.Link(text, linked, record));
        records.Record(record);
    });
    progress.Finish();
    listing->Close();
}

}  // namespace pellorin
