/*
 * Keeps at most one rewarded video ready, shows it on request and pays for it with a hint panel, a
 * revival or reserve ammunition. A successful load stores the video and enables the watch button,
 * showing gives the video up, and closing it asks for the next. What a video is worth is fixed
 * when it is shown and travels with the reward callback, while a revival is only noted then and
 * handed over at the close. Service callbacks hold a Ref to the controller and do nothing once it
 * is gone.
 */
#include "game/ads/AdController.h"

#include <cstdio>

#include "engine/ads/ad_service.h"
#include "engine/ads/ad_settings.h"
#include "engine/core/log.h"
#include "engine/ui/ui_components.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/core/FpsPrefapSelectWeapan.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {
namespace {

const Message kPleaseWait{"Please wait"};
const Message kWatchVideo{"WATCH VIDEO"};
const Message kPleaseWaitCaps{"PLEASE WAIT"};
const Message kYesCaps{"YES"};

// Reserve rounds a video gives for the weapon in hand; the first flag at 1 wins, in this order.
struct Refill {
    // Pointers to members let one loop in grant() serve every weapon: the first names the flag to
    // test, the second the reserve to raise.
    int32_t FpsPrefapSelectWeapan::*weapon;
    int32_t AmmoPrefapScript::*reserve;
    int32_t rounds;
};
constexpr Refill kRefills[] = {
    {&FpsPrefapSelectWeapan::Deagle, &AmmoPrefapScript::DeagleMagazine, 21},
    {&FpsPrefapSelectWeapan::Smg45, &AmmoPrefapScript::Smg45Magazine, 105},
    {&FpsPrefapSelectWeapan::Revolver, &AmmoPrefapScript::RevolverMagazine, 18},
    {&FpsPrefapSelectWeapan::Sawoff, &AmmoPrefapScript::SawoffMagazine, 10},
    {&FpsPrefapSelectWeapan::Shotgun, &AmmoPrefapScript::ShotgunMagazine, 12},
    {&FpsPrefapSelectWeapan::Akm, &AmmoPrefapScript::AkmMagazine, 60},
    {&FpsPrefapSelectWeapan::M4, &AmmoPrefapScript::M4Magazine, 60},
    {&FpsPrefapSelectWeapan::Lmg, &AmmoPrefapScript::LmgMagazine, 100},
};

std::string number(double v) {
    char buf[32];
    // %g drops needless zeros, so 10 prints as "10" and 2.5 as "2.5", where std::to_string would
    // give "10.000000".
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

void raise(const std::vector<HandlerCall>& event) {
    // A handler may change the bindings (a scene reload); run them as they were.
    std::vector<HandlerCall> calls = event;
    for (const HandlerCall& call : calls) call.invoke();
}

}  // namespace

void AdController::describe(Schema<AdController>& s) {
    s.field("fpsw", &AdController::fpsw)
        .field("aps", &AdController::aps)
        .field("MermiEngel", &AdController::MermiEngel)
        .field("sorupanelbool", &AdController::sorupanelbool)
        .field("SoruPanel", &AdController::SoruPanel)
        .field("SoruWatchPanel", &AdController::SoruWatchPanel)
        .field("WatchAdsButton", &AdController::WatchAdsButton)
        .field("WatchAdsButtonText", &AdController::WatchAdsButtonText)
        .field("WatchYesButton", &AdController::WatchYesButton)
        .field("WatchYesText", &AdController::WatchYesText)
        .field("RescureButton", &AdController::RescureButton)
        .field("DNS", &AdController::DNS)
        .field("OnAdOpeningEvent", &AdController::OnAdOpeningEvent)
        .field("OnAdClosedEvent", &AdController::OnAdClosedEvent)
        .field("RewardedUnitId", &AdController::RewardedUnitId)
        .field("TestDeviceIds", &AdController::TestDeviceIds)
        .handler("ShowRewardedAd", &AdController::ShowRewardedAd)
        .handler("RequestAndLoadRewardedAd", &AdController::RequestAndLoadRewardedAd)
        .handler("WatchYesIE", &AdController::WatchYesIE);
}

AdController::AdController() : RewardedUnitId(AdSettings::kDefaultRewardedUnitId) {}

void AdController::printStatus(const std::string& line) {
    log::info(line);
    // The line is logged at once and again from the main thread's queue. It is captured by value
    // because the caller's string may be gone by then.
    adService().runOnMainThread([line] { log::info(line); });
}

void AdController::start() {
    AdService& ads = adService();
    AdRequestConfiguration configuration;
    configuration.childDirected = ChildDirectedTreatment::Unspecified;
    configuration.testDeviceIds = TestDeviceIds;
    // Set before initialise and before the first load, so both run under this configuration.
    ads.setRequestConfiguration(configuration);
    ads.setPausesAppWhileShowing(true);

    Ref<AdController> self(this);
    ads.initialise([self](const AdInitStatus&) {
        // The Ref is checked inside the queued call, not before it, because the controller may be
        // destroyed while the call waits.
        adService().runOnMainThread([self] {
            if (AdController* c = self.get()) c->printStatus("Initialization complete.");
        });
    });
    // Nothing is shown on a return to the foreground (the game has no app-open video); the
    // change is only logged.
    stateListener_ = ads.addAppStateListener([self](AppState state) {
        adService().runOnMainThread([self, state] {
            if (AdController* c = self.get())
                c->printStatus(std::string("App State changed to : ") + appStateName(state));
        });
    });

    // Does not wait for the initialisation's answer.
    RequestAndLoadRewardedAd();
    startRoutine(PleaseWaitIE());
}

void AdController::onDestroy() {
    // Zero stands for no listener, so a controller that never started has nothing to remove.
    if (stateListener_) adService().removeAppStateListener(stateListener_);
    stateListener_ = 0;
}

Routine AdController::PleaseWaitIE() {
    co_await wait(0.01f);
    writeMessage(WatchAdsButtonText.get(), DNS.get(), kPleaseWait);
}

void AdController::RequestAndLoadRewardedAd() {
    printStatus("Requesting Rewarded ad.");
    Ref<AdController> self(this);
    adService().loadRewarded(RewardedUnitId, AdRequest{},
                             [self](std::shared_ptr<RewardedVideo> video, const AdError* error) {
                                 if (AdController* c = self.get()) c->onRewardedLoaded(std::move(video), error);
                             });
}

// A null video is what marks failure; the error may be null as well, so it is tested separately.
void AdController::onRewardedLoaded(std::shared_ptr<RewardedVideo> video, const AdError* error) {
    if (!video) {
        // No retry: the next load comes only after a video has closed.
        if (error)
            printStatus("Rewarded ad failed to load with error: " + error->message);
        else
            printStatus("Rewarded ad failed to load.");
        if (RescureButton) RescureButton->interactable = false;
        return;
    }
    // Stored before the callbacks are attached, since they are set on the stored video.
    rewardedAd = std::move(video);
    printStatus("Rewarded ad loaded.");
    if (WatchAdsButton) WatchAdsButton->interactable = true;
    writeMessage(WatchAdsButtonText.get(), DNS.get(), kWatchVideo);
    registerVideoCallbacks(*rewardedAd);
}

void AdController::registerVideoCallbacks(RewardedVideo& video) {
    // The callbacks capture this Ref and not the video, which would otherwise own itself through
    // its own handlers and never be freed.
    Ref<AdController> self(this);
    video.onOpening = [self] {
        if (AdController* c = self.get()) {
            c->printStatus("Rewarded ad opening.");
            raise(c->OnAdOpeningEvent);
        }
    };
    video.onClosed = [self] {
        if (AdController* c = self.get()) c->onAdClosed();
    };
    video.onImpression = [self] {
        if (AdController* c = self.get()) c->printStatus("Rewarded ad recorded an impression.");
    };
    video.onClick = [self] {
        if (AdController* c = self.get()) c->printStatus("Rewarded ad recorded a click.");
    };
    video.onFailedToShow = [self](const AdError& error) {
        if (AdController* c = self.get()) c->printStatus("Rewarded ad failed to show with error: " + error.message);
    };
    video.onPaid = [self](const AdValue& value) {
        if (AdController* c = self.get())
            c->printStatus("Rewarded ad received a paid event. (currency: " + value.currencyCode +
                           ", value: " + std::to_string(value.valueMicros));
    };
}

void AdController::onAdClosed() {
    printStatus("Rewarded ad closed.");
    // The next load is requested before the close handlers run, so it is under way whatever they
    // do.
    RequestAndLoadRewardedAd();
    raise(OnAdClosedEvent);
    printStatus("REKLAM Kapatildi");
    if (aps) aps->setEnabled(false);
    // Set only if a reward was earned, so closing a video early revives nobody. The flag is
    // cleared before the callback, so one reward cannot revive twice.
    if (revivalEarned_) {
        revivalEarned_ = false;
        if (onRevivalEarned) onRevivalEarned();
    }
}

// With no video in hand the flags keep their values, so a later successful call still earns what
// was asked for.
void AdController::ShowRewardedAd() {
    if (!rewardedAd) {
        printStatus("Rewarded ad is not ready yet.");
        if (RescureButton) RescureButton->interactable = false;
        return;
    }
    // A video shows once: from here the controller has none until the next load answers.
    std::shared_ptr<RewardedVideo> video = std::move(rewardedAd);
    rewardedAd.reset();
    if (WatchAdsButton) WatchAdsButton->interactable = false;
    // A copy of both flags, because they are cleared at the end of this method while the reward
    // arrives later through the callback.
    Earning earning{sorupanelbool, MermiEngel};
    Ref<AdController> self(this);
    adService().showRewarded(video, [self, earning](const AdReward& reward) {
        if (AdController* c = self.get()) c->onRewardEarned(earning, reward.amount);
    });
    startRoutine(WatchYesIE());
    // The mirror stores the ammunition while the video plays; the close switches it off again.
    if (aps) aps->setEnabled(true);
    // Each request counts for one video: unless a flag is set again, the next one falls through to
    // ammunition.
    sorupanelbool = false;
    MermiEngel = false;
}

// The amount is only logged; what the player receives depends on the earning and the refill table.
void AdController::onRewardEarned(Earning earning, double amount) {
    printStatus("Rewarded ad granted a reward: " + number(amount));
    grant(earning);
}

void AdController::grant(Earning earning) {
    // The hint outranks the revival, and ammunition is given only when neither was asked for.
    if (earning.hint) {
        if (SoruPanel) SoruPanel->setActive(true);
        if (SoruWatchPanel) SoruWatchPanel->setActive(false);
        return;
    }
    if (earning.death) {
        revivalEarned_ = true;
        return;
    }
    // Ammunition needs both the weapon flags and the reserves; without either, nothing is given.
    if (!fpsw || !aps) return;
    for (const Refill& r : kRefills) {
        // With the M4 in hand, a reserve of 90 becomes 150. If the Akm flag were 1 as well, its
        // row comes first and only its reserve would grow. No upper limit is applied.
        if ((*fpsw).*r.weapon == 1) {
            (*aps).*r.reserve += r.rounds;
            return;
        }
    }
}

// Runs on fixed times, not on the video's end: the button locks after 0.1 seconds and opens again
// 20 seconds later. The references are tested again after each wait because the objects may have
// gone meanwhile.
Routine AdController::WatchYesIE() {
    co_await wait(0.1f);
    if (WatchYesButton) WatchYesButton->interactable = false;
    writeMessage(WatchYesText.get(), DNS.get(), kPleaseWaitCaps);
    co_await wait(20.0f);
    if (WatchYesButton) WatchYesButton->interactable = true;
    writeMessage(WatchYesText.get(), DNS.get(), kYesCaps);
}

}  // namespace mc
