#include "site/code_pages/SourcePage.h"

#include <algorithm>
#include <unordered_map>

#include "site/code_pages/CodeLine.h"
#include "site/skeleton/FileKinds.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/PageFrame.h"
#include "site/skeleton/PageNames.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

using model::SymbolId;

namespace {

// A procedure's own names are not in the symbol index: a click marks their uses on the page.
std::string UsesTitle(std::size_t count, bool listed = true) {
    if (count == 0) return "No uses";
    if (!listed) return count == 1 ? std::string("1 use: click to mark it") : std::to_string(count) + " uses: click to mark them";
    return count == 1 ? std::string("1 use: show it") : std::to_string(count) + " uses: list them";
}

class SourcePageWriter {
public:
    SourcePageWriter(std::string& out, const Site& site, const SiteExtensions& extensions, std::size_t project,
                     model::FileId file, std::size_t part)
        : out_(out), site_(site), extensions_(extensions), project_(project), map_(site.Map(project)),
          file_(site.Model(project).files[file]), place_(map_.File(file)), part_(place_.parts[part]),
          context_{site, project, part_.page} {}

    void Write() {
        PageHeading heading;
        heading.title = place_.path;
        heading.trail = PathParts(place_.path);
        if (!place_.designPage.empty()) {
            heading.codePage = place_.parts.front().page;
            heading.designPage = place_.designPage;
        }
        for (const auto& extension : extensions_) extension->CodePageScripts(site_, project_, heading.scripts);
        heading.scripts.push_back(Site::kUsesScript);
        const std::size_t begin = BeginPage(out_, context_, heading);
        Heading();
        CollectLinks();
        const std::uint32_t header = file_.header.lineCount;
        std::uint32_t line = part_.firstLine;
        if (line <= header && header > 0) {
            out_ += "<details class=\"designer\"><summary>Designer header, lines 1\u2013" + std::to_string(header) +
                    "</summary>\n";
            AppendCodeBlockStart(out_, line);
            for (; line <= header && line <= part_.lastLine; ++line) Line(line);
            out_ += "</pre></details>\n";
        }
        AppendCodeBlockStart(out_, line);
        for (; line <= part_.lastLine && line <= file_.source.LineCount(); ++line) {
            Sections(line);
            Line(line);
        }
        out_ += "</pre>\n";
        EndPage(out_, context_, heading, begin);
    }

private:
    const model::ProjectModel& Model() const { return site_.Model(project_); }

    void Heading() {
        const model::Symbol& own = Model().symbols[file_.symbol];
        out_ += "<h1><span class=\"file\">";
        AppendEscaped(out_, place_.name);
        out_ += "</span> <span class=\"kind\">";
        out_ += FileKindLabel(file_);
        out_ += "</span></h1>\n<p class=\"facts\">";
        out_ += "<span>VB name <a class=\"def\" href=\"";
        AppendEscaped(out_, map_.UsesHref(part_.page, file_.symbol));
        out_ += "\" title=\"" + UsesTitle(site_.UsesOf(project_, file_.symbol).size()) + "\">";
        AppendEscaped(out_, map_.Utf8(own.name));
        out_ += "</a></span><span>" + std::to_string(file_.source.LineCount()) + " lines</span><span>";
        AppendEscaped(out_, file_.encoding);
        out_ += "</span>";
        if (!file_.compiled.undecided.empty()) {
            out_ += "<span class=\"undecided\">" + std::to_string(file_.compiled.undecided.size()) +
                    (file_.compiled.undecided.size() == 1 ? " #If condition" : " #If conditions") +
                    " cannot be worked out here: every branch of them is read</span>";
        }
        out_ += "</p>\n";
        for (const auto& extension : extensions_) extension->FileSections(context_, file_.id, out_);
        Parts();
        Procedures();
    }

    void Parts() {
        if (place_.parts.size() < 2) return;
        out_ += "<nav class=\"parts\" aria-label=\"Parts of the file\">Lines";
        for (const CodePart& part : place_.parts) {
            const std::string label = std::to_string(part.firstLine) + "\u2013" + std::to_string(part.lastLine);
            if (&part == &part_) {
                out_ += " <b>" + label + "</b>";
            } else {
                out_ += ' ';
                AppendLink(out_, RelativeHref(part_.page, part.page), label);
            }
        }
        out_ += "</nav>\n";
    }

    // On the first part only: repeated on every part, it would grow with the square of the file.
    void Procedures() {
        if (&part_ != &place_.parts.front()) return;
        std::string items;
        for (SymbolId id = file_.firstSymbol; id < file_.endSymbol; ++id) {
            const model::Symbol& symbol = Model().symbols[id];
            if (!IsProcedure(symbol.kind)) continue;
            items += "<li>";
            AppendLink(items, map_.DefinitionHref(part_.page, id), map_.Utf8(symbol.name));
            items += "</li>";
        }
        if (items.empty()) return;
        out_ += "<nav class=\"procedures\" aria-label=\"Procedures\"><h2>Procedures</h2><ol>";
        out_ += items;
        out_ += "</ol></nav>\n";
    }

