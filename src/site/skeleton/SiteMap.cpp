#include "site/skeleton/SiteMap.h"

#include <algorithm>
#include <unordered_set>

#include "model/Names.h"
#include "model/TextDecoding.h"
#include "platform/PathText.h"
#include "site/skeleton/FileKinds.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

using model::FileId;
using model::SourceFile;
using model::SymbolId;

namespace {

bool DrawnAtDesignTime(const SourceFile& file) {
    switch (file.entry.kind) {
    case model::EntryKind::Form:
    case model::EntryKind::UserControl:
    case model::EntryKind::PropertyPage:
    case model::EntryKind::UserDocument:
        return !file.header.objects.empty() && !file.header.objects.front().type.empty();
    default: return false;
    }
}

// Bytes a line of code takes on its page: the line, its number, the markup of its tokens and a
// link with a title for each use.
std::size_t EstimatedLineBytes(const SourceFile& file, std::uint32_t line) {
    return 48 + 2 * file.source.Line(line).size() + 24 * file.source.TokensOf(line).size();
}

// A symbol in the order of the index: by name, and by id (the files' order and lines within each
// file) for names alike. The first eight bytes, compared as one number, settle most comparisons.
struct SortKey {
    std::uint64_t leading;
    std::string_view name;
    SymbolId id;

    bool operator<(const SortKey& other) const {
        if (leading != other.leading) return leading < other.leading;
        return std::tie(name, id) < std::tie(other.name, other.id);
    }
};

// The first eight bytes of `text`, the first most significant, zeros after its end.
std::uint64_t LeadingBytes(std::string_view text) {
    std::uint64_t leading = 0;
    for (std::size_t n = 0; n < sizeof leading; ++n) {
        leading = (leading << 8) | (n < text.size() ? static_cast<unsigned char>(text[n]) : 0u);
    }
    return leading;
}

// Runs each sorted on its own, merged two by two side by side until one is left: the same order
// as one sort, since no two keys are alike, whatever runs where.
std::vector<SortKey> MergedRuns(std::vector<std::vector<SortKey>> runs, const model::ForEachIndex& forEach) {
    if (runs.empty()) return {};
    forEach(runs.size(), [&](std::size_t n) { std::sort(runs[n].begin(), runs[n].end()); });
    while (runs.size() > 1) {
        std::vector<std::vector<SortKey>> merged((runs.size() + 1) / 2);
        forEach(merged.size(), [&](std::size_t n) {
            if (2 * n + 1 == runs.size()) {
                merged[n] = std::move(runs[2 * n]);
                return;
            }
            const std::vector<SortKey>& a = runs[2 * n];
            const std::vector<SortKey>& b = runs[2 * n + 1];
            merged[n].resize(a.size() + b.size());
            std::merge(a.begin(), a.end(), b.begin(), b.end(), merged[n].begin());
        });
        runs = std::move(merged);
    }
    return std::move(runs.front());
}

}  // namespace

std::string IndexLetter(std::string_view name) {
    const char first = name.empty() ? ' ' : name.front();
    if (model::IsLetter(first)) return std::string(1, static_cast<char>(first & ~0x20));
    return "Other";
}

SiteMap::SiteMap(const model::ProjectModel& model, std::string root, PageNamer& namer, const PageBudget& budget,
                 const model::ForEachIndex& forEach)
    : model_(model), root_(std::move(root)), projectName_(Utf8(model_.Name())) {
    anchors_.resize(model_.symbols.size());
    titles_.resize(model_.symbols.size());
    definitionEnds_.resize(model_.symbols.size());
    forEach(model_.files.size(), [&](std::size_t file) { NameAnchors(model_.files[file]); });
    NameFiles(namer, budget, forEach);
    definitionPages_.resize(model_.symbols.size());
    definitionFragments_.resize(model_.symbols.size());
    forEach(model_.files.size(), [&](std::size_t file) { PlaceDefinitions(model_.files[file]); });
}

std::string SiteMap::Utf8(std::string_view bytes) const {
    return model::IsValidUtf8(bytes) ? std::string(bytes) : model::DecodeToUtf8(bytes, model_.codePage);
}

void SiteMap::NameAnchors(const SourceFile& file) {
    const std::string path = ForwardSlashes(Utf8(file.entry.path));
    const std::string_view name = LastPathPart(path);
    PageNamer anchors;  // a counter for each name, as pages have
    for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
        const model::Symbol& symbol = model_.symbols[id];
        std::string title = Escaped(model_.DefinitionText(id));
        definitionEnds_[id] = static_cast<std::uint32_t>(title.size());
        std::string place = " \u2014 " + std::string(name);
        if (id != file.symbol) place += ':' + std::to_string(symbol.line);
        AppendEscaped(title, place);
        titles_[id] = std::move(title);
        if (id == file.symbol) continue;
        // A local, parameter, label or field is named after its procedure or Type, apart from the
        // file's own names, so that adding them moves none of those.
        const std::string base = model::IsInnerKind(symbol.kind)
                                     ? AnchorName("loc-", Utf8(model_.symbols[symbol.scope].name)) + "-" +
                                           AnchorName("", Utf8(symbol.name))
                                     : AnchorName("sym-", Utf8(symbol.name));
        anchors_[id] = anchors.Claim(base, "");
    }
}

