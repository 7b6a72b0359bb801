#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pellorin {

// Finds, in one walk over a line, which of a list of names occurs in it first in list order,
// and where that name first occurs, without regard to ASCII letter case. The cost of a line
// grows with its length, not with the number of names: an automaton over the lower-cased
// names whose every state knows the earliest listed name ending there. Its size grows with the
// total length of the names only, so a name as long as a whole line costs no more than the line.
class NameFinder {
public:
    struct Found {
        int index = -1;    // in the list, from 0; -1 when no name occurs
        int position = 0;  // from 1
    };

    explicit NameFinder(const std::vector<std::string_view>& names);
    Found First(std::string_view line) const;
    // As First on the line escaped for HTML, without making the escaped line.
    Found FirstInEscaped(std::string_view line) const;

private:
    // The state reached from `state` by `c`, 0 when the trie has no such move.
    int Child(int state, unsigned char c) const;
    // The move of the automaton: the trie's move, or the longest suffix state's.
    int Next(int state, unsigned char c) const;
    void BuildMoveTable(const std::vector<int>& breadthFirst);
    template <class Characters>
    Found Scan(Characters&& next) const;

    static constexpr std::size_t kTableEntries = 1 << 20;

    std::array<int, 256> rootMoves_{};
    // Per state: its first child, its next sibling, the lower-cased character leading to it,
    // its longest proper suffix state and the lowest name index ending in it or in a suffix.
    std::vector<int> firstChild_;
    std::vector<int> nextSibling_;
    std::vector<unsigned char> label_;
    std::vector<int> suffix_;
    std::vector<int> earliest_;
    std::vector<int> nameLength_;
    int emptyName_;  // the lowest index of an empty name, found at position 1 of every line
    // [state * columns + column of the byte], when the automaton is small enough.
    std::vector<int> moves_;
    std::array<unsigned char, 256> columnOf_{};
    int columns_ = 0;
};

}  // namespace pellorin
