/*
 * Moves a vertex by each bone with a positive weight and sums the weighted results; other slots
 * are skipped.
 */
#include "engine/render/skinned_mesh.h"

namespace mc {

Vec3 skinVertex(const SkinnedVertex& v, const Mat4* skin) {
    Vec3 out;
    for (int i = 0; i < kSkinWeights; ++i)
        if (v.weights[static_cast<size_t>(i)] > 0.0f)
            out += skin[v.bones[static_cast<size_t>(i)]].transformPoint(v.position) * v.weights[static_cast<size_t>(i)];
    return out;
}

}  // namespace mc
