#pragma once

#include "driver/ConversionContext.h"
#include "linker/LineLinker.h"

namespace pellorin {

// Keeps the call and reference tables of the file being linked. Beyond a table's capacity
// (a file above 100, a 101st name, a 101st calling form) nothing is recorded; the links are
// written all the same.
class CallRecorder {
public:
    explicit CallRecorder(ConversionContext& ctx) : ctx_(ctx) {}
    void Record(const LineRecord& record);
    int CallCount() const { return callCount_; }

private:
    void RecordCall(const std::string& name, int module);
    // Only the slot before the next free one is compared: forms are converted one after the
    // other, so each calling form is recorded once per procedure.
    template <class Slots, class Next>
    void RecordReference(Slots& forms, Next& next, int procedure);

    ConversionContext& ctx_;
    int callCount_ = 0;
};

}  // namespace pellorin
