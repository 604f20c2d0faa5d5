#pragma once
// AdController: one per level scene. Keeps one rewarded video of the ad service loaded and shows
// it when a scene button calls ShowRewardedAd. What a video grants is decided by the flags other
// components set, as they stood when it started: the hint flag opens the hint panel, the death
// flag revives the player (through `onRevivalEarned`, when the video closes), neither refills
// the reserve ammunition of the weapon in hand.
//
// Nothing is granted before the service says the video was watched to its end: a video closed
// early, or one that never showed, gives nothing. A shown video is spent at once, so until the
// next one has loaded a press finds no video ("Rewarded ad is not ready yet.").
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/rewarded_video.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class AmmoPrefapScript;
class Button;
class DilNumber;
class FpsPrefapSelectWeapan;
class Text;
struct AdError;

class AdController : public Component {
    MC_COMPONENT(AdController)
public:
    Ref<FpsPrefapSelectWeapan> fpsw;
    Ref<AmmoPrefapScript> aps;
    bool MermiEngel = true;     // the death flag
    bool sorupanelbool = true;  // the hint flag
    Ref<GameObject> SoruPanel;
    Ref<GameObject> SoruWatchPanel;
    Ref<Button> WatchAdsButton;
    Ref<Text> WatchAdsButtonText;
    Ref<Button> WatchYesButton;
    Ref<Text> WatchYesText;
    Ref<Button> RescureButton;
    Ref<DilNumber> DNS;
    std::vector<HandlerCall> OnAdOpeningEvent;
    std::vector<HandlerCall> OnAdClosedEvent;
    // Settings of the ad service: the rewarded unit and the devices that get test videos.
    std::string RewardedUnitId;
    std::vector<std::string> TestDeviceIds;

    // The loaded video, or none.
    std::shared_ptr<RewardedVideo> rewardedAd;
    // Set by the player's health: the revival a video watched after a death pays for.
    std::function<void()> onRevivalEarned;

    AdController();
    void start() override;
    void onDestroy() override;

    void ShowRewardedAd();
    void RequestAndLoadRewardedAd();
    Routine WatchYesIE();

private:
    // The flags as they stood when a video started.
    struct Earning {
        bool hint;
        bool death;
    };
    Routine PleaseWaitIE();
    void onRewardEarned(Earning earning, double amount);
    void onRewardedLoaded(std::shared_ptr<RewardedVideo> video, const AdError* error);
    void registerVideoCallbacks(RewardedVideo& video);
    void onAdClosed();
    void grant(Earning earning);
    // The device log now, and once more from the main thread.
    void printStatus(const std::string& line);

    int stateListener_ = 0;
    bool revivalEarned_ = false;  // paid out when the video closes, as the player gets up
};

}  // namespace mc
