#pragma once

// The child processes behind DrawingProcesses, and what passes between them and this process.
#include <memory>
#include <string>
#include <string_view>

#include "analysis/Drawing.h"
#include "platform/ProcessPool.h"

namespace pellorin::analysis {

// Children that each answer a drawing's bytes with its DrawnSvg's; null in a build without Graphviz.
std::unique_ptr<ProcessPool> StartDrawingPool(int processes);

std::string DrawingBytes(const Drawing& drawing);
Drawing DrawingOfBytes(std::string_view bytes);  // throws on bytes that are not a drawing's
std::string DrawnSvgBytes(const DrawnSvg& svg);
DrawnSvg DrawnSvgOfBytes(std::string_view bytes);

}  // namespace pellorin::analysis
