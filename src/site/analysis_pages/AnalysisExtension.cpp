#include "site/analysis_pages/AnalysisExtension.h"

#include <nlohmann/json.hpp>

#include "analysis/XrefAnalysis.h"
#include "site/analysis_pages/CallSections.h"
#include "site/analysis_pages/DeadCodePage.h"
#include "site/analysis_pages/GraphsPage.h"
#include "site/analysis_pages/MetricsPage.h"
#include "site/data_files/CallsData.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

namespace {

// The places of the pages in Pages().
enum OwnPage : std::size_t { kDeadCode, kGraphs, kMetrics };

class AnalysisExtension : public SiteExtension {
public:
    std::vector<ExtraPage> Pages() const override {
        return {{kDeadCodePage, "Dead code", kPartsAsNeeded}, {kGraphsPage, "Graphs"},
                {kMetricsPage, "Metrics", kPartsAsNeeded}};
    }

    // Each drawing process another fork: eight lay out a big project's drawings within the time
    // the rest of its site takes.
    static constexpr int kMostDrawingProcesses = 8;

    void Begin(int workers) override {
        if (workers > 1 && analysis::CanDrawGraphs()) {
            drawing_ = std::make_unique<analysis::DrawingProcesses>(std::min(workers, kMostDrawingProcesses));
        }
    }

    void Prepare(const Site& site, std::size_t project, const model::ForEachIndex& forEach) override {
        // Made once: a project's graphs are drawn on a thread that reads its analysis in place.
        if (projects_.empty()) projects_.resize(site.ProjectCount());
        Project& own = projects_[project];
        own.analysis = analysis::AnalyseProject(site.Model(project), forEach);
        own.names = QualifiedNames(site.Map(project), site.Model(project), forEach);
        // Started first, so that the drawing goes on while everything else is worked out.
        const PageContext graphsPage{site, project, site.Map(project).Root() + kGraphsPage};
        own.graphs = GraphsPage(View(graphsPage), drawing_.get());
        const std::vector<ExtraPage> pages = Pages();
        const auto mostParts = [&](OwnPage page) { return site.MostParts(project, pages[page].file); };
        // Each reads the analysis only.
        forEach(3, [&](std::size_t part) {
            const SiteMap& map = site.Map(project);
            const model::ProjectModel& model = site.Model(project);
            switch (part) {
            case 0: own.calls = CallsData(map, model, own.analysis); break;
            case 1: own.deadCode = DeadCodePage(map, model, own.analysis, site.Budget().listPage, mostParts(kDeadCode)); break;
            default: own.metrics = MetricsPage(map, model, own.analysis, site.Budget().listPage, mostParts(kMetrics)); break;
            }
        });
    }

    void Settle() override {
        for (const Project& project : projects_) project.graphs.Settle();
    }

    std::size_t PartCount(const Site&, std::size_t project, std::size_t which) const override {
        switch (which) {
        case kDeadCode: return projects_[project].deadCode.PartCount();
        case kMetrics: return projects_[project].metrics.PartCount();
        default: return 1;
        }
    }

    void WritePage(const PageContext& page, std::size_t which, std::string& html) const override {
        const AnalysisView view = View(page);
        switch (which) {
        case kDeadCode: projects_[page.project].deadCode.Append(html, view); break;
        case kGraphs: projects_[page.project].graphs.Append(html, view); break;
        default: projects_[page.project].metrics.Append(html, view); break;
        }
    }

    // The places of the files in DataFiles().
    enum OwnData : std::size_t { kCalls, kMetricsRowsData, kDeadCodeRowsData };

    std::vector<std::string> DataFiles() const override { return {kCallsData, kMetricsRows, kDeadCodeRows}; }

    std::size_t DataFilePieces(const Site&, std::size_t project, std::size_t which) const override {
        return which == kCalls ? projects_[project].calls.PieceCount() : 1;
    }

    void WriteDataFile(const Site& site, std::size_t project, std::size_t which, std::size_t piece,
                       std::string& bytes) const override {
        const Project& own = projects_[project];
        if (which == kCalls) {
            own.calls.AppendPiece(bytes, piece, site.Map(project), site.Model(project), own.analysis, own.names);
            return;
        }
        // Its links are those of a page in the project's directory.
        const PageContext page{site, project, site.Map(project).Root() + DataFiles()[which]};
        const AnalysisView view = View(page);
        if (which == kMetricsRowsData) {
            own.metrics.AppendRowsScript(bytes, view);
        } else {
            own.deadCode.AppendRowsScript(bytes, view);
        }
    }

    // The call data is loaded by the script only when a tree is first opened: a big project's is
    // megabytes, which every code page would otherwise read.
    void CodePageScripts(const Site&, std::size_t, std::vector<std::string>& scripts) const override {
        scripts.push_back(kCallTreeScript);
    }

    void ProcedureSections(const PageContext& page, model::SymbolId procedure, std::string& html) const override {
        AppendProcedureCalls(html, View(page), procedure);
    }

    void FileSections(const PageContext& page, model::FileId file, std::string& html) const override {
        AppendFileUses(html, View(page), file);
    }

    void IndexSections(const PageContext& page, std::string& html) const override {
        const AnalysisView view = View(page);
        AppendMetricsTotals(html, view);
        projects_[page.project].deadCode.AppendCounts(html, view);
    }

    void AppendToXref(const Site&, std::size_t project, std::string& members) const override {
        members += ",\"formGraph\":";
        analysis::AppendFormGraphJson(members, projects_[project].analysis);
    }

    void AddToXrefFile(const Site&, std::size_t project, model::FileId file, nlohmann::ordered_json& entry) const override {
        analysis::AddFileAnalysis(projects_[project].analysis, file, entry);
    }

    void AppendToXrefSymbol(const Site&, std::size_t project, model::SymbolId symbol, std::string& fields) const override {
        analysis::AppendSymbolAnalysisJson(fields, projects_[project].analysis, symbol);
    }

private:
    AnalysisView View(const PageContext& page) const {
        return {page, page.site.Map(page.project), page.site.Model(page.project), projects_[page.project].analysis,
                projects_[page.project].names};
    }

    struct Project {
        analysis::ProjectAnalysis analysis;
        std::vector<std::string> names;  // QualifiedNames
        CallsData calls;
        DeadCodePage deadCode;
        MetricsPage metrics;
        GraphsPage graphs;
    };
    // Before the projects, so that it outlasts the threads their graphs are drawn on.
    std::unique_ptr<analysis::DrawingProcesses> drawing_;  // none: each drawing laid out in turn
    std::vector<Project> projects_;
};

}  // namespace

std::unique_ptr<SiteExtension> MakeAnalysisExtension() { return std::make_unique<AnalysisExtension>(); }

}  // namespace pellorin::site
