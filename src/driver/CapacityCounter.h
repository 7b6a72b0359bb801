#pragma once

#include <string>

#include "platform/Display.h"

namespace pellorin {

// The next free row of a fixed table. Filling the last row shows the table's message at once;
// every entry that arrives after that is refused with the same message. The reading goes on
// either way.
class CapacityCounter {
public:
    CapacityCounter(int capacity, std::string message, std::string title)
        : capacity_(capacity), message_(std::move(message)), title_(std::move(title)) {}

    // Hands `put` the row the entry goes into, unless the table is full.
    template <class Put>
    void Store(Display& display, Put&& put) {
        if (next_ > capacity_) {
            Warn(display);
            return;
        }
        const int row = next_++;
        put(row);
        if (row == capacity_) Warn(display);
    }
    int Count() const { return next_ - 1; }

private:
    void Warn(Display& display) { display.MessageBox(message_, title_, kStop); }

    int capacity_;
    std::string message_;
    std::string title_;
    int next_ = 1;
};

}  // namespace pellorin
