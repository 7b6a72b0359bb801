#include "site/SitePlan.h"

#include <algorithm>
#include <memory>

#include "site/code_pages/SourcePage.h"
#include "site/data_files/SearchIndex.h"
#include "site/data_files/TextIndex.h"
#include "site/data_files/XrefJson.h"
#include "site/form_pages/FormPage.h"
#include "site/index_pages/IndexPage.h"
#include "site/index_pages/SymbolIndex.h"
#include "site/skeleton/Assets.h"
#include "site/skeleton/PageFrame.h"

namespace pellorin::site {

namespace {

std::vector<Maker> XrefPieces(const Site& site, const SiteExtensions& extensions, std::size_t p,
                              const PageBudget& budget) {
    const auto xref = std::make_shared<const XrefJson>(site, extensions, p, budget.xrefEntries);
    std::vector<Maker> pieces;
    for (std::size_t n = 0; n < xref->PieceCount(); ++n) {
        pieces.push_back([xref, n](std::string& out) { xref->AppendPiece(out, n); });
    }
    return pieces;
}

void AddTextIndex(std::vector<SiteFile>& files, const Site& site, std::size_t p, const model::ForEachIndex& forEach) {
    const auto index = std::make_shared<const TextIndex>(site, p, forEach);
    files.push_back({index->ManifestPath(), {[index](std::string& out) { index->AppendManifest(out); }}});
    for (std::size_t n = 0; n < index->ShardCount(); ++n) {
        files.push_back({index->ShardPath(n), {[index, n](std::string& out) { index->AppendShard(out, n); }}});
    }
    for (std::size_t n = 0; n < index->BlockCount(); ++n) {
        files.push_back({index->BlockPath(n), {[index, n](std::string& out) { index->AppendBlock(out, n); }}});
    }
}

void AddExtensionPages(std::vector<SiteFile>& files, const Site& site, const SiteExtensions& extensions, std::size_t p) {
    const SiteMap& map = site.Map(p);
    for (const auto& extension : extensions) {
        const std::vector<ExtraPage> own = extension->Pages();
        for (std::size_t k = 0; k < own.size(); ++k) {
            // No more than were named for it: a page of no name is not written.
            const std::size_t parts =
                std::min(std::max<std::size_t>(extension->PartCount(site, p, k), 1), site.MostParts(p, own[k].file));
            for (std::size_t part = 0; part < parts; ++part) {
                const std::string page = map.Root() + ExtraPagePart(own[k].file, part);
                const std::string title = own[k].label + (part == 0 ? "" : ", page " + std::to_string(part + 1));
                files.push_back({page, {[&site, &extension, p, k, part, page, title](std::string& out) {
                                     const PageContext context{site, p, page, part};
                                     PageHeading heading;
                                     heading.title = title;
                                     heading.trail.push_back(title);
                                     heading.usesTables = true;
                                     const std::size_t begin = BeginPage(out, context, heading);
                                     extension->WritePage(context, k, out);
                                     EndPage(out, context, heading, begin);
                                 }},
                                 Keeping::Lists});
            }
        }
    }
}

std::vector<SiteFile> FilesOfProject(const Site& site, const SiteExtensions& extensions, std::size_t p,
                                     const PageBudget& budget, const model::ForEachIndex& forEach,
                                     const std::string& leftOutNotice) {
    const SiteMap& map = site.Map(p);
    const model::ProjectModel& model = site.Model(p);
    // The longest to make come first, so that the pages go on being made meanwhile.
    std::vector<SiteFile> files{{map.XrefFile(), XrefPieces(site, extensions, p, budget), Keeping::CrossReference},
                                {map.SearchIndex(), {[&, p](std::string& out) { AppendSearchIndexScript(out, site, p); }}}};
    AddTextIndex(files, site, p, forEach);
    for (const auto& extension : extensions) {
        const std::vector<std::string> data = extension->DataFiles();
        for (std::size_t n = 0; n < data.size(); ++n) {
            std::vector<Maker> pieces;
            for (std::size_t piece = 0; piece < extension->DataFilePieces(site, p, n); ++piece) {
                pieces.push_back([&site, &extension, p, n, piece](std::string& out) {
                    extension->WriteDataFile(site, p, n, piece, out);
                });
            }
            files.push_back({map.Root() + data[n], std::move(pieces), Keeping::Data});
        }
    }
    AddExtensionPages(files, site, extensions, p);
    for (const model::SourceFile& file : model.files) {
        const FilePlace& place = map.File(file.id);
        for (std::size_t part = 0; part < place.parts.size(); ++part) {
            files.push_back({place.parts[part].page, {[&, p, part, id = file.id](std::string& out) {
                                 AppendSourcePage(out, site, extensions, p, id, part);
                             }},
                             Keeping::Code});
        }
        if (!place.designPage.empty()) {
            files.push_back({place.designPage,
                             {[&, p, id = file.id](std::string& out) { AppendFormPage(out, site, p, id); }},
                             Keeping::Designs});
        }
    }
    files.push_back({map.IndexPage(),
                     {[&, p](std::string& out) { AppendIndexPage(out, site, extensions, p, leftOutNotice); }},
                     Keeping::Always, true});
    if (SymbolIndexIsSplit(site, p)) {
        files.push_back({map.SymbolsPage(), {[&, p](std::string& out) { AppendSymbolLettersPage(out, site, p); }}});
    }
    for (std::size_t n = 0; n < map.SymbolIndexPages().size(); ++n) {
        files.push_back({map.SymbolIndexPages()[n].page,
                         {[&, p, n](std::string& out) { AppendSymbolIndexPage(out, site, p, n); }},
                         Keeping::SymbolIndex});
    }
    return files;
}

}  // namespace

std::vector<SiteFile> FilesOfSite(const Site& site, const SiteExtensions& extensions, const PageBudget& budget,
                                  const model::ForEachIndex& forEach, const std::string& leftOutNotice) {
    std::vector<SiteFile> files;
    for (std::size_t p = 0; p < site.ProjectCount(); ++p) {
        std::vector<SiteFile> own = FilesOfProject(site, extensions, p, budget, forEach, leftOutNotice);
        files.insert(files.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    if (site.IsGroup()) {
        files.push_back({site.TopIndex(), {[&](std::string& out) { AppendGroupIndexPage(out, site, leftOutNotice); }},
                         Keeping::Always, true});
    }
    for (const Asset& asset : SiteAssets()) {
        files.push_back({std::string(asset.name), {[bytes = asset.bytes](std::string& out) { out += bytes; }}});
    }
    return files;
}

}  // namespace pellorin::site
