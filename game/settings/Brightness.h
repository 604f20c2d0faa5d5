#pragma once
// Brightness: how much the dark is lifted, a preference of our own (not one of the game's
// original stored values), chosen with - and + in the graphics panel and kept under "bright".
// Level 0 is the scene as lit; each level above raises the ambient light of `cameras` and thins
// their fog, so a player can aim in the dark streets without washing out the lamps.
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
    // Ambient light and fog density at each level, against the scene's own.
    static constexpr std::array<float, kLevels> kAmbientFactor{1.0f, 1.6f, 2.3f, 3.0f, 3.8f};
    static constexpr std::array<float, kLevels> kFogFactor{1.0f, 0.85f, 0.7f, 0.6f, 0.5f};

    int32_t Level = kDefaultLevel;
    std::vector<Ref<Camera>> cameras;
    Ref<Text> valueText;  // shows the level as 1..5

    void BrighterVoid();
    void DarkerVoid();

protected:
    std::vector<Binding> bindings() override { return {stored("bright", Level, kDefaultLevel)}; }
    void afterLoad() override;

private:
    struct Base {
        Color ambient;
        float fogDensity;
    };
    void apply();

    std::vector<Base> base_;
};

}  // namespace mc
