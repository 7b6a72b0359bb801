#include "linker/ScanLocalProcedures.h"

#include <string>

#include "platform/CapacityCounter.h"
#include "platform/VbString.h"
#include "project/ProcedureNames.h"
#include "run/PassDisplay.h"

namespace pellorin {

Definition DefinitionOf(std::string_view line) {
    const std::string_view trimmed = vb::Trim(line);
    // The apostrophe is counted in the trimmed line, the keyword in the line as read, so an
    // indented comment after a keyword can hide it.
    const int apostrophe = vb::InStr(trimmed, "'");
    const int quote = vb::InStr(line, "\"");
    if (trimmed.empty() || apostrophe == 1) return {};
    const int length = static_cast<int>(line.size());
    const auto before = [&](int p) { return apostrophe == 0 || apostrophe > p; };
    const auto quoted = [&](int p) { return quote != 0 && quote < p; };

    if (const int p = vb::InStr(line, "Sub "); p != 0 && before(p)) {
        if (quoted(p)) return {};
        return {DefinitionKind::Sub, SubName(vb::Mid(line, p + 4, length - p - 3))};
    }
    if (const int p = vb::InStr(line, "Function "); p != 0 && before(p)) {
        if (quoted(p)) return {};
        return {DefinitionKind::Function, FunctionName(vb::Mid(line, p + 9, length - p - 8))};
    }
    return {};
}

LocalProcedures ScanLocalProcedures(ConversionContext& ctx, Host& host, StepLog& log) {
    ctx.PhaseText = "Phase 1...";
    auto source = host.fs.OpenRead(ctx.SourcePath);
    PassDisplay progress(ctx, host.display, *source);
    LocalProcedures local;
    CapacityCounter subs(LocalProcedures::kCapacity, "You've reached the max. limit of subs (300) within a form/mod",
                         "Max subs");
    CapacityCounter functions(LocalProcedures::kCapacity,
                              "You've reached the max. limit of functions (300) within a form/mod", "Max Functions");
    ForEachLine(*source, progress, [&](int, std::string_view line) {
        const Definition definition = DefinitionOf(line);
        if (definition.kind == DefinitionKind::Sub) {
            subs.Store(host.display, definition.name, [&](int) { local.subs.emplace_back(definition.name); });
        } else if (definition.kind == DefinitionKind::Function) {
            functions.Store(host.display, definition.name,
                            [&](int) { local.functions.emplace_back(definition.name); });
        }
    });
    progress.Finish();
    const std::string where = " in " + SourceEntry(ctx);
    for (const std::string& line : {subs.LeftOut("Sub", "Subs", where, "linked"),
                                    functions.LeftOut("Function", "Functions", where, "linked")}) {
        if (!line.empty()) log.AddLeftOut(line);
    }
    return local;
}

}  // namespace pellorin
