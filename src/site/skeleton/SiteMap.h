#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/ForEachIndex.h"
#include "model/ProjectModel.h"
#include "site/skeleton/PageNames.h"

namespace pellorin::site {

// How big a page may grow before it is cut, in bytes of HTML as estimated before it is written.
struct PageBudget {
    std::size_t codePage = 1'000'000;
    // However small its lines, a part of a code page is worth its frame: it holds this many lines
    // at least, unless the file ends first.
    std::uint32_t fewestCodeLines = 400;
    std::size_t symbolPage = 1'000'000;
    std::size_t xrefEntries = 20'000;  // symbols or uses in each piece of xref.json made at once
    std::size_t listPage = 1'000'000;  // a page of a long list that other modules add (dead code, metrics)
    // The whole site's bytes at most: so many for each byte of source, and the allowance.
    std::size_t outputPerSourceByte = 12;
    std::size_t outputAllowance = 20'000'000;
};

// Lines firstLine .. lastLine of a source file, on one page.
struct CodePart {
    std::string page;
    std::uint32_t firstLine;
    std::uint32_t lastLine;
    std::size_t estimatedBytes = 0;  // of its page
};

struct FilePlace {
    std::string path;  // the entry's path as the project lists it, "/" between parts, in UTF-8
    std::string name;  // its last part
    std::vector<CodePart> parts;  // one, unless the file is too big for one page
    std::string designPage;       // the form page of a form, user control ...; empty for other files
};

// A use of a symbol, in the project `project` of the site.
struct Use {
    std::uint32_t project;
    const model::Reference* reference;
};

// Symbols firstUse .. endUse - 1 of the uses of `symbol`, shown on one page of the symbol index.
struct IndexItem {
    model::SymbolId symbol;
    std::uint32_t firstUse;
    std::uint32_t endUse;
};

struct IndexPagePlan {
    std::string page;
    std::string heading;  // "A", "B" ... "Other"; "All symbols" when one page holds them all
    std::vector<IndexItem> items;
    std::size_t estimatedBytes = 0;
};

// The letter of the symbol index a name is listed under: "A" .. "Z", else "Other".
std::string IndexLetter(std::string_view name);

// Where every page of one project's site is and where each of its symbols is defined and listed.
// Every path is relative to the output directory, "/" between parts, in UTF-8. Read-only once
// built, so pages can be written side by side.
class SiteMap {
public:
    // Names the pages of `model` below `root` ("" or "Name/"), claiming each from `namer`; what
    // each file needs on its own is worked out through `forEach`.
    SiteMap(const model::ProjectModel& model, std::string root, PageNamer& namer, const PageBudget& budget,
            const model::ForEachIndex& forEach = model::ForEachInOrder);

    const std::string& Root() const { return root_; }
    std::string IndexPage() const { return root_ + "index.html"; }
    std::string SymbolsPage() const { return root_ + "symbols.html"; }
    std::string SearchIndex() const { return root_ + "search-index.js"; }
    std::string TextIndex() const { return root_ + "text-index.js"; }  // of the full-text search
    std::string XrefFile() const { return root_ + "xref.json"; }
    const std::string& ProjectName() const { return projectName_; }  // in UTF-8

    const FilePlace& File(model::FileId file) const { return files_[file]; }
    const CodePart& PartOf(model::FileId file, std::uint32_t line) const;
    // The text of a project's own bytes (a name, a setting, an entry) in UTF-8.
    std::string Utf8(std::string_view bytes) const;

    // The id of the symbol's definition on its code page; empty for a file's own symbol.
    const std::string& Anchor(model::SymbolId symbol) const { return anchors_[symbol]; }
    // Its definition's text and place, escaped for an attribute: "Function Total(a As Long) As
    // Long — Util.bas:12".
    const std::string& TitleHtml(model::SymbolId symbol) const { return titles_[symbol]; }
    // The definition's text alone, escaped: the start of its title.
    std::string_view DefinitionHtml(model::SymbolId symbol) const {
        return std::string_view(titles_[symbol]).substr(0, definitionEnds_[symbol]);
    }
    // Where a link to the symbol goes: its line on its code page; a control's entry on its form
    // page; a file's code page.
    const std::string& DefinitionPage(model::SymbolId symbol) const;
    const std::string& DefinitionFragment(model::SymbolId symbol) const;
    std::string DefinitionHref(std::string_view from, model::SymbolId symbol) const;
    // A link to the symbol's definition on its code page, whatever the symbol is.
    std::string CodeHref(std::string_view from, model::SymbolId symbol) const;
    // page#fragment, relative to the output directory.
    std::string DefinitionPath(model::SymbolId symbol) const;
    std::string LineHref(std::string_view from, model::FileId file, std::uint32_t line) const;
    static std::string LineAnchor(std::uint32_t line) { return "L" + std::to_string(line); }
    // The id of a control's entry on its form page; of one element of a control array with `index`.
    static std::string ControlAnchor(std::string_view name);
    static std::string ControlAnchor(std::string_view name, int index);

    // Lays the symbol index out over pages; useBytes[symbol] holds the estimated bytes of each of
    // its uses' lines in the index.
    // What is worked out for a part of the symbols on its own runs through `forEach`.
    void PlanSymbolIndex(const std::vector<std::vector<std::uint32_t>>& useBytes, PageNamer& namer,
                         const PageBudget& budget, const model::ForEachIndex& forEach = model::ForEachInOrder);
    const std::vector<IndexPagePlan>& SymbolIndexPages() const { return indexPages_; }
    // The symbol's entry in the symbol index, where its uses are listed; for a local, parameter or
    // label, which the index leaves out, its definition.
    std::string UsesHref(std::string_view from, model::SymbolId symbol) const;
    static std::string UsesAnchor(model::SymbolId symbol) { return "u" + std::to_string(symbol); }

private:
    void NameFiles(PageNamer& namer, const PageBudget& budget, const model::ForEachIndex& forEach);
    void NameAnchors(const model::SourceFile& file);
    void PlaceDefinitions(const model::SourceFile& file);
    // The file's parts, their pages not yet named.
    std::vector<CodePart> CutIntoParts(const model::SourceFile& file, const PageBudget& budget) const;

    const model::ProjectModel& model_;
    std::string root_;
    // Read once: every page and every use list from another project shows it.
    std::string projectName_;
    std::vector<FilePlace> files_;
    std::vector<std::string> anchors_;
    std::vector<std::string> titles_;
    std::vector<std::uint32_t> definitionEnds_;  // of each title's definition
    std::vector<std::string> definitionPages_;
    std::vector<std::string> definitionFragments_;
    std::vector<IndexPagePlan> indexPages_;
    std::vector<std::uint32_t> indexPageOf_;  // by symbol
};

}  // namespace pellorin::site
