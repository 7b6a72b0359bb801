// The drawing of a build without Graphviz: every graph is left out, and says why.
#include "analysis/Drawing.h"
#include "analysis/DrawingPool.h"

namespace pellorin::analysis {

bool CanDrawGraphs() { return false; }

DrawnSvg DrawSvg(const Drawing&) { return {false, {}, "Graphviz was not found when Pellorin was built"}; }

std::unique_ptr<ProcessPool> StartDrawingPool(int) { return nullptr; }

}  // namespace pellorin::analysis
