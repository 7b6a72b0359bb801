#include "project/ReadProject.h"

namespace pellorin {

void ReadProject(ConversionContext& ctx, Host& host) {
    ReadProjectFile(ctx, host);
    ReadFormNames(ctx, host);
    IndexGlobalProcedures(ctx, host);
}

}  // namespace pellorin
