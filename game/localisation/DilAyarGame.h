#pragma once
// A fixed text of a scene (a caption, a button's label) in seven versions. While switched on it
// writes, late in each frame, the version of the chosen language on its label.
#include <string>
#include <vector>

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
    // Writes the current version on the label now, live or not: a label in a panel that is hidden
    // while its fixed text is switched on must still show the chosen language when it opens.
    void apply();
};

// Switches the first `count` fixed texts of a scene's list on or off. Before a text is switched
// off it writes the chosen language once more, so what it leaves on its label is never stale.
void switchFixedTexts(const std::vector<Ref<DilAyarGame>>& texts, int count, bool on);

}  // namespace mc
