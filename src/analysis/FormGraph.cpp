/*
 * Finds where code reaches forms and sums it up per file. EdgesOf turns a file's references into
 * edges, following a variable to the form it is declared as; FormGraphOf joins them in file order
 * and adds the startup symbol; FormReachesOf groups them by source file and form. The reaches
 * point into the graph's edges, so the graph must outlive them and its edge vector must not change
 * meanwhile.
 */
#include "analysis/FormGraph.h"

#include <map>
#include <optional>

#include "analysis/FileByFile.h"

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
    // These kinds make no edge: EdgesOf skips a reference that gives nullopt.
    case model::UseKind::TypeName:
    case model::UseKind::Result: return std::nullopt;
    }
    return std::nullopt;
}

// The form a use stands for: the form itself, or a form that a variable holding one is declared
// as (`Dim frm As New frmOrder: frm.Show`).
model::SymbolId FormOf(const model::ProjectModel& model, model::SymbolId id) {
    const model::Symbol& symbol = model.symbols[id];
    if (symbol.kind == model::SymbolKind::Form) return id;
    const bool holder = symbol.kind == model::SymbolKind::Variable || symbol.kind == model::SymbolKind::Local ||
                        symbol.kind == model::SymbolKind::Parameter || symbol.kind == model::SymbolKind::Field;
    // The test for kNoSymbol has to come before the next line, which uses typeSymbol as an index.
    if (!holder || symbol.array || symbol.typeSymbol == model::kNoSymbol) return model::kNoSymbol;
    return model.symbols[symbol.typeSymbol].kind == model::SymbolKind::Form ? symbol.typeSymbol : model::kNoSymbol;
}

// The edges of one file's code, in line order.
std::vector<FormEdge> EdgesOf(const model::ProjectModel& model, const model::SourceFile& file) {
    std::vector<FormEdge> edges;
    for (const model::Reference& reference : file.references) {
        const model::SymbolId form = FormOf(model, reference.symbol);
        if (form == model::kNoSymbol) continue;
        // With `frm` declared as frmOrder, `frm.Show` gives a Show edge to frmOrder and a plain
        // use of `frm` gives none, while a plain use of frmOrder itself gives a Use edge.
        const std::optional<FormUse> use = FormUseOf(reference.use);
        // A variable's other uses are uses of the variable, not of the form.
        if (!use || (form != reference.symbol && *use == FormUse::Use)) continue;
        // The fallback keeps `from` a valid symbol, which FormReachesOf needs to look up its file.
        const model::SymbolId from = reference.enclosing != model::kNoSymbol ? reference.enclosing : file.symbol;
        edges.push_back({from, form, *use, UseSite::Of(reference)});
    }
    return edges;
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

FormGraph FormGraphOf(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    FormGraph graph;
    graph.startup = model.StartupSymbol();
    graph.edges = JoinedFileByFile<FormEdge>(model, forEach, [&](const model::SourceFile& file) { return EdgesOf(model, file); });
    return graph;
}

std::vector<FormReach> FormReachesOf(const model::ProjectModel& model, const FormGraph& graph) {
    std::map<std::pair<model::FileId, model::SymbolId>, std::size_t> slots;
    std::vector<FormReach> reaches;
    for (const FormEdge& edge : graph.edges) {
        const model::FileId from = model.symbols[edge.from].file;
        // The key holds the file, not the procedure: two procedures of one file that each show the
        // same form once share a reach with a Show count of 2.
        const auto [slot, added] = slots.try_emplace({from, edge.to}, reaches.size());
        if (added) reaches.push_back({from, edge.to, {}, {}, &edge});
        FormReach& reach = reaches[slot->second];
        // The enum's value is the index into both arrays, so FormUse must stay numbered from 0 and
        // below kFormUses.
        const auto use = static_cast<std::size_t>(edge.use);
        // The count is tested before it grows, so `first` is set once per kind: edges Load, Show,
        // Show leave a Show count of 2 and its `first` at the second edge.
        if (reach.counts[use]++ == 0) reach.first[use] = &edge;
    }
    return reaches;
}

}  // namespace pellorin::analysis
