#pragma once
// Balances and counters are 32-bit signed integers that only ever grow. An addition past the
// largest value would wrap to a negative balance, so additions stop at the ends of the range.
#include <cstdint>
#include <limits>

namespace mc {

inline int32_t addSaturating(int32_t value, int64_t amount) {
    int64_t sum = static_cast<int64_t>(value) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace mc
