#include "linker/NameFinder.h"

#include <algorithm>
#include <climits>
#include <queue>

namespace pellorin {

namespace {
constexpr int kNone = INT_MAX;

unsigned char Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }
}  // namespace

NameFinder::NameFinder(const std::vector<std::string_view>& names) : emptyName_(kNone) {
    // Characters that occur in no name all share class 0, which keeps the table small.
    for (std::string_view name : names) {
        for (unsigned char c : name) {
            const unsigned char lower = Lower(c);
            if (classOf_[lower] == 0) classOf_[lower] = static_cast<std::uint8_t>(classes_++);
        }
    }
    for (int c = 'A'; c <= 'Z'; ++c) classOf_[c] = classOf_[c + 32];

    // The trie, with -1 for a missing move.
    std::vector<std::vector<int>> trie(1, std::vector<int>(classes_, -1));
    earliest_.assign(1, kNone);
    for (size_t index = 0; index < names.size(); ++index) {
        const int id = static_cast<int>(index);
        nameLength_.push_back(static_cast<int>(names[index].size()));
        if (names[index].empty()) {
            emptyName_ = std::min(emptyName_, id);
            continue;
        }
        int state = 0;
        for (unsigned char c : names[index]) {
            const int cls = classOf_[Lower(c)];
            if (trie[state][cls] < 0) {
                trie[state][cls] = static_cast<int>(trie.size());
                trie.emplace_back(classes_, -1);
                earliest_.push_back(kNone);
            }
            state = trie[state][cls];
        }
        earliest_[state] = std::min(earliest_[state], id);
    }

    // Breadth first, each state's missing moves borrowed from its longest proper suffix state.
    const int states = static_cast<int>(trie.size());
    moves_.assign(static_cast<size_t>(states) * classes_, 0);
    std::vector<int> suffix(states, 0);
    std::queue<int> pending;
    for (int cls = 0; cls < classes_; ++cls) {
        const int child = trie[0][cls];
        moves_[cls] = child < 0 ? 0 : child;
        if (child > 0) pending.push(child);
    }
    while (!pending.empty()) {
        const int state = pending.front();
        pending.pop();
        earliest_[state] = std::min(earliest_[state], earliest_[suffix[state]]);
        for (int cls = 0; cls < classes_; ++cls) {
            const int child = trie[state][cls];
            const int borrowed = moves_[suffix[state] * classes_ + cls];
            if (child < 0) {
                moves_[state * classes_ + cls] = borrowed;
            } else {
                moves_[state * classes_ + cls] = child;
                suffix[child] = borrowed;
                pending.push(child);
            }
        }
    }
}

NameFinder::Found NameFinder::First(std::string_view line) const {
    Found found;
    int best = emptyName_;
    if (best != kNone) found = {best, 1};
    int state = 0;
    for (size_t at = 0; at < line.size() && best != 0; ++at) {
        state = Next(state, static_cast<unsigned char>(line[at]));
        // The first time a name becomes the best one found is its first occurrence: an earlier
        // occurrence would have made it, or a name before it, the best already.
        const int candidate = earliest_[state];
        if (candidate < best) {
            best = candidate;
            found = {best, static_cast<int>(at) + 2 - nameLength_[best]};
        }
    }
    return found;
}

}  // namespace pellorin
