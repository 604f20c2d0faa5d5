/*
 * Builds the video's object tree in a scene and runs its countdown. create makes the tree and sets
 * the starting time; the owner then calls advance, which lowers the time and has showRemaining
 * carry it to both the number on screen and the close button. Clicks arrive through the handler
 * names registered in describe and leave through the two hooks, so closing and destroying the
 * screen is left to the owner.
 */
#include "engine/ads/ad_video_screen.h"

#include <cmath>

#include "engine/core/scene.h"

namespace mc {
namespace {

constexpr float kEndToleranceSeconds = 1e-4f;

// Both anchors sit on one point, so the object keeps the given size instead of stretching with its
// parent.
RectTransform& placeAt(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.position = position;
    rt.size = size;
    return rt;
}

// Anchored to opposite corners of the parent, unlike placeAt, so the text spans the whole button
// and needs no size of its own.
Text& label(Scene& scene, GameObject& parent, const char* name, const std::string& text, float fontSize) {
    GameObject& o = scene.createObject(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    Text& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    return t;
}

Button& button(Scene& scene, GameObject& parent, const char* name, const std::string& text, Vec2 anchor, Vec2 position,
               Vec2 size, AdVideoScreen& screen, const char* handler) {
    GameObject& o = scene.createObject(name, &parent);
    placeAt(o, anchor, position, size);
    o.addComponent<UiImage>().color = {0.85f, 0.85f, 0.9f, 1.0f};
    Button& b = o.addComponent<Button>();
    // The call carries the component itself as target beside the readable path, such as
    // "RewardedVideo/AdVideoScreen.Close". The handler string has to match a name registered in
    // describe.
    HandlerCall call;
    call.text = std::string(AdVideoScreen::kObjectName) + "/AdVideoScreen." + handler;
    call.target.reset(&screen);
    call.handler = handler;
    b.onClick.push_back(call);
    label(scene, o, "Label", text, 26.0f).color = {0.05f, 0.05f, 0.08f, 1.0f};
    return b;
}

}  // namespace

void AdVideoScreen::describe(Schema<AdVideoScreen>& s) {
    s.handler("Close", &AdVideoScreen::Close).handler("LearnMore", &AdVideoScreen::LearnMore);
}

AdVideoScreen& AdVideoScreen::create(Scene& scene, float videoSeconds, bool skippable, const Wording& wording) {
    auto word = [&](const char* english) { return wording ? wording(scene, english) : std::string(english); };
    GameObject& root = scene.createObject(kObjectName);
    root.addComponent<Canvas>().sortOrder = kSortOrder;
    AdVideoScreen& screen = root.addComponent<AdVideoScreen>();

    GameObject& panel = scene.createObject("Panel", &root);
    auto& rt = panel.addComponent<RectTransform>();
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    UiImage& dark = panel.addComponent<UiImage>();
    dark.color = {0.02f, 0.02f, 0.03f, 0.97f};
    dark.raycastTarget = true;

    GameObject& title = scene.createObject("Title", &panel);
    placeAt(title, {0.5f, 0.35f}, {}, {900.0f, 80.0f});
    Text& titleText = title.addComponent<Text>();
    titleText.text = word("Rewarded video");
    titleText.fontSize = 56.0f;

    GameObject& countdown = scene.createObject("Countdown", &panel);
    placeAt(countdown, {0.5f, 0.52f}, {}, {300.0f, 90.0f});
    Text& countdownText = countdown.addComponent<Text>();
    countdownText.fontSize = 72.0f;
    countdownText.color = {0.95f, 0.8f, 0.3f, 1.0f};
    screen.countdown_.reset(&countdownText);

    button(scene, panel, "LearnMore", word("Learn more"), {0.5f, 0.75f}, {}, {280.0f, 64.0f}, screen, "LearnMore");
    Button& close =
        button(scene, panel, "Close", word("Close"), {1.0f, 0.0f}, {-90.0f, 60.0f}, {140.0f, 64.0f}, screen, "Close");
    screen.close_.reset(&close);

    // A skippable video starts at 0 and a negative length is raised to 0. advance returns early at
    // 0, so the showRemaining call below is the one that opens the close button in those cases.
    screen.remaining_ = skippable ? 0.0f : std::max(0.0f, videoSeconds);
    screen.showRemaining();
    return screen;
}

void AdVideoScreen::advance(float seconds) {
    if (remaining_ <= 0.0f) return;
    remaining_ -= seconds;
    // Frame times of 1/60 s do not add up to whole seconds exactly; a hair left is the end.
    if (remaining_ < kEndToleranceSeconds) remaining_ = 0.0f;
    showRemaining();
}

// False as well when the button no longer exists, for example after its scene's objects are gone.
bool AdVideoScreen::closable() const { return close_ && close_->interactable; }

// With 4.2 s left the ceiling gives 5. With 4.00005 s left, a rounding remainder, taking the
// tolerance off first gives 4 where a bare ceiling would still say 5. At 0 the text is empty and
// the button opens in the same call, so the two cannot disagree.
void AdVideoScreen::showRemaining() {
    // Whole seconds, rounded up: "1" stays on screen until the very end.
    if (countdown_)
        countdown_->text =
            remaining_ > 0.0f ? std::to_string(static_cast<int>(std::ceil(remaining_ - kEndToleranceSeconds))) : "";
    if (close_) close_->interactable = remaining_ <= 0.0f;
}

void AdVideoScreen::Close() {
    if (remaining_ > 0.0f) return;  // the button is not interactable yet; a direct call is refused too
    // Only a request: the screen stays up until the owner of the hook takes it down.
    if (onCloseRequested) onCloseRequested();
}

void AdVideoScreen::LearnMore() {
    if (onLearnMore) onLearnMore();
}

void registerAdsComponents() { Registry::instance().add<AdVideoScreen>(); }

}  // namespace mc
