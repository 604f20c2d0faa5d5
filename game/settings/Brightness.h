#pragma once
// Brightness: how much the dark is lifted, a preference of our own (not one of the game's
// original stored values), chosen with - and + in the graphics panel and kept under "bright".
// Level 0 shows the scene as lit; each level above lifts the dark colours of `cameras` more
// (Camera::brightness), so a player can aim in the dark streets while the lamps stay lamps.
#include <array>
#include <vector>

#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"
#include "game/core/pref_mirror.h"

namespace mc {

class Brightness : public PrefMirror {
    MC_COMPONENT(Brightness)
public:
    static constexpr int32_t kLevels = 5;
    static constexpr int32_t kDefaultLevel = 1;
    static constexpr std::array<float, kLevels> kLift{1.0f, 1.3f, 1.6f, 1.9f, 2.2f};

    int32_t Level = kDefaultLevel;
    std::vector<Ref<Camera>> cameras;
    Ref<Text> valueText;  // shows the level as 1..5

    void BrighterVoid();
    void DarkerVoid();

protected:
    std::vector<Binding> bindings() override { return {stored("bright", Level, kDefaultLevel)}; }
    void afterLoad() override;

private:
    void apply();
};

}  // namespace mc
