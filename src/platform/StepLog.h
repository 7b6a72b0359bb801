#pragma once

#include <cstddef>
#include <limits>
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
// command goes on with its next step. What failed is kept, and so is what had to be left out
// of the pages, so that the end of the run can say so instead of calling it a success.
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
    // Content beyond a table's capacity, one line a table.
    void AddLeftOut(std::string line) { leftOut_.push_back(std::move(line)); }
    // Something the user should know that lost nothing, such as a page given another name.
    void AddNote(std::string line) { notes_.push_back(std::move(line)); }
    // Another log's entries after this one's, in their order.
    void Append(const StepLog& other);

    const std::vector<StepFailure>& Failures() const { return failures_; }
    const std::vector<std::string>& LeftOut() const { return leftOut_; }
    const std::vector<std::string>& Notes() const { return notes_; }
    // Nothing failed and nothing was left out.
    bool Clean() const { return failures_.empty() && leftOut_.empty(); }
    // How the end of a run tells the failures: "\r\rN steps failed:", then "\rwhere: reason" for
    // each of the first `most` and how many more there were; empty when nothing failed.
    std::string FailureText(std::size_t most = std::numeric_limits<std::size_t>::max()) const;

private:
    std::vector<StepFailure> failures_;
    std::vector<std::string> leftOut_;
    std::vector<std::string> notes_;
};

inline std::string StepLog::FailureText(std::size_t most) const {
    if (failures_.empty()) return {};
    std::string text = "\r\r" + std::to_string(failures_.size()) + (failures_.size() == 1 ? " step failed:" : " steps failed:");
    for (std::size_t n = 0; n < failures_.size() && n < most; ++n) {
        text += "\r" + failures_[n].where + ": " + failures_[n].reason;
    }
    if (failures_.size() > most) text += "\r... and " + std::to_string(failures_.size() - most) + " more";
    return text;
}

inline void StepLog::Append(const StepLog& other) {
    failures_.insert(failures_.end(), other.failures_.begin(), other.failures_.end());
    leftOut_.insert(leftOut_.end(), other.leftOut_.begin(), other.leftOut_.end());
    notes_.insert(notes_.end(), other.notes_.begin(), other.notes_.end());
}

}  // namespace pellorin
