#pragma once
// Quality level buttons and an on/off ambient-occlusion pair that stores nothing.
#include <string>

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

    void ssaoon();
    void ssaooff();
    void Low();
    void Nor();
    void High();
};

}  // namespace mc
