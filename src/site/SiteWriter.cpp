#include "site/SiteWriter.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <variant>

#include "model/GroupModel.h"
#include "platform/RunTimeError.h"
#include "platform/WorkerPool.h"
#include "site/Assets.h"
#include "site/FormPage.h"
#include "site/IndexPage.h"
#include "site/PageFrame.h"
#include "site/SearchIndex.h"
#include "site/Site.h"
#include "site/SourcePage.h"
#include "site/SymbolIndex.h"
#include "site/XrefJson.h"

namespace pellorin::site {

namespace {

// Appends a file's bytes, or a piece of them.
using Maker = std::function<void(std::string&)>;

// One file of the site: where it goes and how it is made, in pieces that can be made side by side
// and are written one after the other.
struct SiteFile {
    std::string path;  // relative to the output directory
    std::vector<Maker> pieces;
};

std::vector<Maker> XrefPieces(const Site& site, const SiteExtensions& extensions, std::size_t p,
                              const PageBudget& budget) {
    const auto xref = std::make_shared<const XrefJson>(site, extensions, p, budget.xrefEntries);
    std::vector<Maker> pieces;
    for (std::size_t n = 0; n < xref->PieceCount(); ++n) {
        pieces.push_back([xref, n](std::string& out) { xref->AppendPiece(out, n); });
    }
    return pieces;
}

// Strings that pages are made in, handed back once a page is written: a page grows to a megabyte
// or two, and memory that the system gives anew each time costs a page fault every 4 KB.
class Buffers {
public:
    std::string Take() {
        std::lock_guard lock(mutex_);
        if (free_.empty()) return {};
        std::string buffer = std::move(free_.back());
        free_.pop_back();
        return buffer;
    }
    void Give(std::string& buffer) {
        buffer.clear();
        std::lock_guard lock(mutex_);
        if (buffer.capacity() <= kKept) free_.push_back(std::move(buffer));
        std::string().swap(buffer);
    }

private:
    static constexpr std::size_t kKept = 4 << 20;
    std::mutex mutex_;
    std::vector<std::string> free_;
};

std::vector<SiteFile> FilesOfProject(const Site& site, const SiteExtensions& extensions, std::size_t p,
                                     const PageBudget& budget) {
    const SiteMap& map = site.Map(p);
    const model::ProjectModel& model = site.Model(p);
    // The longest to make come first, so that the pages go on being made meanwhile.
    std::vector<SiteFile> files{{map.XrefFile(), XrefPieces(site, extensions, p, budget)},
                                {map.SearchIndex(), {[&, p](std::string& out) { AppendSearchIndexScript(out, site, p); }}}};
    for (const model::SourceFile& file : model.files) {
        const FilePlace& place = map.File(file.id);
        for (std::size_t part = 0; part < place.parts.size(); ++part) {
            files.push_back({place.parts[part].page, {[&, p, part, id = file.id](std::string& out) {
                                 AppendSourcePage(out, site, extensions, p, id, part);
                             }}});
        }
        if (!place.designPage.empty()) {
            files.push_back({place.designPage, {[&, p, id = file.id](std::string& out) { AppendFormPage(out, site, p, id); }}});
        }
    }
    files.push_back({map.IndexPage(), {[&, p](std::string& out) { AppendIndexPage(out, site, extensions, p); }}});
    if (SymbolIndexIsSplit(site, p)) {
        files.push_back({map.SymbolsPage(), {[&, p](std::string& out) { AppendSymbolLettersPage(out, site, p); }}});
    }
    for (std::size_t n = 0; n < map.SymbolIndexPages().size(); ++n) {
        files.push_back(
            {map.SymbolIndexPages()[n].page, {[&, p, n](std::string& out) { AppendSymbolIndexPage(out, site, p, n); }}});
    }
    for (const auto& extension : extensions) {
        const std::vector<std::string> data = extension->DataFiles();
        for (std::size_t n = 0; n < data.size(); ++n) {
            files.push_back({map.Root() + data[n], {[&site, &extension, p, n](std::string& out) {
                                 extension->WriteDataFile(site, p, n, out);
                             }}});
        }
    }
    for (const auto& extension : extensions) {
        const std::vector<ExtraPage> own = extension->Pages();
        for (std::size_t k = 0; k < own.size(); ++k) {
            const std::size_t parts = std::clamp<std::size_t>(extension->PartCount(site, p, k), 1, own[k].mostParts);
            for (std::size_t part = 0; part < parts; ++part) {
                const std::string page = map.Root() + ExtraPagePart(own[k].file, part);
                const std::string title = own[k].label + (part == 0 ? "" : ", page " + std::to_string(part + 1));
                files.push_back({page, {[&site, &extension, p, k, part, page, title](std::string& out) {
                                     const PageContext context{site, p, page, part};
                                     PageHeading heading;
                                     heading.title = title;
                                     heading.trail.push_back(title);
                                     heading.usesTables = true;
                                     BeginPage(out, context, heading);
                                     extension->WritePage(context, k, out);
                                     EndPage(out, context, heading);
                                 }}});
            }
        }
    }
    return files;
}

std::vector<SiteFile> FilesOfSite(const Site& site, const SiteExtensions& extensions, const PageBudget& budget) {
    std::vector<SiteFile> files;
    for (std::size_t p = 0; p < site.ProjectCount(); ++p) {
        std::vector<SiteFile> own = FilesOfProject(site, extensions, p, budget);
        files.insert(files.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    if (site.IsGroup()) files.push_back({site.TopIndex(), {[&](std::string& out) { AppendGroupIndexPage(out, site); }}});
    for (const Asset& asset : SiteAssets()) {
        files.push_back({std::string(asset.name), {[bytes = asset.bytes](std::string& out) { out += bytes; }}});
    }
    return files;
}

class SiteRun {
public:
    SiteRun(FileSystem& fs, Display& display, const SiteRequest& request, SiteExtensions extensions)
        : fs_(fs), display_(display), request_(request), extensions_(std::move(extensions)),
          workers_(request.workers < 1 ? CoreCount() : request.workers) {}

    SiteOutcome Run() {
        std::unique_ptr<OutputGuard> guard;
        try {
            guard = fs_.GuardOutput(request_.outDir);
        } catch (const RunTimeError& error) {
            outcome_.refusal = error.Code() == ErrorCode::DirectoryBusy
                                   ? "Another conversion is writing into " + request_.outDir
                                   : std::string(error.what());
            return std::move(outcome_);
        }
        outcome_.started = true;
        Status("Reading the project", 0);
        model::ModelOptions options;
        options.codePage = request_.codePage;
        options.forEach = ForEach();
        if (model::IsGroupPath(request_.project)) {
            const model::GroupModel group = model::BuildGroupModel(fs_, request_.project, options);
            Report(group.problems);
            for (const model::ProjectModel& project : group.projects) Report(project.problems);
            Write(Site(group, request_.budget, ExtraPages()));
        } else {
            const model::ProjectModel project = model::BuildProjectModel(fs_, request_.project, options);
            Report(project.problems);
            Write(Site(project, request_.budget, ExtraPages()));
        }
        return std::move(outcome_);
    }

private:
    model::ForEachIndex ForEach() const {
        return [this](std::size_t count, const std::function<void(std::size_t)>& body) {
            RunInOrder(workers_, count, [&](std::size_t n, int) { body(n); }, [](std::size_t) {});
        };
    }

    void Status(const std::string& text, int progress) {
        display_.SetText(Control::txtMessage, text);
        display_.SetProgress(progress);
    }

    void Report(const std::vector<model::Problem>& problems) {
        for (const model::Problem& problem : problems) outcome_.log.Add({problem.file, problem.reason});
    }

    std::vector<ExtraPage> ExtraPages() const {
        std::vector<ExtraPage> pages;
        for (const auto& extension : extensions_) {
            for (ExtraPage& page : extension->Pages()) pages.push_back(std::move(page));
        }
        return pages;
    }

    void Write(const Site& site) {
        for (auto& extension : extensions_) {
            for (std::size_t p = 0; p < site.ProjectCount(); ++p) extension->Prepare(site, p, ForEach());
        }
        std::vector<SiteFile> files = FilesOfSite(site, extensions_, request_.budget);
        MakeDirectories(files);
        struct Job {
            std::size_t file;
            std::size_t piece;
        };
        std::vector<Job> jobs;
        for (std::size_t f = 0; f < files.size(); ++f) {
            for (std::size_t n = 0; n < files[f].pieces.size(); ++n) jobs.push_back({f, n});
        }
        std::vector<std::string> made(jobs.size());
        std::vector<StepLog> failed(jobs.size());  // a log per piece: workers share none
        Buffers buffers;
        const auto work = [&](std::size_t k, int) {
            made[k] = buffers.Take();
            const SiteFile& file = files[jobs[k].file];
            failed[k].Run([&] { file.pieces[jobs[k].piece](made[k]); }, [&] { return file.path; });
        };
        std::unique_ptr<TextWriter> writer;  // of the file being written
        bool broken = false;                 // a piece of it could not be made or written
        std::size_t bytes = 0;
        const auto merge = [&](std::size_t k) {
            const SiteFile& file = files[jobs[k].file];
            const bool first = jobs[k].piece == 0;
            const bool last = jobs[k].piece + 1 == file.pieces.size();
            if (first) {
                broken = false;
                bytes = 0;
            }
            broken = broken || !failed[k].Clean();
            outcome_.log.Append(failed[k]);
            if (!broken) {
                broken = !outcome_.log.Run(
                    [&] {
                        if (first) writer = fs_.OpenWrite(request_.outDir + "/" + file.path);
                        writer->Write(made[k]);
                        if (last) writer->Close();
                    },
                    [&] { return file.path; });
                bytes += made[k].size();
            }
            if (last) {
                writer.reset();
                if (!broken) Written(file.path, bytes);
            }
            buffers.Give(made[k]);
            Status("Writing the site: " + std::to_string(jobs[k].file + 1) + " of " + std::to_string(files.size()) +
                       " files",
                   static_cast<int>((k + 1) * 100 / jobs.size()));
        };
        RunInOrder(workers_, jobs.size(), work, merge);
    }

    // Every directory the files go into, parents first.
    void MakeDirectories(const std::vector<SiteFile>& files) {
        std::set<std::string> directories;
        for (const SiteFile& file : files) {
            for (std::size_t slash = file.path.find('/'); slash != std::string::npos; slash = file.path.find('/', slash + 1)) {
                directories.insert(file.path.substr(0, slash));
            }
        }
        for (const std::string& directory : directories) {
            const std::string path = request_.outDir + "/" + directory;
            if (fs_.IsDirectory(path)) continue;
            outcome_.log.Run([&] { fs_.MakeDirectory(path); }, [&] { return directory + " (making the directory)"; });
        }
    }

    void Written(const std::string& path, std::size_t bytes) {
        ++outcome_.pages;
        outcome_.bytes += bytes;
        if (path.ends_with(".html")) outcome_.largestPage = std::max(outcome_.largestPage, bytes);
    }

    FileSystem& fs_;
    Display& display_;
    const SiteRequest& request_;
    SiteExtensions extensions_;
    int workers_;
    SiteOutcome outcome_;
};

}  // namespace

SiteOutcome WriteSite(FileSystem& fs, Display& display, const SiteRequest& request, SiteExtensions extensions) {
    return SiteRun(fs, display, request, std::move(extensions)).Run();
}

}  // namespace pellorin::site
