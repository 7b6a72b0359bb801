#include "linker/CallRecorder.h"

namespace pellorin {

void CallRecorder::Record(const LineRecord& record) {
    if (record.call) RecordCall(record.callName, record.callModule);
    if (ctx_.FileKind != "FRM") return;
    if (record.subReference != 0) RecordReference(ctx_.SubRefForms, ctx_.SubRefNext, record.subReference);
    if (record.functionReference != 0) {
        RecordReference(ctx_.FunctionRefForms, ctx_.FunctionRefNext, record.functionReference);
    }
}

void CallRecorder::RecordCall(const std::string& name, int module) {
    const int file = ctx_.FileIndex;
    if (file < 1 || file > ConversionContext::kCallFiles) return;
    for (int k = 1; k <= callCount_; ++k) {
        if (ctx_.CallNames[k][file] == name) return;
    }
    if (callCount_ == ConversionContext::kCallNames) return;
    ++callCount_;
    ctx_.CallNames[callCount_][file] = name;
    ctx_.CallModules[callCount_][file] = static_cast<std::int16_t>(module);
}

template <class Slots, class Next>
void CallRecorder::RecordReference(Slots& forms, Next& next, int procedure) {
    const int slot = next[procedure];
    if (slot > 1 && forms[slot - 1][procedure] == ctx_.FileIndex) return;
    if (slot > ConversionContext::kRefSlots) return;
    forms[slot][procedure] = ctx_.FileIndex;
    next[procedure] = static_cast<std::int16_t>(slot + 1);
}

}  // namespace pellorin
