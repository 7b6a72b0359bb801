#include "driver/ConvertSourceFile.h"

#include "layout/FormLayout.h"
#include "linker/LinkListing.h"
#include "linker/ScanLocalProcedures.h"
#include "pages/RenderPage.h"
#include "pages/LinkPieces.h"

namespace pellorin {

void ConvertSourceFile(ConversionContext& ctx, Host& host, StepLog& log) {
    const LocalProcedures local = ScanLocalProcedures(ctx, host, log);
    LinkListing(ctx, host, local);
    ctx.PhaseText = "Phase 3...";
    RenderPage(ctx, host);
    host.display.SetProgress(0);
    if (ctx.FileKind == "MOD") return;

    ctx.SourcePath = host.naming.FilePath(ctx.ProjectDir + ctx.FormTable[ctx.FileIndex][1]);
    ctx.PagePath = host.naming.FilePath(ctx.OutDir + FormPage(ctx.FileIndex));
    ExtractFormLayout(ctx, host);
    ctx.TempPath = host.naming.FilePath(ctx.OutDir + FormTemp(ctx.FileIndex));
    LinkFormControls(ctx, host, local);
    ctx.PhaseText = "Phase 6...";
    RenderPage(ctx, host);
}

}  // namespace pellorin
