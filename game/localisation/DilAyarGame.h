#pragma once
// A fixed text of a scene (a caption, a button's label) in seven versions. While switched on it
// writes, late in each frame, the version of the chosen language on its label.
#include <string>

#include "engine/ui/ui_components.h"
#include "game/localisation/DilNumber.h"

namespace mc {

class DilAyarGame : public Component {
    MC_COMPONENT(DilAyarGame)
public:
    Ref<Text> Text_Text;
    std::string Ingilizce, Turkcee, Ruski, Ispanyolca, Almanca, Fransizca, Cince;
    Ref<DilNumber> DilnScript;

    void lateUpdate() override;
    // The version for the current flags (English when no flag is 1).
    const std::string& current() const;
};

}  // namespace mc
