#pragma once

#include <cstddef>
#include <vector>

namespace dentaku::bench {

// Hands out the items of a set one after another, round and round, so that one benchmark
// iteration is one call on one item and no branch predictor learns a single input.
template <typename T> class Cycle {
public:
    explicit Cycle(const std::vector<T>& items) : items_(items) {}

    const T& Next() {
        const T& item = items_[index_];
        index_ = index_ + 1 == items_.size() ? 0 : index_ + 1;
        return item;
    }

private:
    const std::vector<T>& items_;
    std::size_t index_ = 0;
};

} // namespace dentaku::bench
