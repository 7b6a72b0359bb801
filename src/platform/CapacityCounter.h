#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Display.h"

namespace pellorin {

// The next free row of a fixed table. Filling the last row shows the table's message at once;
// every entry that arrives after that is refused with the same message. The reading goes on
// either way, and the refused entries are counted so that the run can say what it left out.
class CapacityCounter {
public:
    static constexpr std::size_t kNamesShown = 5;

    CapacityCounter(int capacity, std::string message, std::string title)
        : capacity_(capacity), message_(std::move(message)), title_(std::move(title)) {}

    // Hands `put` the row the entry goes into, unless the table is full.
    template <class Put>
    void Store(Display& display, std::string_view name, Put&& put) {
        if (next_ > capacity_) {
            Warn(display);
            if (refused_.size() < kNamesShown) refused_.emplace_back(name);
            ++refusedCount_;
            return;
        }
        const int row = next_++;
        put(row);
        if (row == capacity_) Warn(display);
    }
    int Count() const { return next_ - 1; }
    int Refused() const { return refusedCount_; }

    // "27 forms beyond the capacity of 200 were not converted: A, B, C, D, E, ...", or the
    // empty text when everything fitted. `what` is the plural of the entries, followed by
    // where they stand (" in MAIN.FRM"); `outcome` what happens to them ("converted").
    std::string LeftOut(std::string_view singular, std::string_view plural, std::string_view where,
                        std::string_view outcome) const;

private:
    void Warn(Display& display) { display.MessageBox(message_, title_, kStop); }

    int capacity_;
    std::string message_;
    std::string title_;
    int next_ = 1;
    int refusedCount_ = 0;
    std::vector<std::string> refused_;
};

inline std::string CapacityCounter::LeftOut(std::string_view singular, std::string_view plural,
                                            std::string_view where, std::string_view outcome) const {
    if (refusedCount_ == 0) return {};
    const bool one = refusedCount_ == 1;
    std::string line = std::to_string(refusedCount_) + " " + std::string(one ? singular : plural) +
                       " beyond the capacity of " + std::to_string(capacity_) + std::string(where) +
                       (one ? " was not " : " were not ") + std::string(outcome) + ":";
    for (std::size_t i = 0; i < refused_.size(); ++i) line += (i == 0 ? " " : ", ") + refused_[i];
    if (static_cast<std::size_t>(refusedCount_) > refused_.size()) line += ", ...";
    return line;
}

}  // namespace pellorin
