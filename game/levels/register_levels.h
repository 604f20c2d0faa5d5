#pragma once

namespace mc {

// The story's components: the level scripts, the guards and followers they use, the hint
// scripts. A new level script adds its line here.
void registerLevelComponents();

}  // namespace mc