void SiteMap::NameFiles(PageNamer& namer, const PageBudget& budget, const model::ForEachIndex& forEach) {
    files_.resize(model_.files.size());
    forEach(model_.files.size(), [&](std::size_t n) {
        FilePlace& place = files_[n];
        place.path = ForwardSlashes(Utf8(model_.files[n].entry.path));
        place.name = std::string(LastPathPart(place.path));
        place.parts = CutIntoParts(model_.files[n], budget);
    });
    // Named one after the other, in the files' order: a name taken changes the next one.
    for (const SourceFile& file : model_.files) {
        FilePlace& place = files_[file.id];
        const std::string stem = root_ + ConfinedPath(place.path);
        for (CodePart& part : place.parts) part.page = namer.Claim(stem, ".html");
        if (DrawnAtDesignTime(file)) place.designPage = namer.Claim(stem, ".design.html");
    }
}

std::vector<CodePart> SiteMap::CutIntoParts(const SourceFile& file, const PageBudget& budget) const {
    const auto lines = static_cast<std::uint32_t>(file.source.LineCount());
    std::vector<std::size_t> linkBytes(lines + 2, 0);
    for (const model::Reference& reference : file.references) {
        linkBytes[reference.line] += 80 + 2 * titles_[reference.symbol].size();
    }
    // Parts are cut where a procedure starts, never inside one unless it alone outgrows two pages.
    std::vector<bool> procedureStarts(lines + 2, false);
    // The first part also holds the jump list of the file's procedures.
    std::size_t jumpList = 0;
    for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
        const model::Symbol& symbol = model_.symbols[id];
        if (!IsProcedure(symbol.kind)) continue;
        jumpList += 70 + 2 * symbol.name.size();
        if (symbol.line <= lines) procedureStarts[symbol.line] = true;
    }
    constexpr std::size_t kFrame = 3000;  // of every part
    std::vector<CodePart> parts;
    std::uint32_t first = 1;
    std::size_t bytes = kFrame + jumpList;
    for (std::uint32_t line = 1; line <= lines; ++line) {
        const std::size_t more = EstimatedLineBytes(file, line) + linkBytes[line];
        const bool full = bytes + more > budget.codePage && line - first >= budget.fewestCodeLines;
        const bool boundary = procedureStarts[line] || bytes + more > 2 * budget.codePage;
        // The designer header stays on the first page, whole.
        if (full && boundary && line > file.header.lineCount + 1) {
            parts.push_back({{}, first, line - 1, bytes});
            first = line;
            bytes = kFrame;
        }
        bytes += more;
    }
    parts.push_back({{}, first, std::max(first, lines), bytes});
    return parts;
}

const CodePart& SiteMap::PartOf(FileId file, std::uint32_t line) const {
    const std::vector<CodePart>& parts = files_[file].parts;
    const auto after = std::upper_bound(parts.begin(), parts.end(), line,
                                        [](std::uint32_t at, const CodePart& part) { return at < part.firstLine; });
    return after == parts.begin() ? parts.front() : *(after - 1);
}

// A procedure's own names are many and always on their procedure's part: that and their anchor
// are where they are, kept once.
const std::string& SiteMap::DefinitionPage(SymbolId id) const {
    const model::Symbol& symbol = model_.symbols[id];
    return model::IsProcedureLevel(symbol.kind) ? PartOf(symbol.file, symbol.line).page : definitionPages_[id];
}

const std::string& SiteMap::DefinitionFragment(SymbolId id) const {
    return model::IsProcedureLevel(model_.symbols[id].kind) ? anchors_[id] : definitionFragments_[id];
}

void SiteMap::PlaceDefinitions(const SourceFile& file) {
    for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
        const model::Symbol& symbol = model_.symbols[id];
        if (model::IsProcedureLevel(symbol.kind)) continue;
        const FilePlace& place = files_[symbol.file];
        if (id == model_.files[symbol.file].symbol) {
            definitionPages_[id] = place.parts.front().page;
        } else if (symbol.kind == model::SymbolKind::Control && !place.designPage.empty()) {
            definitionPages_[id] = place.designPage;
            definitionFragments_[id] = ControlAnchor(Utf8(symbol.name));
        } else {
            definitionPages_[id] = PartOf(symbol.file, symbol.line).page;
            definitionFragments_[id] = anchors_[id];
        }
    }
}

