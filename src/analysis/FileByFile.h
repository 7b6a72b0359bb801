#pragma once

#include <iterator>
#include <vector>

#include "model/ForEachIndex.h"
#include "model/ProjectModel.h"

namespace pellorin::analysis {

// What `itemsOf(file)` gives for every file, found through `forEach` and joined in file order:
// the same whatever order the files are taken in.
template <class Item, class ItemsOf>
std::vector<Item> JoinedFileByFile(const model::ProjectModel& model, const model::ForEachIndex& forEach, ItemsOf itemsOf) {
    std::vector<std::vector<Item>> files(model.files.size());
    forEach(files.size(), [&](std::size_t n) { files[n] = itemsOf(model.files[n]); });
    std::size_t count = 0;
    for (const std::vector<Item>& file : files) count += file.size();
    std::vector<Item> joined;
    joined.reserve(count);
    for (std::vector<Item>& file : files) std::move(file.begin(), file.end(), std::back_inserter(joined));
    return joined;
}

}  // namespace pellorin::analysis
