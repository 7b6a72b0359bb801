#include <string>

#include "platform/CapacityCounter.h"
#include "platform/VbString.h"
#include "project/ProcedureNames.h"
#include "project/ReadProject.h"
#include "project/SourceFormat.h"

namespace pellorin {

namespace {

// The name after the keyword that ends at `keywordEnd`: both kinds are cut before their "(".
std::string NameAfter(std::string_view line, int keywordEnd) {
    return std::string(SubName(vb::Mid(line, keywordEnd + 1, static_cast<int>(line.size()) - keywordEnd)));
}

struct GlobalTables {
    CapacityCounter subs{ConversionContext::kMaxGlobalSubs, "You've reached the max. no of global subs (100)",
                         "Max. Global Subs"};
    CapacityCounter functions{ConversionContext::kMaxGlobalFunctions,
                              "You've reached the max. no of global funcs (100)", "Max. Global Funcs"};
};

void IndexLine(ConversionContext& ctx, Display& display, GlobalTables& tables, std::string_view line, int m) {
    if (vb::Left(vb::Trim(line), 1) == "'") return;
    // "Sub " is tested first: a line holding both keywords is a Sub line, and only Function
    // lines are checked for "Declare ".
    if (const int p = vb::InStr(line, "Sub ")) {
        const std::string name = NameAfter(line, p + 3);
        tables.subs.Store(display, name, [&](int row) { ctx.GlobalSubTable[row] = {name, m}; });
        return;
    }
    const int p = vb::InStr(line, "Function ");
    if (p == 0 || vb::InStr(line, "Declare ") != 0) return;
    const std::string name = NameAfter(line, p + 8);
    tables.functions.Store(display, name, [&](int row) { ctx.GlobalFunctionTable[row] = {name, vb::Digits(m)}; });
}

}  // namespace

// Each module is a step of its own: one that cannot be read is recorded and left out, and the
// others are still indexed.
void IndexGlobalProcedures(ConversionContext& ctx, Host& host, StepLog& log) {
    GlobalTables tables;
    std::string line;
    for (int m = 1; m <= ctx.ModuleCount; ++m) {
        const std::string& entry = ctx.ModuleTable[m];
        const auto where = [&] { return entry + " (indexing its procedures)"; };
        std::unique_ptr<TextReader> module;
        if (!log.Run([&] { module = OpenSourceFile(host.fs, ctx.ProjectDir + entry, line); }, where)) {
            ctx.ModuleUnreadable[m] = true;
            continue;
        }
        log.Run(
            [&] {
                IndexLine(ctx, host.display, tables, line, m);
                while (!module->AtEnd()) IndexLine(ctx, host.display, tables, module->NextLine(), m);
            },
            where);
    }
    ctx.GlobalFunctionCount = tables.functions.Count();
    ctx.GlobalSubCount = tables.subs.Count();
    for (const std::string& left : {tables.subs.LeftOut("global Sub", "global Subs", "", "linked"),
                                    tables.functions.LeftOut("global Function", "global Functions", "", "linked")}) {
        if (!left.empty()) log.AddLeftOut(left);
    }
}

}  // namespace pellorin
