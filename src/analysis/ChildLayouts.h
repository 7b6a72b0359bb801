#pragma once

// How DrawnSvgs hands its layouts to child processes; the drawing's back end provides it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Drawing.h"
#include "platform/ChildWork.h"

namespace pellorin::analysis {

// Below this many edges in all, drawings are laid out in this process: starting a child would
// cost about what their layout does.
inline constexpr std::size_t kLeastEdgesForChildren = 400;

// Each child a fork more: a big project's drawings are laid out by four within the time the rest
// of its site takes.
inline constexpr int kMostLayoutChildren = 4;

// Starts the layouts of `drawings` in up to `processes` children (and kMostLayoutChildren), each leaving the drawing's
// DrawnSvg as ChildBytesOf gives it; null where this build lays nothing out.
std::unique_ptr<ChildWork> LayOutInChildren(const std::vector<Drawing>& drawings, int processes);

std::string ChildBytesOf(const DrawnSvg& svg);
DrawnSvg DrawnSvgOfChildBytes(const std::string& bytes);

}  // namespace pellorin::analysis
