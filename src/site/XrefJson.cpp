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

std::string XrefJson(const Site& site, const SiteExtensions& extensions, std::size_t project) {
    using Json = nlohmann::ordered_json;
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
    Json& symbols = xref["symbols"] = Json::array();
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
        symbols.push_back(std::move(entry));
    }
    Json& references = xref["references"] = Json::array();
    for (const model::SourceFile& file : model.files) {
        for (const model::Reference& reference : file.references) {
            references.push_back(
                {{"symbol", reference.symbol}, {"file", reference.file}, {"line", reference.line}, {"column", reference.column}});
        }
    }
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
    return xref.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace pellorin::site
