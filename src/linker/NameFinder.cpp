#include "linker/NameFinder.h"

#include <algorithm>
#include <climits>
#include <queue>

namespace pellorin {

namespace {
constexpr int kNone = INT_MAX;

unsigned char Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }
}  // namespace

int NameFinder::Child(int state, unsigned char c) const {
    if (state == 0) return rootMoves_[c];
    for (int child = firstChild_[state]; child != 0; child = nextSibling_[child]) {
        if (label_[child] == c) return child;
    }
    return 0;
}

int NameFinder::Next(int state, unsigned char c) const {
    for (;;) {
        if (const int child = Child(state, c)) return child;
        if (state == 0) return 0;
        state = suffix_[state];
    }
}

NameFinder::NameFinder(const std::vector<std::string_view>& names) : emptyName_(kNone) {
    // State 0 is the root; 0 as a child or sibling means none.
    firstChild_.assign(1, 0);
    nextSibling_.assign(1, 0);
    label_.assign(1, 0);
    earliest_.assign(1, kNone);
    for (size_t index = 0; index < names.size(); ++index) {
        const int id = static_cast<int>(index);
        nameLength_.push_back(static_cast<int>(names[index].size()));
        if (names[index].empty()) {
            emptyName_ = std::min(emptyName_, id);
            continue;
        }
        int state = 0;
        for (unsigned char raw : names[index]) {
            const unsigned char c = Lower(raw);
            int child = Child(state, c);
            if (child == 0) {
                child = static_cast<int>(label_.size());
                firstChild_.push_back(0);
                label_.push_back(c);
                earliest_.push_back(kNone);
                if (state == 0) {
                    rootMoves_[c] = child;
                    nextSibling_.push_back(0);
                } else {
                    nextSibling_.push_back(firstChild_[state]);
                    firstChild_[state] = child;
                }
            }
            state = child;
        }
        earliest_[state] = std::min(earliest_[state], id);
    }

    // Breadth first, so that every suffix state is complete before the states that use it.
    suffix_.assign(label_.size(), 0);
    std::vector<int> order{0};
    std::queue<int> pending;
    for (int child : rootMoves_) {
        if (child != 0) pending.push(child);
    }
    while (!pending.empty()) {
        const int state = pending.front();
        pending.pop();
        order.push_back(state);
        earliest_[state] = std::min(earliest_[state], earliest_[suffix_[state]]);
        for (int child = firstChild_[state]; child != 0; child = nextSibling_[child]) {
            suffix_[child] = Next(suffix_[state], label_[child]);
            pending.push(child);
        }
    }
    BuildMoveTable(order);
}

// Every move worked out in advance, letter case folded in, so that a line costs two table looks
// a character. The bytes that no name holds share one column, which keeps the table small.
void NameFinder::BuildMoveTable(const std::vector<int>& breadthFirst) {
    std::array<int, 256> column{};
    int columns = 1;
    for (std::size_t state = 1; state < label_.size(); ++state) {
        if (column[label_[state]] == 0) column[label_[state]] = columns++;
    }
    const std::size_t states = label_.size();
    if (states * static_cast<std::size_t>(columns) > kTableEntries) return;
    for (int c = 0; c < 256; ++c) columnOf_[c] = static_cast<unsigned char>(column[Lower(static_cast<unsigned char>(c))]);
    columns_ = columns;
    std::vector<unsigned char> byteOf(static_cast<std::size_t>(columns), 0);
    for (int c = 255; c >= 0; --c) byteOf[column[c]] = static_cast<unsigned char>(c);
    moves_.assign(states * static_cast<std::size_t>(columns), 0);
    for (const int state : breadthFirst) {
        int* row = &moves_[static_cast<std::size_t>(state) * static_cast<std::size_t>(columns)];
        const int* fallback = &moves_[static_cast<std::size_t>(suffix_[state]) * static_cast<std::size_t>(columns)];
        for (int k = 0; k < columns; ++k) {
            const int child = k == 0 ? 0 : Child(state, byteOf[static_cast<std::size_t>(k)]);
            row[k] = child != 0 ? child : (state == 0 ? 0 : fallback[k]);
        }
    }
}

// Feeds the automaton the characters `next` gives, counting their positions from 1, and keeps
// the earliest listed name found.
template <class Characters>
NameFinder::Found NameFinder::Scan(Characters&& next) const {
    Found found;
    int best = emptyName_;
    if (best != kNone) found = {best, 1};
    int state = 0;
    int at = 0;
    next([&](unsigned char c) {
        state = moves_.empty() ? Next(state, Lower(c))
                               : moves_[static_cast<std::size_t>(state) * static_cast<std::size_t>(columns_) + columnOf_[c]];
        ++at;
        // The first time a name becomes the best one found is its first occurrence: an earlier
        // occurrence would have made it, or a name before it, the best already.
        const int candidate = earliest_[state];
        if (candidate < best) {
            best = candidate;
            found = {best, at + 1 - nameLength_[best]};
        }
        return best != 0;
    });
    return found;
}

NameFinder::Found NameFinder::First(std::string_view line) const {
    return Scan([&](auto&& feed) {
        for (const char c : line) {
            if (!feed(static_cast<unsigned char>(c))) return;
        }
    });
}

NameFinder::Found NameFinder::FirstInEscaped(std::string_view line) const {
    return Scan([&](auto&& feed) {
        for (const char c : line) {
            const std::string_view as = c == '<' ? "&lt" : c == '>' ? "&gt" : c == '&' ? "&amp" : std::string_view(&c, 1);
            for (const char e : as) {
                if (!feed(static_cast<unsigned char>(e))) return;
            }
        }
    });
}

}  // namespace pellorin
