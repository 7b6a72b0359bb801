#include "analysis/FileUses.h"

#include <algorithm>

namespace pellorin::analysis {

std::vector<FileUse> FileUsesOf(const model::ProjectModel& model) {
    std::vector<FileUse> uses;
    // One slot per file that `from` uses, reset file by file.
    std::vector<std::size_t> slot(model.files.size(), 0);
    for (const model::SourceFile& file : model.files) {
        const std::size_t begin = uses.size();
        for (const model::Reference& use : file.references) {
            const model::FileId to = model.symbols[use.symbol].file;
            if (to == file.id) continue;
            if (slot[to] == 0) {
                uses.push_back({file.id, to, 0, UseSite::Of(use)});
                slot[to] = uses.size();
            }
            ++uses[slot[to] - 1].uses;
        }
        for (std::size_t n = begin; n < uses.size(); ++n) slot[uses[n].to] = 0;
        std::sort(uses.begin() + static_cast<std::ptrdiff_t>(begin), uses.end(),
                  [](const FileUse& a, const FileUse& b) { return a.to < b.to; });
    }
    return uses;
}

}  // namespace pellorin::analysis
