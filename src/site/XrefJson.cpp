#include "site/XrefJson.h"

#include <nlohmann/json.hpp>

#include "site/Site.h"

namespace pellorin::site {

namespace {

std::string_view LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

namespace {

using Json = nlohmann::ordered_json;

// Writes a long array element by element: each entry is made by the JSON library and dumped at
// once, so that a project's hundred thousand uses never stand in memory as one document.
class ArrayWriter {
public:
    explicit ArrayWriter(std::string& out)
        : out_(out), serializer_(nlohmann::detail::output_adapter<char>(out), ' ', Json::error_handler_t::replace) {
        out_ += '[';
    }
    void Add(const Json& entry) {
        if (!first_) out_ += ',';
        first_ = false;
        serializer_.dump(entry, false, false, 0);
    }
    void Close() { out_ += ']'; }

private:
    std::string& out_;
    nlohmann::detail::serializer<Json> serializer_;
    bool first_ = true;
};

}  // namespace

void AppendXrefJson(std::string& out, const Site& site, const SiteExtensions& extensions, std::size_t project) {
    const SiteMap& map = site.Map(project);
    const model::ProjectModel& model = site.Model(project);
    Json xref;
    xref["generator"] = "Pellorin 1.0";
    xref["project"] = {{"name", map.ProjectName()}, {"file", map.Utf8(LastPart(model.projectPath))}};
    Json& files = xref["files"] = Json::array();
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
        files.push_back(std::move(entry));
    }
    // The symbols and the references are written apart, after everything else the document holds.
    xref["symbols"] = nullptr;
    xref["references"] = nullptr;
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
        xref["crossReferences"] = std::move(cross);
    }
    for (const auto& extension : extensions) extension->AddToXref(site, project, xref);

    out += "{";
    bool first = true;
    for (const auto& [key, value] : xref.items()) {
        out += first ? "" : ",";
        first = false;
        out += Json(key).dump() + ":";
        if (key == "symbols") {
            ArrayWriter symbols(out);
            for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
                const model::Symbol& symbol = model.symbols[id];
                Json entry = {{"id", id},
                              {"name", map.Utf8(symbol.name)},
                              {"kind", model::SymbolKindName(symbol.kind)},
                              {"file", symbol.file},
                              {"line", symbol.line},
                              {"column", symbol.column},
                              {"public", symbol.IsPublic()},
                              {"href", map.DefinitionPath(id)}};
                if (symbol.handles != model::kNoSymbol) entry["handles"] = symbol.handles;
                symbols.Add(entry);
            }
            symbols.Close();
        } else if (key == "references") {
            ArrayWriter references(out);
            Json entry = {{"symbol", 0}, {"file", 0}, {"line", 0}, {"column", 0}};
            for (const model::SourceFile& file : model.files) {
                for (const model::Reference& reference : file.references) {
                    entry["symbol"] = reference.symbol;
                    entry["file"] = reference.file;
                    entry["line"] = reference.line;
                    entry["column"] = reference.column;
                    references.Add(entry);
                }
            }
            references.Close();
        } else {
            out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }
    out += "}\n";
}

}  // namespace pellorin::site
