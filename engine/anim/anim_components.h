#pragma once
// The animation module's scene components, registered with the engine's Registry.
namespace mc {

// Animator and PoseTrack; call once at start-up, before scene files are loaded.
void registerAnimComponents();

}  // namespace mc
