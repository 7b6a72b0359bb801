#include "site/SearchIndex.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "site/FileKinds.h"
#include "site/Site.h"

namespace pellorin::site {

namespace {

// Hands out the index of each distinct text, in the order they first appear.
class Numbering {
public:
    std::size_t Of(const std::string& text) {
        const auto [found, fresh] = numbers_.emplace(text, texts_.size());
        if (fresh) texts_.push_back(text);
        return found->second;
    }
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    std::unordered_map<std::string, std::size_t> numbers_;
    std::vector<std::string> texts_;
};

}  // namespace

void AppendSearchIndexScript(std::string& out, const Site& site, std::size_t project) {
    const SiteMap& map = site.Map(project);
    const model::ProjectModel& model = site.Model(project);
    const std::size_t rootLength = map.Root().size();
    Numbering pages;
    Numbering kinds;
    nlohmann::json files = nlohmann::json::array();
    for (const model::SourceFile& file : model.files) {
        const FilePlace& place = map.File(file.id);
        files.push_back({map.Utf8(file.vbName), kinds.Of(std::string(FileKindLabel(file))), place.path,
                         pages.Of(place.parts.front().page.substr(rootLength))});
    }
    nlohmann::json symbols = nlohmann::json::array();
    for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
        const model::Symbol& symbol = model.symbols[id];
        if (id == model.files[symbol.file].symbol) continue;  // the file is there already
        symbols.push_back({map.Utf8(symbol.name), kinds.Of(SymbolKindLabel(symbol)), symbol.file,
                           pages.Of(map.DefinitionPage(id).substr(rootLength)), map.DefinitionFragment(id)});
    }
    const nlohmann::json index = {
        {"pages", pages.Texts()}, {"kinds", kinds.Texts()}, {"files", std::move(files)}, {"symbols", std::move(symbols)}};
    out += "PellorinSearch.add(document.currentScript, ";
    out += index.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out += ");\n";
}

}  // namespace pellorin::site
