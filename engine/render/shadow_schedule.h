#pragma once
// Which shadow maps a frame draws. A light that casts shadows keeps its layer of the shadow-map
// array from frame to frame; its map is drawn again only when the light itself moved, when what
// stands in its reach moved (its content signature changed), or when it is `refreshFrames` old.
// A flashlight on a walking camera therefore draws every frame, a street lamp over a still yard
// almost never.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace mc {

struct ShadowRequest {
    std::uint32_t lightId = 0;  // stable for the light's life
    Mat4 viewProjection;        // the light's view of the world
    std::uint64_t contentSignature = 0;
};

struct ShadowPlan {
    int layer = -1;     // into the shadow-map array
    bool draw = false;  // the layer's map is out of date
};

class ShadowSchedule {
public:
    ShadowSchedule(int layers, int refreshFrames)
        : refreshFrames_(refreshFrames), slots_(static_cast<size_t>(layers)) {}

    // One plan per request, in order; requests beyond the number of layers get layer -1 (no
    // shadow). Layers of lights not asked for this frame are freed.
    std::vector<ShadowPlan> plan(const std::vector<ShadowRequest>& requests, long long frame);
    // Forget every map (the map size changed, or the scene did).
    void invalidate();

private:
    struct Slot {
        bool used = false, valid = false;
        std::uint32_t lightId = 0;
        Mat4 viewProjection;
        std::uint64_t contentSignature = 0;
        long long drawnFrame = 0;
    };
    int refreshFrames_;
    std::vector<Slot> slots_;
};

}  // namespace mc
