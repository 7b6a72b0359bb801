#include "site/data_files/SearchIndex.h"

#include <unordered_map>

#include "site/data_files/JsonText.h"
#include "site/skeleton/FileKinds.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/Site.h"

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

// A page's path as a relative URL from the index, encoded as links are: a name that holds ":",
// "#", "%" or "?" stays a path of the site.
std::string SearchPath(std::string_view page) { return RelativeHref("", page); }

}  // namespace

void AppendSearchIndexScript(std::string& out, const Site& site, std::size_t project) {
    const SiteMap& map = site.Map(project);
    const model::ProjectModel& model = site.Model(project);
    const std::size_t rootLength = map.Root().size();
    Numbering pages;
    Numbering kinds;
    // The object the script is given, its members in the order of their names: "files", "kinds",
    // "pages", "symbols". The kinds and pages are numbered as the files and symbols name them.
    std::string files;
    for (const model::SourceFile& file : model.files) {
        const FilePlace& place = map.File(file.id);
        files += files.empty() ? "[" : ",[";
        AppendJsonString(files, map.Utf8(file.vbName));
        files += ',';
        AppendNumber(files, kinds.Of(std::string(FileKindLabel(file))));
        files += ',';
        AppendJsonString(files, place.path);
        files += ',';
        AppendNumber(files, pages.Of(SearchPath(place.parts.front().page.substr(rootLength))));
        files += ']';
    }
    std::string symbols;
    for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
        const model::Symbol& symbol = model.symbols[id];
        if (id == model.files[symbol.file].symbol) continue;  // the file is there already
        if (model::IsProcedureLevel(symbol.kind)) continue;   // found on its procedure's page
        symbols += symbols.empty() ? "[" : ",[";
        AppendJsonString(symbols, map.Utf8(symbol.name));
        symbols += ',';
        AppendNumber(symbols, kinds.Of(SymbolKindLabel(symbol)));
        symbols += ',';
        AppendNumber(symbols, symbol.file);
        symbols += ',';
        AppendNumber(symbols, pages.Of(SearchPath(map.DefinitionPage(id).substr(rootLength))));
        symbols += ',';
        AppendJsonString(symbols, map.DefinitionFragment(id));
        symbols += ']';
    }
    const auto texts = [&](const Numbering& numbering) {
        out += '[';
        for (const std::string& text : numbering.Texts()) {
            if (&text != &numbering.Texts().front()) out += ',';
            AppendJsonString(out, text);
        }
        out += ']';
    };
    out += "PellorinSearch.add(document.currentScript, {\"files\":[";
    out += files;
    out += "],\"kinds\":";
    texts(kinds);
    out += ",\"pages\":";
    texts(pages);
    out += ",\"symbols\":[";
    out += symbols;
    out += "]});\n";
}

}  // namespace pellorin::site
