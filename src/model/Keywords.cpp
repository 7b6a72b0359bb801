#include "model/Keywords.h"

namespace pellorin::model {

WordNumber NumberOfWord(std::string_view word) {
    if (word.empty() || word.size() > kLongestWord) return 0;
    char lower[kLongestWord];
    for (std::size_t n = 0; n < word.size(); ++n) {
        const char c = word[n];
        lower[n] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return NumberOfLowerWord(std::string_view(lower, word.size()));
}

}  // namespace pellorin::model
