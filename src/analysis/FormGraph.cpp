#include "analysis/FormGraph.h"

#include <map>
#include <optional>

namespace pellorin::analysis {

namespace {

std::optional<FormUse> FormUseOf(model::UseKind use) {
    switch (use) {
    case model::UseKind::Show: return FormUse::Show;
    case model::UseKind::Load: return FormUse::Load;
    case model::UseKind::Unload: return FormUse::Unload;
    case model::UseKind::New: return FormUse::New;
    case model::UseKind::Plain:
    case model::UseKind::Call: return FormUse::Use;
    case model::UseKind::TypeName:
    case model::UseKind::Result: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

const char* FormUseName(FormUse use) {
    switch (use) {
    case FormUse::Show: return "show";
    case FormUse::Load: return "load";
    case FormUse::Unload: return "unload";
    case FormUse::New: return "new";
    case FormUse::Use: return "use";
    }
    return "";
}

FormGraph FormGraphOf(const model::ProjectModel& model) {
    FormGraph graph;
    graph.startup = model.StartupSymbol();
    for (const model::SourceFile& file : model.files) {
        for (const model::Reference& reference : file.references) {
            if (model.symbols[reference.symbol].kind != model::SymbolKind::Form) continue;
            const std::optional<FormUse> use = FormUseOf(reference.use);
            if (!use) continue;
            const model::SymbolId from = reference.enclosing != model::kNoSymbol ? reference.enclosing : file.symbol;
            graph.edges.push_back({from, reference.symbol, *use, UseSite::Of(reference)});
        }
    }
    return graph;
}

std::vector<FormReach> FormReachesOf(const model::ProjectModel& model, const FormGraph& graph) {
    std::map<std::pair<model::FileId, model::SymbolId>, std::size_t> slots;
    std::vector<FormReach> reaches;
    for (const FormEdge& edge : graph.edges) {
        const model::FileId from = model.symbols[edge.from].file;
        const auto [slot, added] = slots.try_emplace({from, edge.to}, reaches.size());
        if (added) reaches.push_back({from, edge.to, {}, {}, &edge});
        FormReach& reach = reaches[slot->second];
        const auto use = static_cast<std::size_t>(edge.use);
        if (reach.counts[use]++ == 0) reach.first[use] = &edge;
    }
    return reaches;
}

}  // namespace pellorin::analysis
