#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "linker/LineLinker.h"
#include "run/ConversionContext.h"

namespace pellorin {

// What linking one file records for the cross-reference pages: the distinct names it calls,
// in the order first met (case counts), each with the module that defines it (0 for its own),
// and the global procedures it refers to. Kept apart from the run's tables so that files can be
// linked side by side and their records applied in file order.
class FileRecords {
public:
    struct Call {
        std::string name;
        int module = 0;
    };

    void Record(const LineRecord& record);

    // Into the run's tables for file `fileIndex`: its column of the call tables, and for a form
    // its slot under every global procedure it refers to. Only the slot before the next free one
    // is compared, as the forms are applied one after the other. Beyond a table's capacity (a
    // file above 100, a 101st name, a 101st calling form) nothing is recorded.
    void ApplyTo(ConversionContext& ctx, int fileIndex, bool form) const;

    const std::vector<Call>& Calls() const { return calls_; }

private:
    std::vector<Call> calls_;
    std::unordered_set<std::string> called_;
    std::vector<int> subs_;
    std::unordered_set<int> subsSeen_;
    std::vector<int> functions_;
    std::unordered_set<int> functionsSeen_;
};

}  // namespace pellorin
