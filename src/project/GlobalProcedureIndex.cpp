#include <string>

#include "driver/CapacityCounter.h"
#include "platform/VbString.h"
#include "project/ProcedureNames.h"
#include "project/ReadProject.h"

namespace pellorin {

namespace {

// The name after the keyword that ends at `keywordEnd`: both kinds are cut before their "(".
std::string NameAfter(std::string_view line, int keywordEnd) {
    return std::string(SubName(vb::Mid(line, keywordEnd + 1, static_cast<int>(line.size()) - keywordEnd)));
}

}  // namespace

void IndexGlobalProcedures(ConversionContext& ctx, Host& host) {
    CapacityCounter subs(ConversionContext::kMaxGlobalSubs, "You've reached the max. no of global subs (100)",
                         "Max. Global Subs");
    CapacityCounter functions(ConversionContext::kMaxGlobalFunctions,
                              "You've reached the max. no of global funcs (100)", "Max. Global Funcs");
    std::string line;
    for (int m = 1; m <= ctx.ModuleCount; ++m) {
        auto module = host.fs.OpenRead(ctx.ProjectDir + ctx.ModuleTable[m]);
        while (!module->AtEnd()) {
            module->ReadLine(line);
            if (vb::Left(vb::Trim(line), 1) == "'") continue;
            // "Sub " is tested first: a line holding both keywords is a Sub line, and only
            // Function lines are checked for "Declare ".
            if (const int p = vb::InStr(line, "Sub ")) {
                subs.Store(host.display, [&](int row) {
                    ctx.GlobalSubTable[row] = {NameAfter(line, p + 3), m};
                });
                continue;
            }
            const int p = vb::InStr(line, "Function ");
            if (p == 0 || vb::InStr(line, "Declare ") != 0) continue;
            functions.Store(host.display, [&](int row) {
                ctx.GlobalFunctionTable[row] = {NameAfter(line, p + 8), vb::Digits(m)};
            });
        }
    }
    ctx.GlobalFunctionCount = functions.Count();
    ctx.GlobalSubCount = subs.Count();
}

}  // namespace pellorin
