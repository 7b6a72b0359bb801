#pragma once

#include <new>
#include <string>
#include <vector>

#include "platform/RunTimeError.h"

namespace pellorin {

struct StepFailure {
    std::string where;   // the file and pass, or the part of the run
    std::string reason;
};

// The failure rule of a command: a step that fails is abandoned where it failed and the
// command goes on with its next step. What failed is kept, so that the end of the run can
// say so instead of calling it a success.
class StepLog {
public:
    // Runs `step`; on a run-time error records it, naming it by `where()`, and returns false.
    template <class Step, class Where>
    bool Run(Step&& step, Where&& where) {
        try {
            step();
            return true;
        } catch (const RunTimeError& error) {
            failures_.push_back({where(), error.what()});
            return false;
        } catch (const std::bad_alloc&) {
            failures_.push_back({where(), ErrorText(ErrorCode::OutOfMemory)});
            return false;
        }
    }
    void Add(StepFailure failure) { failures_.push_back(std::move(failure)); }
    const std::vector<StepFailure>& Failures() const { return failures_; }

private:
    std::vector<StepFailure> failures_;
};

}  // namespace pellorin
