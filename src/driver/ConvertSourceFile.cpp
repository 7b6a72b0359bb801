#include "driver/ConvertSourceFile.h"

#include "layout/FormLayout.h"
#include "linker/LinkListing.h"
#include "linker/ScanLocalProcedures.h"
#include "pages/RenderPage.h"
#include "platform/VbString.h"

namespace pellorin {

void ConvertSourceFile(ConversionContext& ctx, Host& host) {
    const LocalProcedures local = ScanLocalProcedures(ctx, host);
    LinkListing(ctx, host, local);
    ctx.PhaseText = "Phase 3...";
    RenderPage(ctx, host);
    host.display.SetProgress(0);
    if (ctx.FileKind == "MOD") return;

    const std::string n = vb::Digits(ctx.FileIndex);
    ctx.SourcePath = host.naming.FilePath(ctx.ProjectDir + ctx.FormTable[ctx.FileIndex][1]);
    ctx.PagePath = host.naming.FilePath(ctx.OutDir + n + ".htm");
    ExtractFormLayout(ctx, host);
    ctx.TempPath = host.naming.FilePath(ctx.OutDir + n + ".tmp");
    LinkFormControls(ctx, host, local);
    ctx.PhaseText = "Phase 6...";
    RenderPage(ctx, host);
}

}  // namespace pellorin
