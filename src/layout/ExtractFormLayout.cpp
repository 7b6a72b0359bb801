#include "layout/FormLayout.h"
#include "platform/VbString.h"
#include "run/PassDisplay.h"

namespace pellorin {

bool IsLayoutLine(std::string_view line) {
    return vb::Left(vb::LTrim(line), 1) != "'" && vb::InStr(line, "Begin ") != 0;
}

void ExtractFormLayout(ConversionContext& ctx, Host& host) {
    ctx.PhaseText = "Phase 4...";
    auto form = host.fs.OpenRead(ctx.SourcePath);
    auto extract = host.fs.OpenWrite(ctx.PagePath);
    PassDisplay progress(ctx, host.display, *form);
    ForEachLine(*form, progress, [&](int number, std::string_view line) {
        if (number == 1 || IsLayoutLine(line)) extract->WriteLine(line);
    });
    progress.Finish();
    extract->Close();
}

}  // namespace pellorin
