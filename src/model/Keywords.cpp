#include "model/Keywords.h"

#include <cstring>

namespace pellorin::model {

WordNumber NumberOfWord(std::string_view word) {
    // Most words are names, not keywords: each is lower-cased and hashed in one pass, and compared
    // with a keyword of the same hash without a call.
    if (word.empty() || word.size() > kLongestWord) return 0;
    keyword_table::PaddedWord lower{};
    std::size_t hash = word.size();
    for (std::size_t n = 0; n < word.size(); ++n) {
        const char c = word[n];
        lower[n] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        hash = keyword_table::HashStep(hash, lower[n]);
    }
    for (std::size_t slot = hash % keyword_table::kSlots;; slot = (slot + 1) % keyword_table::kSlots) {
        const WordNumber number = keyword_table::kSlotsOfWords[slot];
        if (number == 0) return 0;
        if (keyword_table::WordOf(number).size() == word.size() &&
            std::memcmp(keyword_table::kPaddedWords[number].data(), lower.data(), lower.size()) == 0) {
            return number;
        }
    }
}

}  // namespace pellorin::model
