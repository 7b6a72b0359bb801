// The analysis of both example projects, read from the disk.
#include <gtest/gtest.h>

#include <iostream>

#include "analysis/ProjectAnalysis.h"
#include "model/ModelProbe.h"
#include "platform/PosixFileSystem.h"

namespace pellorin::analysis {
namespace {

TEST(ExampleAnalysis, Explore) {
    for (const char* project : {"vb3/STOCK.MAK", "vb4/Orders.vbp"}) {
        PosixFileSystem disk;
        const model::ProjectModel model = model::BuildProjectModel(disk, std::string(PELLORIN_SOURCE_DIR) + "/examples/" + project);
        const ProjectAnalysis analysis = AnalyseProject(model);
        for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
            std::cout << project << " " << model::testing::Describe(model, id) << " " << model::SymbolKindName(model.symbols[id].kind)
                      << " " << LivenessName(analysis.liveness[id]) << " c=" << analysis.metrics.bySymbol[id].complexity << "\n";
        }
        for (const FormEdge& e : analysis.formGraph.edges)
            std::cout << "FORM " << model::testing::Describe(model, e.from) << " -> " << model::testing::Describe(model, e.to) << " " << FormUseName(e.use) << " " << e.site.line << "\n";
    }
}

}  // namespace
}  // namespace pellorin::analysis
