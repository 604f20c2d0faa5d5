/*
 * Adds both animation component types to the engine's shared Registry instance in one call.
 */
#include "engine/anim/anim_components.h"

#include "engine/anim/animator.h"
#include "engine/anim/pose_track.h"
#include "engine/core/reflection.h"

namespace mc {

void registerAnimComponents() {
    Registry::instance().add<Animator>();
    Registry::instance().add<PoseTrack>();
}

}  // namespace mc
