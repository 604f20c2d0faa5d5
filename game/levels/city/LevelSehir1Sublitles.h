#pragma once
// The wounded police officer's conversation. His button refuses while the guard around him sees
// living mutants; otherwise it starts the conversation on the cinematic camera: the on-screen
// controls are painted hidden and the counters go, six lines are shown in the speakers' colours,
// then the controls get their own colours back and the apartment door's zone appears.
#include <vector>

#include "engine/ui/ui_components.h"
#include "game/levels/LevelE.h"
#include "game/levels/city/LevelSehir1.h"
#include "game/localisation/DilNumber.h"

namespace mc {

// The scene names its array of control images `UiImage`, as the image type is named.
using ControlImage = Ref<UiImage>;

class LevelSehir1Sublitles : public Component {
    MC_COMPONENT(LevelSehir1Sublitles)
public:
    Ref<Text> SublitlesText;
    ControlImage SublitleImage;
    Color SublitleImageColorTrue{0.0f, 0.0f, 0.0f, 0.65f};
    Color SublitleImageColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    Color PoliceColorText{0.55f, 0.7f, 1.0f, 1.0f};
    Color PlayerColorText{1.0f, 0.92f, 0.75f, 1.0f};
    std::vector<ControlImage> UiImage;
    Color UiColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Color> UiColorTrue;
    Ref<GameObject> MermiTextGO, SarjorTextGO, HealtTextGO;
    Ref<GameObject> CutSceneCam;
    Ref<Component> PlayerCam;
    Ref<GameObject> PoliceCollider, ApartmentCollider, Guns;
    Ref<LevelSehir1> ls1s;
    Ref<LevelE> les;
    Ref<DilNumber> DNS;
    // Called when the conversation has ended (the scene binds the hint's next stage here).
    std::vector<HandlerCall> ConversationEnd;
    // Controls whose labels would float over the cinematic camera once their images are painted
    // hidden (button captions, the grenade and hint buttons): off for the conversation, and back
    // afterwards only if they were on before.
    std::vector<Ref<GameObject>> CinematicHidden;

    void PoliceSublitles();
    Routine PoliceSublilesIE();
    Routine SublitleTextFalseIE();

private:
    void paint(size_t from, size_t to, const Color& color);
    std::vector<Ref<GameObject>> hiddenByConversation_;
};

}  // namespace mc
