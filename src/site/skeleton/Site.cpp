#include "site/skeleton/Site.h"

#include <algorithm>

#include "site/skeleton/Href.h"
#include "site/skeleton/UseList.h"

namespace pellorin::site {

namespace {

std::string FileStem(std::string_view path) {
    const std::string_view name = LastPathPart(path);
    return std::string(name.substr(0, name.rfind('.')));
}

}  // namespace

Site::Site(const model::ProjectModel& project, const PageBudget& budget, std::vector<ExtraPage> extraPages,
           const model::ForEachIndex& forEach)
    : extraPages_(std::move(extraPages)) {
    Build({&project}, budget, forEach);
}

Site::Site(const model::GroupModel& group, const PageBudget& budget, std::vector<ExtraPage> extraPages,
           const model::ForEachIndex& forEach)
    : group_(&group), extraPages_(std::move(extraPages)) {
    std::vector<const model::ProjectModel*> models;
    for (const model::ProjectModel& project : group.projects) models.push_back(&project);
    Build(std::move(models), budget, forEach);
}

// Of the project's own Events, and in a group of those another member declares.
std::vector<std::vector<Site::Project::HandlerUse>> Site::HandlerUses(std::uint32_t project) const {
    const model::ProjectModel& model = *projects_[project].model;
    std::vector<std::vector<Project::HandlerUse>> byFile(model.files.size());
    for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
        const model::Symbol& handler = model.symbols[id];
        std::uint32_t declaring = project;
        model::SymbolId event = handler.handlesEvent;
        if (const model::ForeignHandler* foreign = group_ != nullptr ? group_->ForeignHandlerOf(project, id) : nullptr) {
            declaring = foreign->project;
            event = foreign->event;
        }
        if (event == model::kNoSymbol) continue;
        byFile[handler.file].push_back({declaring, {event, handler.file, handler.line, handler.column,
                                                    static_cast<std::uint32_t>(handler.name.size()), id,
                                                    model::UseKind::Plain}});
    }
    return byFile;
}

std::string Site::GroupName() const { return group_ != nullptr ? FileStem(group_->groupPath) : std::string(); }

void Site::Build(std::vector<const model::ProjectModel*> models, const PageBudget& budget,
                 const model::ForEachIndex& forEach) {
    budget_ = budget;
    for (const char* shared : {kStyle, kSearchScript, kTextSearchScript, kSortScript, kZoomScript, kUsesScript, kTitlesScript, kIcon}) namer_.Claim(shared, "");
    if (IsGroup()) namer_.Claim(TopIndex(), "");
    for (const model::ProjectModel* model : models) {
        // A group's members each get a directory named after the project.
        const std::string root = IsGroup() ? namer_.ClaimDirectory(AnchorName("", model->Name())) : std::string();
        for (const char* own : {"index.html", "symbols.html", "search-index.js", "text-index.js", "xref.json"}) namer_.Claim(root + own, "");
        Project& project = projects_.emplace_back();
        for (const ExtraPage& extra : extraPages_) {
            const std::size_t parts = project.mostParts.emplace_back(MostPartsOf(extra, model->files, model->symbols));
            namer_.Claim(root + extra.file, "");
            // The other parts, "dead-code-2.html" on, as ExtraPagePart names them.
            const std::size_t dot = extra.file.rfind('.');
            const std::string extension = dot == std::string::npos ? std::string() : extra.file.substr(dot);
            namer_.ClaimNumbered(root + extra.file.substr(0, dot), extension, parts);
        }
        project.model = model;
        project.map = std::make_unique<SiteMap>(*model, root, namer_, budget, forEach);
        project.crossByFile.resize(model->files.size());
    }
    for (std::uint32_t p = 0; p < projects_.size(); ++p) projects_[p].handlersByFile = HandlerUses(p);
    if (group_ != nullptr) {
        for (const model::CrossReference& cross : group_->crossReferences) {
            projects_[cross.fromProject].crossByFile[cross.reference.file].push_back(&cross);
        }
    }
    CollectUses(forEach);
    for (std::size_t p = 0; p < projects_.size(); ++p) {
        projects_[p].map->PlanSymbolIndex(UseBytes(p, forEach), namer_, budget, forEach);
    }
}

std::size_t Site::MostParts(std::size_t project, std::string_view file) const {
    const auto page = std::find_if(extraPages_.begin(), extraPages_.end(), [&](const ExtraPage& extra) { return extra.file == file; });
    return page == extraPages_.end() ? 0 : projects_[project].mostParts[static_cast<std::size_t>(page - extraPages_.begin())];
}

