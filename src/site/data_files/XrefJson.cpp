#include "site/data_files/XrefJson.h"

#include <algorithm>

#include "site/data_files/JsonText.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/PageNames.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

namespace {

using Json = nlohmann::ordered_json;

// Bytes of an entry, for room made before a piece is written.
constexpr std::size_t kSymbolBytes = 160;
constexpr std::size_t kReferenceBytes = 56;

// {"symbol":S,"file":F,"line":L,"column":C}, as the JSON library writes it.
void AppendReference(std::string& out, const model::Reference& reference, bool first) {
    out += first ? "{\"symbol\":" : ",{\"symbol\":";
    AppendNumber(out, reference.symbol);
    out += ",\"file\":";
    AppendNumber(out, reference.file);
    out += ",\"line\":";
    AppendNumber(out, reference.line);
    out += ",\"column\":";
    AppendNumber(out, reference.column);
    out += '}';
}

// ,"key":[...] of `ids`; nothing when there are none.
void AppendIds(std::string& out, std::string_view key, std::span<const model::SymbolId> ids) {
    if (ids.empty()) return;
    out += ",\"";
    out += key;
    out += "\":[";
    for (const model::SymbolId id : ids) {
        if (id != ids.front()) out += ',';
        AppendNumber(out, id);
    }
    out += ']';
}

}  // namespace

XrefJson::XrefJson(const Site& site, const SiteExtensions& extensions, std::size_t project, std::size_t entriesAPiece)
    : site_(site), extensions_(extensions), project_(project) {
    const SiteMap& map = site.Map(project);
    const model::ProjectModel& model = site.Model(project);
    Json document;
    document["generator"] = "Pellorin 1.0";
    document["project"] = {{"name", map.ProjectName()}, {"file", map.Utf8(LastPathPart(model.projectPath))}};
    Json& files = document["files"] = Json::array();
    for (const model::SourceFile& file : model.files) {
        const FilePlace& place = map.File(file.id);
        Json entry = {{"id", file.id},
                      {"path", place.path},
                      {"kind", model::EntryKindName(file.entry.kind)},
                      {"name", map.Utf8(file.vbName)},
                      {"page", place.parts.front().page},
                      {"lines", file.source.LineCount()},
                      {"encoding", file.encoding}};
        if (!place.designPage.empty()) entry["designPage"] = place.designPage;
        // A file cut into parts tells the page of each line.
        if (place.parts.size() > 1) {
            Json& pages = entry["pages"] = Json::array();
            for (const CodePart& part : place.parts) {
                pages.push_back({{"page", part.page}, {"first", part.firstLine}, {"last", part.lastLine}});
            }
        }
        for (const auto& extension : extensions) extension->AddToXrefFile(site, project, file.id, entry);
        files.push_back(std::move(entry));
    }
    // Where the symbols and the references go; they are written in pieces of their own.
    document["symbols"] = nullptr;
    document["references"] = nullptr;
    // Uses of other projects of a group: their symbols are not among this project's.
    if (site.IsGroup()) {
        Json cross = Json::array();
        for (const model::SourceFile& file : model.files) {
            for (const CodeLink& link : site.LinksOf(project, file.id)) {
                if (link.project == project) continue;
                const model::Reference& reference = *link.reference;
                cross.push_back({{"project", site.Map(link.project).ProjectName()},
                                 {"symbol", reference.symbol},
                                 {"file", reference.file},
                                 {"line", reference.line},
                                 {"column", reference.column},
                                 {"href", site.Map(link.project).DefinitionPath(reference.symbol)}});
            }
        }
        document["crossReferences"] = std::move(cross);
    }
    // Kept as text: a document of a big project is many times bigger as a tree than as text.
    AppendMembers(head_, document, true);
    AppendMembers(tail_, document, false);

    implementations_ = analysis::InverseIndex::Build(model.symbols, &model::Symbol::implements);
    handlers_ = analysis::InverseIndex::Build(model.symbols, &model::Symbol::handlesEvent);

    pieces_.push_back({Part::Head});
    for (std::size_t first = 0; first < model.symbols.size(); first += entriesAPiece) {
        pieces_.push_back({Part::Symbols, first, std::min(first + entriesAPiece, model.symbols.size())});
    }
    pieces_.push_back({Part::Between});
    std::size_t first = 0;
    std::size_t references = 0;
    for (std::size_t file = 0; file < model.files.size(); ++file) {
        references += model.files[file].references.size();
        if (references >= entriesAPiece || file + 1 == model.files.size()) {
            pieces_.push_back({Part::References, first, file + 1});
            first = file + 1;
            references = 0;
        }
    }
    pieces_.push_back({Part::Tail});
}

