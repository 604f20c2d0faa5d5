#pragma once
// The ambient-occlusion mode (0 off, 1 on, 2 low), stored under "SS" and applied when the scene
// starts. The button of the current mode is the one that cannot be pressed.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"
#include "game/core/pref_mirror.h"

namespace mc {

class GraphicPrefps : public PrefMirror {
    MC_COMPONENT(GraphicPrefps)
public:
    std::vector<Ref<Button>> SsaoButton;  // 0 off, 1 on, 2 low
    int32_t SsaoInt = 0;
    Ref<AmbientOcclusion> ssaoScript;  // the camera's ambient-occlusion effect
    Ref<AudioSource> SesKaynak;
    std::string ClickSound;

    void update() override;
    void ssaoon();
    void ssaooff();
    void LowButton();

protected:
    std::vector<Binding> bindings() override { return {stored("SS", SsaoInt, 0)}; }
    void afterLoad() override;

private:
    // Greys out the button of the current mode; other modes leave the buttons as they are.
    void applyButtons();
    void setEffect(bool on);
    void click();
};

}  // namespace mc
