#pragma once
// One stored preference: its type and its 32 bits.
#include <bit>
#include <cstdint>

namespace mc {

enum class PrefKind : uint8_t { Int = 0, Float = 1 };

// Floats compare by bit pattern, so that -0.0 written over 0.0 counts as a change and a NaN written
// over the same NaN does not.
struct PrefValue {
    PrefKind kind = PrefKind::Int;
    uint32_t bits = 0;

    static PrefValue ofInt(int32_t value) { return {PrefKind::Int, static_cast<uint32_t>(value)}; }
    static PrefValue ofFloat(float value) { return {PrefKind::Float, std::bit_cast<uint32_t>(value)}; }
    int32_t asInt() const { return static_cast<int32_t>(bits); }
    float asFloat() const { return std::bit_cast<float>(bits); }

    bool operator==(const PrefValue&) const = default;
};

}  // namespace mc
