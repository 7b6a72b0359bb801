#include "linker/FileRecords.h"

namespace pellorin {

namespace {

template <class Slots, class Next>
void RecordReference(Slots& forms, Next& next, int procedure, int fileIndex) {
    const int slot = next[procedure];
    if (slot > 1 && forms[slot - 1][procedure] == fileIndex) return;
    if (slot > ConversionContext::kRefSlots) return;
    forms[slot][procedure] = static_cast<std::int16_t>(fileIndex);
    next[procedure] = static_cast<std::int16_t>(slot + 1);
}

}  // namespace

void FileRecords::Record(const LineRecord& record) {
    if (record.call && calls_.size() < ConversionContext::kCallNames && called_.insert(record.callName).second) {
        calls_.push_back({record.callName, record.callModule});
    }
    if (record.subReference != 0 && subsSeen_.insert(record.subReference).second) subs_.push_back(record.subReference);
    if (record.functionReference != 0 && functionsSeen_.insert(record.functionReference).second) {
        functions_.push_back(record.functionReference);
    }
}

void FileRecords::ApplyTo(ConversionContext& ctx, int fileIndex, bool form) const {
    if (fileIndex >= 1 && fileIndex <= ConversionContext::kCallFiles) {
        for (size_t k = 0; k < calls_.size(); ++k) {
            ctx.CallNames[k + 1][static_cast<size_t>(fileIndex)] = calls_[k].name;
            ctx.CallModules[k + 1][static_cast<size_t>(fileIndex)] = static_cast<std::int16_t>(calls_[k].module);
        }
    }
    if (!form) return;
    for (const int s : subs_) RecordReference(ctx.SubRefForms, ctx.SubRefNext, s, fileIndex);
    for (const int g : functions_) RecordReference(ctx.FunctionRefForms, ctx.FunctionRefNext, g, fileIndex);
}

}  // namespace pellorin
