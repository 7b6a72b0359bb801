#include "driver/ConvertSourceFile.h"

#include "layout/FormLayout.h"
#include "linker/LinkListing.h"
#include "linker/ScanLocalProcedures.h"
#include "pages/RenderPage.h"
#include "platform/ScratchFiles.h"
#include "run/LinkPieces.h"

namespace pellorin {

void ConvertSourceFile(ConversionContext& ctx, Host& host, StepLog& log, const ProjectNames& names,
                       FileRecords& records) {
    ScratchFiles scratch(host.fs, kHeldBytesPerFile);
    Host file{scratch, host.display, host.pageClock, host.runClock, host.naming};
    scratch.CacheSource(ctx.SourcePath);
    scratch.KeepInMemory(ctx.TempPath);
    const LocalProcedures local = ScanLocalProcedures(ctx, file, log);
    LinkListing(ctx, file, local, names, records);
    ctx.PhaseText = "Phase 3...";
    RenderPage(ctx, file);
    host.display.SetProgress(0);
    if (ctx.FileKind == "MOD") return;

    ctx.SourcePath = host.naming.FilePath(ctx.ProjectDir + ctx.FormTable[ctx.FileIndex][1]);
    ctx.PagePath = host.naming.FilePath(ctx.OutDir + FormPage(ctx.FileIndex));
    scratch.CacheSource(ctx.SourcePath);
    // The layout extract is written where its page will be, and read back from there.
    scratch.KeepInMemory(ctx.PagePath);
    ExtractFormLayout(ctx, file);
    ctx.TempPath = host.naming.FilePath(ctx.OutDir + FormTemp(ctx.FileIndex));
    scratch.KeepInMemory(ctx.TempPath);
    LinkFormControls(ctx, file, local);
    scratch.WriteToDisk(ctx.PagePath);
    ctx.PhaseText = "Phase 6...";
    RenderPage(ctx, file);
}

}  // namespace pellorin
