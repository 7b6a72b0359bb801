#include "site/AnalysisExtension.h"

#include <nlohmann/json.hpp>

#include "analysis/XrefAnalysis.h"
#include "site/CallSections.h"
#include "site/CallsData.h"
#include "site/DeadCodePage.h"
#include "site/GraphsPage.h"
#include "site/MetricsPage.h"
#include "site/Site.h"

namespace pellorin::site {

namespace {

class AnalysisExtension : public SiteExtension {
public:
    std::vector<ExtraPage> Pages() const override {
        return {{kDeadCodePage, "Dead code"}, {kGraphsPage, "Graphs"}, {kMetricsPage, "Metrics"}};
    }

    void Prepare(const Site& site, std::size_t project, const model::ForEachIndex& forEach) override {
        if (analyses_.size() <= project) analyses_.resize(project + 1);
        analyses_[project] = analysis::AnalyseProject(site.Model(project), forEach);
    }

    void WritePage(const PageContext& page, std::size_t which, std::string& html) const override {
        const AnalysisView view = View(page);
        switch (which) {
        case 0: AppendDeadCodePage(html, view); break;
        case 1: AppendGraphsPage(html, view); break;
        default: AppendMetricsPage(html, view); break;
        }
    }

    std::vector<std::string> DataFiles() const override { return {kCallsData}; }

    void WriteDataFile(const Site& site, std::size_t project, std::size_t, std::string& bytes) const override {
        AppendCallsData(bytes, site.Map(project), site.Model(project), analyses_[project]);
    }

    void CodePageScripts(const Site& site, std::size_t project, std::vector<std::string>& scripts) const override {
        scripts.push_back(site.Map(project).Root() + kCallsData);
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
        AppendDeadCodeCounts(html, view);
    }

    void AddToXref(const Site&, std::size_t project, nlohmann::ordered_json& xref) const override {
        xref["formGraph"] = analysis::FormGraphJson<nlohmann::ordered_json>(analyses_[project]);
    }

    void AddToXrefFile(const Site&, std::size_t project, model::FileId file, nlohmann::ordered_json& entry) const override {
        analysis::AddFileAnalysis(analyses_[project], file, entry);
    }

    void AddToXrefSymbol(const Site&, std::size_t project, model::SymbolId symbol,
                         nlohmann::ordered_json& entry) const override {
        analysis::AddSymbolAnalysis(analyses_[project], symbol, entry);
    }

private:
    AnalysisView View(const PageContext& page) const {
        return {page, page.site.Map(page.project), page.site.Model(page.project), analyses_[page.project]};
    }

    std::vector<analysis::ProjectAnalysis> analyses_;  // by project
};

}  // namespace

std::unique_ptr<SiteExtension> MakeAnalysisExtension() { return std::make_unique<AnalysisExtension>(); }

}  // namespace pellorin::site
