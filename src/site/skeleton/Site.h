#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/GroupModel.h"
#include "model/ProjectModel.h"
#include "site/skeleton/PageNames.h"
#include "site/skeleton/SiteExtension.h"
#include "site/skeleton/SiteMap.h"

namespace pellorin::site {

// A link in a file's code: a use of a symbol of `project` (the file's own project, or another
// member of its group).
struct CodeLink {
    const model::Reference* reference;
    std::uint32_t project;
};

// Every page of a site and everything the pages read: the models of its projects (one, or the
// members of a group, each in a directory of its own below a top index), where each page is,
// and every use of every symbol. Read-only once built.
class Site {
public:
    // `extraPages`: pages other modules add to each project, named relative to its directory;
    // they get these names before any source file is named. What is worked out for each file on
    // its own runs through `forEach`.
    Site(const model::ProjectModel& project, const PageBudget& budget, std::vector<ExtraPage> extraPages = {},
         const model::ForEachIndex& forEach = model::ForEachInOrder);
    Site(const model::GroupModel& group, const PageBudget& budget, std::vector<ExtraPage> extraPages = {},
         const model::ForEachIndex& forEach = model::ForEachInOrder);

    bool IsGroup() const { return group_ != nullptr; }
    const model::GroupModel* Group() const { return group_; }
    std::string GroupName() const;  // the group file's name without its extension
    std::size_t ProjectCount() const { return projects_.size(); }
    const model::ProjectModel& Model(std::size_t project) const { return *projects_[project].model; }
    const SiteMap& Map(std::size_t project) const { return *projects_[project].map; }
    // The page of a group's own index, or of the one project's index.
    std::string TopIndex() const { return "index.html"; }
    // Shared by every page of the site.
    static constexpr const char* kStyle = "style.css";
    static constexpr const char* kSearchScript = "search.js";
    static constexpr const char* kTextSearchScript = "textsearch.js";
    static constexpr const char* kSortScript = "sort.js";
    static constexpr const char* kZoomScript = "zoom.js";  // pans and zooms the graphs
    static constexpr const char* kUsesScript = "uses.js";  // marks a symbol's uses on a code page
    static constexpr const char* kTitlesScript = "titles.js";  // gives links the titles a page shares
    static constexpr const char* kIcon = "favicon.svg";

    const std::vector<ExtraPage>& ExtraPages() const { return extraPages_; }
    // How many parts the extra page named `file` may run over in `project`: as many as were
    // named for it, and no more.
    std::size_t MostParts(std::size_t project, std::string_view file) const;
    const PageBudget& Budget() const { return budget_; }
    // Every use of `symbol` of `project`, from its own project first, in file order.
    std::span<const Use> UsesOf(std::size_t project, model::SymbolId symbol) const;
    // The links of one file's code, in line and column order.
    std::vector<CodeLink> LinksOf(std::size_t project, model::FileId file) const;
    // The map of the project a link leads into.
    const SiteMap& MapOf(const CodeLink& link) const { return Map(link.project); }

private:
    struct Project {
        const model::ProjectModel* model;
        std::unique_ptr<SiteMap> map;
        std::vector<std::size_t> mostParts;  // by extra page
        std::vector<std::uint32_t> useStart;  // by symbol, one past the last too
        std::vector<Use> uses;
        std::vector<std::vector<const model::CrossReference*>> crossByFile;
        // An event procedure as a use of the Event it handles, at the procedure's name, by file: the
        // Event's list of uses leads to its handlers.
        struct HandlerUse {
            std::uint32_t project;  // that declares the Event
            model::Reference reference;
        };
        std::vector<std::vector<HandlerUse>> handlersByFile;
    };

    void Build(std::vector<const model::ProjectModel*> models, const PageBudget& budget,
               const model::ForEachIndex& forEach);
    // The estimated bytes of each use of each symbol of `project` in the symbol index.
    std::vector<std::vector<std::uint32_t>> UseBytes(std::size_t project, const model::ForEachIndex& forEach) const;
    // Every use of every symbol, each project's on the workers by ranges of its symbols.
    void CollectUses(const model::ForEachIndex& forEach);
    void CollectUsesOf(std::uint32_t project, const model::ForEachIndex& forEach);
    std::vector<std::vector<Project::HandlerUse>> HandlerUses(std::uint32_t project) const;

    const model::GroupModel* group_ = nullptr;
    std::vector<ExtraPage> extraPages_;
    PageBudget budget_;
    PageNamer namer_;
    std::vector<Project> projects_;
};

}  // namespace pellorin::site
