#pragma once
// AdVideoScreen: the stand-in's full-screen "video", built in the current scene while a rewarded
// video plays: a dark panel over everything, the title "Rewarded video", the seconds left, a
// "Learn more" button (a click on the advertisement) and a close button that can be pressed once
// the countdown is over (at once when the video is skippable).
//
//   RewardedVideo            Canvas (sortOrder kSortOrder), AdVideoScreen
//     Panel                  Image, stretched over the window; takes every pointer
//       Title, Countdown     Text
//       LearnMore/Label      Button, Image / Text
//       Close/Label          Button, Image / Text
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/wording.h"
#include "engine/ui/ui_components.h"

namespace mc {

class Scene;

class AdVideoScreen : public Component {
    MC_COMPONENT(AdVideoScreen)
public:
    static constexpr int32_t kSortOrder = 30000;  // above every canvas of the game
    static constexpr const char* kObjectName = "RewardedVideo";

    // Its texts go through `wording` (the player's language) when one is given.
    static AdVideoScreen& create(Scene& scene, float videoSeconds, bool skippable, const Wording& wording = {});

    // The service's hooks for the two buttons.
    std::function<void()> onCloseRequested;
    std::function<void()> onLearnMore;

    // Runs the countdown by real seconds; the close button opens when it reaches 0.
    void advance(float seconds);
    float remainingSeconds() const { return remaining_; }
    bool closable() const;

    // Button handlers.
    void Close();
    void LearnMore();

private:
    void showRemaining();

    float remaining_ = 0.0f;
    Ref<Text> countdown_;
    Ref<Button> close_;
};

// Registers the component types the stand-in puts in scenes (idempotent); AdsSystem calls it.
void registerAdsComponents();

}  // namespace mc