std::string SiteMap::DefinitionHref(std::string_view from, SymbolId symbol) const {
    return RelativeHref(from, DefinitionPage(symbol), DefinitionFragment(symbol));
}

std::string SiteMap::CodeHref(std::string_view from, SymbolId id) const {
    const model::Symbol& symbol = model_.symbols[id];
    return RelativeHref(from, PartOf(symbol.file, symbol.line).page, anchors_[id]);
}

std::string SiteMap::DefinitionPath(SymbolId symbol) const {
    std::string path = DefinitionPage(symbol);
    const std::string& fragment = DefinitionFragment(symbol);
    if (!fragment.empty()) path += "#" + fragment;
    return path;
}

std::string SiteMap::LineHref(std::string_view from, FileId file, std::uint32_t line) const {
    return RelativeHref(from, PartOf(file, line).page, LineAnchor(line));
}

std::string SiteMap::ControlAnchor(std::string_view name) { return AnchorName("ctl-", name); }

std::string SiteMap::ControlAnchor(std::string_view name, int index) {
    return ControlAnchor(name) + "-" + std::to_string(index);
}

void SiteMap::PlanSymbolIndex(const std::vector<std::vector<std::uint32_t>>& useBytes, PageNamer& namer,
                              const PageBudget& budget, const model::ForEachIndex& forEach) {
    // Sorted in runs of a fixed number of symbols, whatever the number of workers.
    constexpr std::size_t kRun = 4096;
    const std::size_t count = model_.symbols.size();
    std::vector<std::string> keys(count);
    std::vector<std::vector<SortKey>> runs((count + kRun - 1) / kRun);
    forEach(runs.size(), [&](std::size_t run) {
        for (SymbolId id = run * kRun; id < std::min(count, (run + 1) * kRun); ++id) {
            // A procedure's own names are listed on its page, where a click shows their uses.
            if (model::IsProcedureLevel(model_.symbols[id].kind)) continue;
            keys[id] = model::LowerAscii(model_.symbols[id].name);
            runs[run].push_back({LeadingBytes(keys[id]), keys[id], id});
        }
    });
    std::vector<SymbolId> order;
    for (const SortKey& key : MergedRuns(std::move(runs), forEach)) order.push_back(key.id);

    const auto entryBytes = [&](SymbolId id) { return 300 + 2 * titles_[id].size(); };
    std::size_t total = 0;
    for (SymbolId id : order) {
        total += entryBytes(id);
        for (std::uint32_t bytes : useBytes[id]) total += bytes;
    }
    indexPages_.clear();
    indexPageOf_.assign(model_.symbols.size(), 0);
    const bool onePage = total <= budget.symbolPage;
    if (onePage) indexPages_.push_back({SymbolsPage(), "All symbols", {}, total});

    std::size_t bytes = 0;
    std::string letter;
    const auto startPage = [&] {
        if (!indexPages_.empty()) indexPages_.back().estimatedBytes = std::max(indexPages_.back().estimatedBytes, bytes);
        indexPages_.push_back({namer.Claim(root_ + "symbols-" + model::LowerAscii(letter), ".html"), letter, {}, 0});
        bytes = 0;
    };
    for (SymbolId id : order) {
        if (!onePage && IndexLetter(keys[id]) != letter) {
            letter = IndexLetter(keys[id]);
            startPage();
        }
        if (!onePage && bytes > 0 && bytes + entryBytes(id) > budget.symbolPage) startPage();
        bytes += entryBytes(id);
        indexPageOf_[id] = static_cast<std::uint32_t>(indexPages_.size() - 1);
        const std::vector<std::uint32_t>& uses = useBytes[id];
        std::uint32_t first = 0;
        for (std::uint32_t n = 0; n < uses.size(); ++n) {
            if (!onePage && n > first && bytes + uses[n] > budget.symbolPage) {
                indexPages_.back().items.push_back({id, first, n});
                startPage();
                bytes = entryBytes(id);
                first = n;
            }
            bytes += uses[n];
        }
        indexPages_.back().items.push_back({id, first, static_cast<std::uint32_t>(uses.size())});
    }
    if (!onePage && !indexPages_.empty()) indexPages_.back().estimatedBytes = bytes;
}

std::string SiteMap::UsesHref(std::string_view from, SymbolId symbol) const {
    if (model::IsProcedureLevel(model_.symbols[symbol].kind)) return CodeHref(from, symbol);
    return RelativeHref(from, indexPages_[indexPageOf_[symbol]].page, UsesAnchor(symbol));
}

}  // namespace pellorin::site