template <class Field>
void XrefJson::SymbolFields(model::SymbolId id, Field&& field) const {
    const SiteMap& map = site_.Map(project_);
    const model::Symbol& symbol = site_.Model(project_).symbols[id];
    field("id", id);
    field("name", map.Utf8(symbol.name));
    field("kind", std::string_view(model::SymbolKindName(symbol.kind)));
    field("file", symbol.file);
    field("line", symbol.line);
    field("column", symbol.column);
    field("public", symbol.IsPublic());
    field("href", map.DefinitionPath(id));
    if (symbol.handles != model::kNoSymbol) field("handles", symbol.handles);
    if (!symbol.type.empty()) field("type", map.Utf8(symbol.type));
    if (symbol.typeSymbol != model::kNoSymbol) field("typeSymbol", symbol.typeSymbol);
    // A type another project of the group exposes: its symbol is among that project's.
    if (const model::ForeignType* foreign = site_.IsGroup() ? site_.Group()->ForeignTypeOf(project_, id) : nullptr) {
        field("typeProject", site_.Map(foreign->project).ProjectName());
        field("typeSymbol", foreign->type);
    }
    if (model::IsInnerKind(symbol.kind)) field("scope", symbol.scope);
    if (symbol.implements != model::kNoSymbol) field("implements", symbol.implements);
    if (symbol.handlesEvent != model::kNoSymbol) field("event", symbol.handlesEvent);
    if (const model::ForeignHandler* foreign = site_.IsGroup() ? site_.Group()->ForeignHandlerOf(project_, id) : nullptr) {
        field("eventProject", site_.Map(foreign->project).ProjectName());
        field("event", foreign->event);
    }
}

void XrefJson::AppendSymbol(std::string& out, model::SymbolId id) const {
    bool first = true;
    SymbolFields(id, [&](std::string_view key, const auto& value) {
        out += first ? "{\"" : ",\"";
        first = false;
        out += key;
        out += "\":";
        AppendJsonValue(out, value);
    });
    // An interface's member lists the procedures that implement it, an Event those that handle it.
    AppendIds(out, "implementations", implementations_.Of(id));
    AppendIds(out, "handlers", handlers_.Of(id));
    for (const auto& extension : extensions_) extension->AppendToXrefSymbol(site_, project_, id, out);
    out += '}';
}

// The members of the document before "symbols", or after "references".
void XrefJson::AppendMembers(std::string& out, const Json& document, bool beforeSymbols) {
    bool before = true;
    for (const auto& [key, value] : document.items()) {
        if (key == "symbols" || key == "references") {
            before = false;
            continue;
        }
        if (before != beforeSymbols) continue;
        if (!beforeSymbols) out += ',';
        out += Json(key).dump() + ":" + value.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (beforeSymbols) out += ',';
    }
}

void XrefJson::AppendPiece(std::string& out, std::size_t n) const {
    const Piece& piece = pieces_[n];
    const model::ProjectModel& model = site_.Model(project_);
    switch (piece.part) {
    case Part::Head:
        out += '{';
        out += head_;
        out += "\"symbols\":[";
        break;
    case Part::Symbols: {
        out.reserve(out.size() + (piece.end - piece.first) * kSymbolBytes);
        for (auto id = static_cast<model::SymbolId>(piece.first); id < piece.end; ++id) {
            if (id > 0) out += ',';
            AppendSymbol(out, id);
        }
        break;
    }
    case Part::Between: out += "],\"references\":["; break;
    case Part::References: {
        bool first = true;
        for (std::size_t file = 0; file < piece.first && first; ++file) first = model.files[file].references.empty();
        // Numbers only, written as the JSON library writes them, without its objects.
        std::size_t count = 0;
        for (std::size_t file = piece.first; file < piece.end; ++file) count += model.files[file].references.size();
        out.reserve(out.size() + count * kReferenceBytes);
        for (std::size_t file = piece.first; file < piece.end; ++file) {
            for (const model::Reference& reference : model.files[file].references) {
                AppendReference(out, reference, first);
                first = false;
            }
        }
        break;
    }
    case Part::Tail:
        out += ']';
        out += tail_;
        for (const auto& extension : extensions_) extension->AppendToXref(site_, project_, out);
        out += "}\n";
        break;
    }
}

}  // namespace pellorin::site