    // A link from this page, made once for each symbol it leads to.
    std::string_view Href(std::uint32_t project, SymbolId symbol, bool uses) {
        const std::uint64_t key = (static_cast<std::uint64_t>(project) << 33) | (uses ? 1ull << 32 : 0) | symbol;
        auto [found, fresh] = hrefs_.try_emplace(key);
        if (fresh) {
            const SiteMap& map = site_.Map(project);
            found->second = uses ? map.UsesHref(part_.page, symbol) : map.DefinitionHref(part_.page, symbol);
        }
        return found->second;
    }

    void CollectLinks() {
        for (const CodeLink& link : site_.LinksOf(project_, file_.id)) {
            const model::Reference& use = *link.reference;
            if (use.line < part_.firstLine || use.line > part_.lastLine) continue;
            links_.push_back({use.line, use.column, use.length, Href(link.project, use.symbol, false),
                              site_.MapOf(link).TitleHtml(use.symbol), {}});
        }
        for (SymbolId id = file_.firstSymbol; id < file_.endSymbol; ++id) {
            const model::Symbol& symbol = Model().symbols[id];
            if (id == file_.symbol || symbol.line < part_.firstLine || symbol.line > part_.lastLine) continue;
            titles_.push_back(UsesTitle(site_.UsesOf(project_, id).size(), !model::IsProcedureLevel(symbol.kind)));
            links_.push_back({symbol.line, symbol.column, static_cast<std::uint32_t>(symbol.name.size()),
                              Href(static_cast<std::uint32_t>(project_), id, true), {}, map_.Anchor(id), true});
            if (IsProcedure(symbol.kind)) procedureLines_.push_back({symbol.line, id});
        }
        LaterPropertyHeaders();
        // Titles of definitions point into titles_, which is complete now.
        std::size_t title = 0;
        for (NameLink& link : links_) {
            if (link.definition) link.title = titles_[title++];
        }
        std::sort(links_.begin(), links_.end(), [](const NameLink& a, const NameLink& b) {
            return std::tie(a.line, a.column) < std::tie(b.line, b.column);
        });
        std::sort(procedureLines_.begin(), procedureLines_.end());
    }

    // A property's Let or Set after its Get is the same symbol: its name links as the first does.
    void LaterPropertyHeaders() {
        for (const model::ProcedureBlock& block : file_.procedures) {
            const model::Symbol& symbol = Model().symbols[block.symbol];
            const bool first = block.nameLine == symbol.line && block.nameColumn == symbol.column;
            if (first || block.nameLine < part_.firstLine || block.nameLine > part_.lastLine) continue;
            titles_.push_back(UsesTitle(site_.UsesOf(project_, block.symbol).size()));
            links_.push_back({block.nameLine, block.nameColumn, static_cast<std::uint32_t>(symbol.name.size()),
                              Href(static_cast<std::uint32_t>(project_), block.symbol, true), {}, {}, true});
        }
    }

    void Line(std::uint32_t line) {
        while (nextLink_ < links_.size() && links_[nextLink_].line < line) ++nextLink_;
        std::size_t end = nextLink_;
        while (end < links_.size() && links_[end].line == line) ++end;
        if (file_.compiled.IsInactive(line)) {
            AppendInactiveLine(out_, file_, line);
        } else {
            AppendCodeLine(out_, file_, line, std::span<const NameLink>(links_.data() + nextLink_, end - nextLink_));
        }
        nextLink_ = end;
    }

    // What other modules show above a procedure.
    void Sections(std::uint32_t line) {
        while (nextProcedure_ < procedureLines_.size() && procedureLines_[nextProcedure_].first == line) {
            std::string html;
            for (const auto& extension : extensions_) {
                extension->ProcedureSections(context_, procedureLines_[nextProcedure_].second, html);
            }
            if (!html.empty()) {
                out_ += "</pre>\n<div class=\"sections\">" + html + "</div>\n";
                AppendCodeBlockStart(out_, line);
            }
            ++nextProcedure_;
        }
    }

    std::string& out_;
    const Site& site_;
    const SiteExtensions& extensions_;
    std::size_t project_;
    const SiteMap& map_;
    const model::SourceFile& file_;
    const FilePlace& place_;
    const CodePart& part_;
    PageContext context_;
    std::vector<NameLink> links_;
    std::vector<std::string> titles_;
    std::unordered_map<std::uint64_t, std::string> hrefs_;
    std::vector<std::pair<std::uint32_t, SymbolId>> procedureLines_;
    std::size_t nextLink_ = 0;
    std::size_t nextProcedure_ = 0;
};

}  // namespace

void AppendSourcePage(std::string& out, const Site& site, const SiteExtensions& extensions, std::size_t project,
                      model::FileId file, std::size_t part) {
    SourcePageWriter(out, site, extensions, project, file, part).Write();
}

}  // namespace pellorin::site
