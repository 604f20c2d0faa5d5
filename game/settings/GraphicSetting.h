#pragma once
// Quality level buttons and an on/off ambient-occlusion pair that stores nothing.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"

namespace mc {

class GraphicSetting : public Component {
    MC_COMPONENT(GraphicSetting)
public:
    Ref<AmbientOcclusion> ssaoScript;
    Ref<Button> SsaoOffButton, SsaoOnButton;
    Ref<AudioSource> SesKaynak;
    std::string ClickSound;
    // The low, normal and high buttons: the one of the engine's current level shows as chosen
    // (not pressable), whoever set the level.
    std::vector<Ref<Button>> QualityButtons;

    void update() override;

    void ssaoon();
    void ssaooff();
    void Low();
    void Nor();
    void High();
};

}  // namespace mc
