/*
 * Condenses references into one record per pair of files, then indexes the records both ways.
 * FileUseIndex relies on the order FileUsesOf gives: the uses of one file lie side by side, so a
 * range finds them, while the users of a file are scattered and need a list of places. It holds
 * places, not records.
 */
#include "analysis/FileUses.h"

#include <algorithm>
#include <map>

#include "analysis/FileByFile.h"

namespace pellorin::analysis {

namespace {

// What one file uses, by `to`.
std::vector<FileUse> UsesOf(const model::ProjectModel& model, const model::SourceFile& file) {
    std::vector<FileUse> uses;
    std::map<model::FileId, std::size_t> slots;  // of `to` in uses
    for (const model::Reference& use : file.references) {
        const model::FileId to = model.symbols[use.symbol].file;
        if (to == file.id) continue;
        // The size before the push is the place the new record gets. Its count starts at 0 because
        // the increment below counts the first reference too.
        const auto [slot, added] = slots.try_emplace(to, uses.size());
        if (added) uses.push_back({file.id, to, 0, UseSite::Of(use)});
        ++uses[slot->second].uses;
    }
    // Sorting moves the records, so the places in slots no longer hold after this.
    std::sort(uses.begin(), uses.end(), [](const FileUse& a, const FileUse& b) { return a.to < b.to; });
    return uses;
}

}  // namespace

std::vector<FileUse> FileUsesOf(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    return JoinedFileByFile<FileUse>(model, forEach, [&](const model::SourceFile& file) { return UsesOf(model, file); });
}

FileUseIndex::FileUseIndex(const std::vector<FileUse>& uses, std::size_t fileCount)
    : usesStart_(fileCount + 1, 0), usedByStart_(fileCount + 1, 0), usedBy_(uses.size()) {
    // Counted, then placed: each list keeps the order of `uses`.
    for (const FileUse& use : uses) {
        // Counts go one place up, so that the running sum leaves the start of file f at [f]:
        // counts 2, 0, 3 are held as 0, 2, 0, 3 and become 0, 2, 2, 5.
        ++usesStart_[use.from + 1];
        ++usedByStart_[use.to + 1];
    }
    for (std::size_t f = 0; f < fileCount; ++f) {
        usesStart_[f + 1] += usesStart_[f];
        usedByStart_[f + 1] += usedByStart_[f];
    }
    // A copy is advanced as places are filled, so that usedByStart_ keeps the starts.
    std::vector<std::size_t> next(usedByStart_.begin(), usedByStart_.end() - 1);
    for (std::size_t n = 0; n < uses.size(); ++n) usedBy_[next[uses[n].to]++] = n;
}

std::span<const FileUse> FileUseIndex::Uses(const std::vector<FileUse>& uses, model::FileId file) const {
    // A default-constructed index has no starts at all, so it ends here with an empty answer.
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
