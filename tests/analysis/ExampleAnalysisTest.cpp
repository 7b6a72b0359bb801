// The analysis of both example projects, read from the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "analysis/ProjectAnalysis.h"
#include "model/ModelProbe.h"
#include "platform/PosixFileSystem.h"

namespace pellorin::analysis {
namespace {

using model::testing::Describe;

struct Example {
    model::ProjectModel model;
    ProjectAnalysis analysis;
};

const Example& ExampleOf(const std::string& project) {
    static std::map<std::string, Example> examples;
    auto found = examples.find(project);
    if (found == examples.end()) {
        PosixFileSystem disk;
        found = examples.try_emplace(project).first;
        found->second.model = model::BuildProjectModel(disk, std::string(PELLORIN_SOURCE_DIR) + "/examples/" + project);
        found->second.analysis = AnalyseProject(found->second.model);
    }
    return found->second;
}

struct ExampleCase {
    std::string project;
    std::vector<std::string> dead;  // procedures the dead code list must hold
    std::vector<std::string> formEdges;
};

std::ostream& operator<<(std::ostream& out, const ExampleCase& c) { return out << c.project; }

class ExampleAnalysis : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleAnalysis, KnownDeadProceduresAreListedAndNoEventProcedureIs) {
    const Example& example = ExampleOf(GetParam().project);
    const model::ProjectModel& model = example.model;
    std::vector<std::string> listed;
    for (model::SymbolId id : DeadCode(model, example.analysis.liveness)) {
        listed.push_back(Describe(model, id));
        EXPECT_EQ(model.symbols[id].handles, model::kNoSymbol) << Describe(model, id) << " handles an event";
    }
    for (const std::string& dead : GetParam().dead) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), dead), listed.end()) << dead;
    }
    std::size_t events = 0;
    for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
        if (model.symbols[id].handles == model::kNoSymbol) continue;
        ++events;
        EXPECT_EQ(example.analysis.liveness[id], Liveness::Live) << Describe(model, id);
    }
    EXPECT_GT(events, 5u);
}

TEST_P(ExampleAnalysis, TheFormGraphLeadsFromTheStartupForm) {
    const Example& example = ExampleOf(GetParam().project);
    const model::ProjectModel& model = example.model;
    std::vector<std::string> edges;
    for (const FormEdge& edge : example.analysis.formGraph.edges) {
        if (edge.use != FormUse::Use) edges.push_back(Describe(model, edge.from) + " " + FormUseName(edge.use) + " " + Describe(model, edge.to));
    }
    EXPECT_EQ(edges, GetParam().formEdges);
    ASSERT_NE(example.analysis.formGraph.startup, model::kNoSymbol);
    EXPECT_EQ(Describe(model, example.analysis.formGraph.startup), model.files[0].vbName);
}

std::string Where(const UseSite& site) {
    return std::to_string(site.file) + ":" + std::to_string(site.line) + ":" + std::to_string(site.column);
}

// The parts that join what each file gives, a line an item, in their order, and what is live.
std::vector<std::string> JoinedParts(const model::ProjectModel& model, const ProjectAnalysis& analysis) {
    std::vector<std::string> lines;
    for (const CallEdge& edge : analysis.calls.Edges()) {
        std::string line = "call " + Describe(model, edge.caller) + " " + Describe(model, edge.callee);
        for (const UseSite& site : edge.sites) line += " " + Where(site);
        lines.push_back(line);
    }
    for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
        for (const CallEdge* edge : analysis.calls.Callers(id)) lines.push_back("caller " + Describe(model, edge->caller));
    }
    for (const FileUse& use : analysis.fileUses) {
        lines.push_back("file " + model.files[use.from].vbName + " " + model.files[use.to].vbName + " " +
                        std::to_string(use.uses) + " " + Where(use.first));
    }
    for (const FormEdge& edge : analysis.formGraph.edges) {
        lines.push_back("form " + Describe(model, edge.from) + " " + FormUseName(edge.use) + " " + Describe(model, edge.to) +
                        " " + Where(edge.site));
    }
    for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
        lines.push_back("liveness " + Describe(model, id) + " " + LivenessName(analysis.liveness[id]));
    }
    return lines;
}

// The workers may take the files in any order: here the last first.
void ForEachBackwards(std::size_t count, const std::function<void(std::size_t)>& body) {
    for (std::size_t n = count; n > 0; --n) body(n - 1);
}

TEST_P(ExampleAnalysis, IsTheSameWhateverOrderTheFilesAreTakenIn) {
    const Example& example = ExampleOf(GetParam().project);
    const std::vector<std::string> inOrder = JoinedParts(example.model, example.analysis);
    EXPECT_EQ(JoinedParts(example.model, AnalyseProject(example.model, ForEachBackwards)), inOrder);
    for (const char* part : {"call ", "caller ", "file ", "form ", "liveness "}) {
        EXPECT_TRUE(std::any_of(inOrder.begin(), inOrder.end(), [&](const std::string& line) { return line.starts_with(part); }))
            << part;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleAnalysis,
    ::testing::Values(ExampleCase{"vb3/STOCK.MAK",
                                  {"dbutil.StockReport"},
                                  {"frmStock.cmdEdit_Click show frmItemEdit", "frmStock.mnuFileReorder_Click load frmReorder",
                                   "frmStock.mnuFileReorder_Click show frmReorder", "frmStock.mnuHelpAbout_Click show frmAbout"}},
                      ExampleCase{"vb4/Orders.vbp",
                                  {"PRICING.BoxVolume", "PRICING.Carriage"},
                                  {"frmMain.lstOrders_DblClick show frmOrdEdit", "frmMain.mnuFileCustomers_Click load frmCustomer",
                                   "frmMain.mnuFileCustomers_Click show frmCustomer", "frmMain.mnuHelpAbout_Click show frmAbout"}}),
    [](const ::testing::TestParamInfo<ExampleCase>& info) { return info.index == 0 ? std::string("Vb3") : std::string("Vb4"); });

}  // namespace
}  // namespace pellorin::analysis
