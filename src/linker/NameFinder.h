#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pellorin {

// Finds, in one walk over a line, which of a list of names occurs in it first in list order,
// and where that name first occurs, without regard to ASCII letter case. The cost of a line
// grows with its length, not with the number of names: an automaton over the lower-cased
// names whose every state knows the earliest listed name ending there.
class NameFinder {
public:
    struct Found {
        int index = -1;    // in the list, from 0; -1 when no name occurs
        int position = 0;  // from 1
    };

    explicit NameFinder(const std::vector<std::string_view>& names);
    Found First(std::string_view line) const;

private:
    int Next(int state, unsigned char c) const { return moves_[state * classes_ + classOf_[c]]; }

    std::array<std::uint8_t, 256> classOf_{};
    int classes_ = 1;
    std::vector<int> moves_;
    std::vector<int> earliest_;    // per state: the lowest name index ending here, or kNone
    std::vector<int> nameLength_;
    int emptyName_;                // the lowest index of an empty name, found at position 1
};

}  // namespace pellorin
