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

FileUseIndex::FileUseIndex(const std::vector<FileUse>& uses, std::size_t fileCount)
    : usesStart_(fileCount + 1, 0), usedByStart_(fileCount + 1, 0), usedBy_(uses.size()) {
    // Counted, then placed: each list keeps the order of `uses`.
    for (const FileUse& use : uses) {
        ++usesStart_[use.from + 1];
        ++usedByStart_[use.to + 1];
    }
    for (std::size_t f = 0; f < fileCount; ++f) {
        usesStart_[f + 1] += usesStart_[f];
        usedByStart_[f + 1] += usedByStart_[f];
    }
    std::vector<std::size_t> next(usedByStart_.begin(), usedByStart_.end() - 1);
    for (std::size_t n = 0; n < uses.size(); ++n) usedBy_[next[uses[n].to]++] = n;
}

std::span<const FileUse> FileUseIndex::Uses(const std::vector<FileUse>& uses, model::FileId file) const {
    if (file + 1 >= usesStart_.size()) return {};
    return std::span<const FileUse>(uses).subspan(usesStart_[file], usesStart_[file + 1] - usesStart_[file]);
}

std::vector<const FileUse*> FileUseIndex::UsedBy(const std::vector<FileUse>& uses, model::FileId file) const {
    std::vector<const FileUse*> found;
    if (file + 1 >= usedByStart_.size()) return found;
    for (std::size_t n = usedByStart_[file]; n < usedByStart_[file + 1]; ++n) found.push_back(&uses[usedBy_[n]]);
    return found;
}

}  // namespace pellorin::analysis
