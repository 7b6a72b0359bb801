#include "site/SiteWriter.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>

#include "model/GroupModel.h"
#include "model/SourceRoot.h"
#include "platform/CpuCount.h"
#include "platform/KeptUntilExit.h"
#include "platform/RunTimeError.h"
#include "platform/WorkerPool.h"
#include "site/OutputBound.h"
#include "site/RunProgress.h"
#include "site/SitePlan.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

namespace {

// Strings that pieces are made in, handed back once written and taken again: a page grows to a
// megabyte or two, and memory the system gives anew costs a page fault every 4 KB.
class Buffers {
public:
    std::string Take() {
        std::lock_guard lock(mutex_);
        if (free_.empty()) {
            // Room for the biggest page at once: a string that grows copies itself each time it
            // doubles, onto memory never touched before, while room not written costs nothing.
            std::string buffer;
            buffer.reserve(kKept);
            return buffer;
        }
        std::string buffer = std::move(free_.back());
        free_.pop_back();
        return buffer;
    }
    // One that holds no memory of its own, or too much to keep, is let go.
    void Give(std::string buffer) {
        if (buffer.capacity() <= std::string().capacity() || buffer.capacity() > kKept) return;
        buffer.clear();
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(buffer));
    }

private:
    static constexpr std::size_t kKept = 4 << 20;
    std::mutex mutex_;
    std::vector<std::string> free_;
};

class SiteRun {
public:
    SiteRun(FileSystem& fs, Display& display, const SiteRequest& request, SiteExtensions extensions)
        : fs_(fs), display_(display), request_(request), extensions_(std::move(extensions)),
          workers_(request.workers < 1 ? CoreCount(fs) : request.workers), progress_(display) {}

    SiteOutcome Run() {
        if (!request_.force && HoldsSomethingElse()) {
            outcome_.refusal = request_.outDir + " holds files that are not a site: name an empty or new directory, "
                                                 "or give --force to replace what it holds";
            return std::move(outcome_);
        }
        std::unique_ptr<StagedOutput> staged;
        try {
            staged = fs_.StageOutput(request_.outDir);
            writeRoot_ = staged->Directory();
        } catch (const RunTimeError& error) {
            outcome_.refusal = OutputDirectoryRefusal(error, request_.outDir);
            return std::move(outcome_);
        }
        outcome_.started = true;
        // Before the workers start: a child forked while another thread holds a lock (the
        // allocator's, under a sanitizer) would wait for it for ever.
        for (auto& extension : extensions_) extension->Begin(workers_);
        team_ = std::make_unique<WorkerTeam>(workers_);
        progress_.Begin(RunProgress::Reading, "Reading the project");
        model::ModelOptions options;
        options.codePage = request_.codePage;
        options.reading = model::SourceRootRules(fs_, request_.project, request_.sourceRoot, request_.mostFileBytes);
        options.forEach = ForEach();
        // A project too big for the memory there is ends the run as a failure, not the process: the
        // previous site stays as it was.
        outcome_.log.Run([&] { ReadAndPublish(options); }, [&] { return request_.project; });
        Conclude(*staged);
        return std::move(outcome_);
    }

private:
    void ReadAndPublish(const model::ModelOptions& options) {
        if (model::IsGroupPath(request_.project)) {
            auto group = std::make_unique<model::GroupModel>(model::BuildGroupModel(fs_, request_.project, options));
            Report(group->problems);
            for (const model::ProjectModel& project : group->projects) Report(project.problems);
            Publish(std::move(group));
        } else {
            auto project = std::make_unique<model::ProjectModel>(model::BuildProjectModel(fs_, request_.project, options));
            Report(project->problems);
            Publish(std::move(project));
        }
    }

    // A site of an earlier run has its index and the shared assets at the top.
    bool HoldsSomethingElse() const {
        const std::string& out = request_.outDir;
        if (!fs_.IsDirectory(out) || fs_.IsEmptyDirectory(out)) return false;
        return !(fs_.Exists(out + "/index.html") && fs_.Exists(out + "/" + Site::kStyle) &&
                 fs_.Exists(out + "/" + Site::kSearchScript));
    }

    bool Stopped() const { return request_.stopRequested && request_.stopRequested(); }

    // The new site takes the directory's place only when stopped by nothing and written whole.
    void Conclude(StagedOutput& staged) {
        outcome_.stopped = Stopped();
        if (outcome_.stopped || outcome_.log.Failures().size() > failuresBeforeWriting_) return;
        outcome_.log.Run(
            [&] {
                staged.Commit(workers_);
                outcome_.replaced = true;
            },
            [&] { return request_.outDir + " (putting the new site in its place)"; });
    }

