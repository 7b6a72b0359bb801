/*
 * Decides whether a symbol can be used from outside the project. The project's type is tested
 * once, at construction. Of then goes from the symbol to its file and that file's own symbol,
 * whose kind and header can rule out everything in the file, and only last to the symbol's own
 * visibility and kind.
 */
#include "analysis/Exposure.h"

#include "analysis/SymbolKinds.h"
#include "model/Names.h"

namespace pellorin::analysis {

namespace {

using model::SymbolKind;

bool IsMember(SymbolKind kind) {
    return HasBody(kind) || kind == SymbolKind::Event || kind == SymbolKind::Variable || kind == SymbolKind::Enum ||
           kind == SymbolKind::Type;
}

bool PublicFile(const model::SourceFile& file, SymbolKind kind) {
    if (kind == SymbolKind::Form) return true;
    if (kind != SymbolKind::Class && kind != SymbolKind::UserControl) return false;
    const model::DesignerAttribute* exposed = file.header.Attribute("VB_Exposed");
    // A missing attribute counts as exposed; only the value False, in any ASCII case, closes the
    // file.
    return exposed == nullptr || !model::EqualsIgnoringAsciiCase(exposed->value, "False");
}

}  // namespace

bool BuildsComponent(const model::ProjectModel& model) {
    const std::string type = model.project.Type();
    return model::EqualsIgnoringAsciiCase(type, "OleDll") || model::EqualsIgnoringAsciiCase(type, "OleExe") ||
           model::EqualsIgnoringAsciiCase(type, "Control");
}

bool Exposure::Of(model::SymbolId id) const {
    if (!component_) return false;
    const model::Symbol& symbol = model_.symbols[id];
    const model::SourceFile& file = model_.files[symbol.file];
    const SymbolKind fileKind = model_.symbols[file.symbol].kind;
    if (!PublicFile(file, fileKind)) return false;
    // The file's own symbol is answered here: true for a class or control, false for a form, which
    // lets out only its members.
    if (id == file.symbol) return fileKind != SymbolKind::Form;
    return symbol.visibility == model::Visibility::Public && IsMember(symbol.kind);
}

}  // namespace pellorin::analysis
