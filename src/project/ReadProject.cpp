#include "project/ReadProject.h"

namespace pellorin {

void ReadProject(ConversionContext& ctx, Host& host, StepLog& log) {
    if (!log.Run([&] { ReadProjectFile(ctx, host, log); }, [] { return std::string("reading the project"); })) {
        return;
    }
    ctx.FormUnreadable.fill(false);
    ctx.ModuleUnreadable.fill(false);
    ReadFormNames(ctx, host, log);
    IndexGlobalProcedures(ctx, host, log);
}

}  // namespace pellorin