    template <class Model>
    void Publish(std::unique_ptr<Model> model) {
        if (Stopped()) return;  // each step of the model stands on the one before: it is read whole
        progress_.Begin(RunProgress::Mapping, "Mapping the site");
        auto site = std::make_unique<Site>(*model, request_.budget, ExtraPages(), ForEach());
        Write(*site);
        Finish(std::move(site), std::move(model));
    }

    // The site, the model it reads and what the extensions worked out from them: freed, or kept
    // for the system to drop at exit.
    template <class Model>
    void Finish(std::unique_ptr<Site> site, std::unique_ptr<Model> model) {
        for (auto& extension : extensions_) extension->Settle();
        if (!request_.keepModelUntilExit) {
            site.reset();  // before the model it reads
            return;
        }
        KeepUntilExit(std::move(site));
        KeepUntilExit(std::move(model));
        KeepUntilExit(std::make_unique<SiteExtensions>(std::move(extensions_)));
    }

    // No index waits for those before it; the merges, in order, only move the bar on.
    model::ForEachIndex ForEach() {
        return [this](std::size_t count, const std::function<void(std::size_t)>& body) {
            progress_.StartPass();
            team_->RunInOrder(
                count, count, [&](std::size_t n, int) { body(n); }, [&](std::size_t n) { progress_.PassStep(n + 1, count); });
        };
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
        progress_.Begin(RunProgress::Analysing, "Analysing the code");
        for (auto& extension : extensions_) {
            for (std::size_t p = 0; p < site.ProjectCount(); ++p) extension->Prepare(site, p, ForEach());
        }
        progress_.Begin(RunProgress::Planning, "Planning the pages");
        const std::vector<SiteFile> files = FilesOfSite(site, extensions_, request_.budget, ForEach(), leftOutNotice_);
        failuresBeforeWriting_ = outcome_.log.Failures().size();
        sizes_.assign(files.size(), 0);
        MakeDirectories(files);
        progress_.Begin(RunProgress::Writing, "Writing the site");
        std::vector<Job> jobs;
        for (std::size_t f = 0; f < files.size(); ++f) {
            for (std::size_t n = 0; n < files[f].pieces.size(); ++n) jobs.push_back({&files[f], f, n});
        }
        std::vector<Done> done(jobs.size());
        Buffers buffers;
        PieceWriting pieces;
        // Nothing waits long for its merge: the pages are on the disk by then.
        team_->RunInOrder(
            jobs.size(), jobs.size(), [&](std::size_t k, int) { Make(jobs[k], done[k], buffers); },
            [&](std::size_t k) {
                Merge(jobs[k], done[k], pieces);
                buffers.Give(std::move(done[k].bytes));
                done[k] = Done{};
                display_.SetText(Control::txtMessage, "Writing the site: " + std::to_string(jobs[k].index + 1) + " of " +
                                                          std::to_string(files.size()) + " files");
                progress_.Fill(static_cast<double>(k + 1) / static_cast<double>(jobs.size()));
            });
        KeepWithinBound(site, files);
    }

    // Once every file is written, in the order of the files: the same whatever the number of
    // workers. What the bound leaves out is replaced by a note, and the index pages say what.
    void KeepWithinBound(const Site& site, const std::vector<SiteFile>& files) {
        if (Stopped() || outcome_.log.Failures().size() > failuresBeforeWriting_) return;
        const std::size_t bound = OutputBound(SourceBytes(site, fs_), request_.budget);
        const std::vector<std::size_t> leftOut = FilesLeftOut(files, sizes_, bound);
        if (leftOut.empty()) return;
        const std::string index = site.IsGroup() ? site.TopIndex() : site.Map(0).IndexPage();
        for (const std::size_t n : leftOut) Replace(files[n], n, LeftOutNote(files[n].path, index, bound));
        leftOutNotice_ = LeftOutNotice(files, leftOut, bound);
        for (std::size_t n = 0; n < files.size(); ++n) {
            if (!files[n].index) continue;
            std::string page;
            if (outcome_.log.Run([&] { files[n].pieces.front()(page); }, [&] { return files[n].path; })) {
                Replace(files[n], n, page);
            }
        }
        outcome_.leftOut = leftOut.size();
        outcome_.largestPage = 0;
        for (std::size_t n = 0; n < files.size(); ++n) {
            if (files[n].path.ends_with(".html")) outcome_.largestPage = std::max(outcome_.largestPage, sizes_[n]);
        }
    }

