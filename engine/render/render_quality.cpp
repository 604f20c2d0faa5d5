/*
 * Maps a quality level, clamped to 1..3, to the renderer's limits and switches, listed by position
 * in the order RenderQuality declares its fields.
 */
#include "engine/render/render_quality.h"

#include <algorithm>

namespace mc {

RenderQuality renderQualityForLevel(int level) {
    switch (std::clamp(level, 1, 3)) {
        case 1:
            return {1, 8, 4, 0.75f, 6, true, 256, 1, false, false, false, false};
        case 2:
            return {2, 16, 8, 1.0f, 8, true, 256, 1, true, false, true, true};
        default:
            return {3, kMaxLightsAnyLevel, 16, 1.0f, 16, false, 1024, 4, true, true, true, true};
    }
}

}  // namespace mc
