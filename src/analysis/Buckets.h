#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pellorin::analysis {

// Items 0 .. n-1 grouped by a key below keyCount, in a counting sort: the items of key k are
// Of(k), in their original order. Linear in items plus keys.
class Buckets {
public:
    Buckets() = default;
    template <class KeyOf>
    Buckets(std::size_t itemCount, std::size_t keyCount, KeyOf keyOf) : offsets_(keyCount + 1, 0), order_(itemCount) {
        for (std::size_t item = 0; item < itemCount; ++item) ++offsets_[keyOf(item) + 1];
        for (std::size_t key = 0; key < keyCount; ++key) offsets_[key + 1] += offsets_[key];
        std::vector<std::uint32_t> next(offsets_.begin(), offsets_.end() - 1);
        for (std::size_t item = 0; item < itemCount; ++item) order_[next[keyOf(item)]++] = static_cast<std::uint32_t>(item);
    }

    std::span<const std::uint32_t> Of(std::size_t key) const {
        return std::span<const std::uint32_t>(order_).subspan(offsets_[key], offsets_[key + 1] - offsets_[key]);
    }
    std::size_t FirstOf(std::size_t key) const { return offsets_[key]; }  // the place of Of(key) in Order()
    std::size_t KeyCount() const { return offsets_.size() - 1; }
    // Every item, key by key.
    const std::vector<std::uint32_t>& Order() const { return order_; }

private:
    std::vector<std::uint32_t> offsets_{0};
    std::vector<std::uint32_t> order_;
};

}  // namespace pellorin::analysis