    void Replace(const SiteFile& file, std::size_t n, const std::string& bytes) {
        const bool written = outcome_.log.Run(
            [&] {
                const std::unique_ptr<TextWriter> writer = fs_.OpenWrite(writeRoot_ + "/" + file.path);
                writer->Write(bytes);
                writer->Close();
            },
            [&] { return file.path; });
        if (!written) return;
        outcome_.bytes = outcome_.bytes - sizes_[n] + bytes.size();
        sizes_[n] = bytes.size();
    }

    struct Job {
        const SiteFile* file;
        std::size_t index;  // of the file
        std::size_t piece;
    };

    // What making a piece (and writing it, for a file of one piece) leaves for its merge.
    struct Done {
        StepLog log;  // a log per piece: workers share none
        std::string bytes;  // a piece of a file of several, which the merges write in order
        bool written = false;
        std::size_t size = 0;  // of a file written whole
    };

    // The file of several pieces being written by the merges.
    struct PieceWriting {
        std::unique_ptr<TextWriter> writer;
        bool broken = false;  // a piece of it could not be made or written
        std::size_t bytes = 0;
    };

    // On a worker.
    void Make(const Job& job, Done& done, Buffers& buffers) const {
        if (Stopped()) return;
        const SiteFile& file = *job.file;
        const auto where = [&] { return file.path; };
        const Maker& make = file.pieces[job.piece];
        if (file.pieces.size() > 1) {
            done.bytes = buffers.Take();
            done.log.Run([&] { make(done.bytes); }, where);
            return;
        }
        std::string page = buffers.Take();
        const auto write = [&] {
            const std::unique_ptr<TextWriter> writer = fs_.OpenWrite(writeRoot_ + "/" + file.path);
            writer->Write(page);
            writer->Close();
        };
        done.written = done.log.Run([&] { make(page); }, where) && done.log.Run(write, where);
        done.size = page.size();
        buffers.Give(std::move(page));
    }

    // On the calling thread, in the order of the pieces.
    void Merge(const Job& job, const Done& done, PieceWriting& pieces) {
        const SiteFile& file = *job.file;
        outcome_.log.Append(done.log);
        if (file.pieces.size() == 1) {
            if (done.written) Written(job.index, file.path, done.size);
            return;
        }
        const bool first = job.piece == 0;
        const bool last = job.piece + 1 == file.pieces.size();
        if (first) pieces = PieceWriting{};
        pieces.broken = pieces.broken || !done.log.Clean() || Stopped();
        if (!pieces.broken) {
            pieces.broken = !outcome_.log.Run(
                [&] {
                    if (first) pieces.writer = fs_.OpenWrite(writeRoot_ + "/" + file.path);
                    pieces.writer->Write(done.bytes);
                    if (last) pieces.writer->Close();
                },
                [&] { return file.path; });
            pieces.bytes += done.bytes.size();
        }
        if (last) {
            pieces.writer.reset();
            if (!pieces.broken) Written(job.index, file.path, pieces.bytes);
        }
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
            const std::string path = writeRoot_ + "/" + directory;
            if (fs_.IsDirectory(path)) continue;
            outcome_.log.Run([&] { fs_.MakeDirectory(path); }, [&] { return directory + " (making the directory)"; });
        }
    }

    void Written(std::size_t index, const std::string& path, std::size_t bytes) {
        sizes_[index] = bytes;
        ++outcome_.pages;
        outcome_.bytes += bytes;
        if (path.ends_with(".html")) outcome_.largestPage = std::max(outcome_.largestPage, bytes);
    }

    FileSystem& fs_;
    Display& display_;
    const SiteRequest& request_;
    SiteExtensions extensions_;
    int workers_;
    std::unique_ptr<WorkerTeam> team_;  // for every stage of the run, once it has begun
    RunProgress progress_;
    SiteOutcome outcome_;
    std::string writeRoot_;  // the staging folder
    std::size_t failuresBeforeWriting_ = 0;
    std::vector<std::size_t> sizes_;  // of each file written, by its index
    std::string leftOutNotice_;       // what the index pages say of the files left out
};

}  // namespace

SiteOutcome WriteSite(FileSystem& fs, Display& display, const SiteRequest& request, SiteExtensions extensions) {
    return SiteRun(fs, display, request, std::move(extensions)).Run();
}

}  // namespace pellorin::site