std::vector<std::vector<std::uint32_t>> Site::UseBytes(std::size_t project, const model::ForEachIndex& forEach) const {
    const model::ProjectModel& model = Model(project);
    std::vector<std::vector<std::uint32_t>> useBytes(model.symbols.size());
    // File by file, whose symbols lie together.
    forEach(model.files.size(), [&](std::size_t file) {
        for (model::SymbolId id = model.files[file].firstSymbol; id < model.files[file].endSymbol; ++id) {
            if (model::IsProcedureLevel(model.symbols[id].kind)) continue;  // not in the index
            for (const Use& use : UsesOf(project, id)) {
                const model::Reference& at = *use.reference;
                const std::size_t line =
                    std::min(Model(use.project).files[at.file].source.Line(at.line).size(), std::max(kWholeLine, 2 * kExcerptEitherSide + at.length));
                const std::size_t page = Map(use.project).File(at.file).parts.front().page.size();
                useBytes[id].push_back(static_cast<std::uint32_t>(120 + 2 * page + line));
            }
        }
    });
    return useBytes;
}

void Site::CollectUses(const model::ForEachIndex& forEach) {
    for (std::uint32_t p = 0; p < projects_.size(); ++p) CollectUsesOf(p, forEach);
}

void Site::CollectUsesOf(std::uint32_t p, const model::ForEachIndex& forEach) {
    Project& project = projects_[p];
    const std::vector<model::SourceFile>& files = project.model->files;
    const std::size_t symbols = project.model->symbols.size();
    // The symbols in ranges, each range's uses gathered and placed on a worker of its own; at
    // most 64 of them, so that the lists of many files by many ranges stay few.
    const std::size_t rangeSize = std::max<std::size_t>(8192, (symbols + 63) / 64);
    const std::size_t ranges = (symbols + rangeSize - 1) / rangeSize;
    // By file and then the uses from the group's other projects, the uses of each range in order.
    std::vector<std::vector<std::vector<Use>>> split(files.size() + 1, std::vector<std::vector<Use>>(ranges));
    const auto add = [&](std::size_t from, Use use) { split[from][use.reference->symbol / rangeSize].push_back(use); };
    forEach(files.size(), [&](std::size_t file) {
        for (const model::Reference& reference : files[file].references) add(file, {p, &reference});
        for (const Project::HandlerUse& handler : project.handlersByFile[file]) {
            if (handler.project == p) add(file, {p, &handler.reference});
        }
    });
    if (group_ != nullptr) {
        for (const model::CrossReference& cross : group_->crossReferences) {
            if (cross.toProject == p) add(files.size(), {cross.fromProject, &cross.reference});
        }
        // Handlers in the other members of Events this one declares.
        for (std::uint32_t other = 0; other < projects_.size(); ++other) {
            if (other == p) continue;
            for (const auto& byFile : projects_[other].handlersByFile) {
                for (const Project::HandlerUse& handler : byFile) {
                    if (handler.project == p) add(files.size(), {other, &handler.reference});
                }
            }
        }
    }
    // Counted first, then placed: every list in one array.
    project.useStart.assign(symbols + 1, 0);
    forEach(ranges, [&](std::size_t range) {
        for (const auto& from : split) {
            for (const Use& use : from[range]) ++project.useStart[use.reference->symbol + 1];
        }
    });
    for (std::size_t n = 1; n < project.useStart.size(); ++n) project.useStart[n] += project.useStart[n - 1];
    project.uses.resize(project.useStart.back());
    forEach(ranges, [&](std::size_t range) {
        const std::size_t begin = range * rangeSize;
        const auto first = project.useStart.begin() + static_cast<std::ptrdiff_t>(begin);
        std::vector<std::uint32_t> next(first, first + static_cast<std::ptrdiff_t>(std::min(rangeSize, symbols - begin)));
        for (const auto& from : split) {
            for (const Use& use : from[range]) project.uses[next[use.reference->symbol - begin]++] = use;
        }
    });
}

std::span<const Use> Site::UsesOf(std::size_t project, model::SymbolId symbol) const {
    const Project& own = projects_[project];
    return std::span<const Use>(own.uses).subspan(own.useStart[symbol], own.useStart[symbol + 1] - own.useStart[symbol]);
}

std::vector<CodeLink> Site::LinksOf(std::size_t project, model::FileId file) const {
    const Project& own = projects_[project];
    std::vector<CodeLink> links;
    for (const model::Reference& reference : own.model->files[file].references) {
        links.push_back({&reference, static_cast<std::uint32_t>(project)});
    }
    const auto& cross = own.crossByFile[file];
    if (cross.empty()) return links;
    for (const model::CrossReference* use : cross) links.push_back({&use->reference, use->toProject});
    std::stable_sort(links.begin(), links.end(), [](const CodeLink& a, const CodeLink& b) {
        return std::tie(a.reference->line, a.reference->column) < std::tie(b.reference->line, b.reference->column);
    });
    return links;
}

}  // namespace pellorin::site
