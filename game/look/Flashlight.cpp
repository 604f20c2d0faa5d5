/*
 * Switches a beam and its HUD button together, remembers the player's choice and turns the object
 * a little each frame like a hand-held lamp. Here the lit state changes only through setOn: start
 * calls it with the stored or computed value, and FlashlightVoid calls it with the opposite and
 * then stores the result. The sway is added to the rotation that start captured, so it does not
 * build up from frame to frame.
 */
#include "game/look/Flashlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/store/pref_store.h"
#include "game/localisation/localised_text.h"
#include "game/player/desktop_input.h"

namespace mc {

namespace {
const Message kLightLabel{"LIGHT"};
}

void Flashlight::describe(Schema<Flashlight>& s) {
    s.field("beam", &Flashlight::beam)
        .field("view", &Flashlight::view)
        .field("buttonImage", &Flashlight::buttonImage)
        .field("buttonLabel", &Flashlight::buttonLabel)
        .field("DNS", &Flashlight::DNS)
        .field("darkAmbientBelow", &Flashlight::darkAmbientBelow)
        .field("swayDegrees", &Flashlight::swayDegrees)
        .field("bobDegrees", &Flashlight::bobDegrees)
        .field("stepsPerMetre", &Flashlight::stepsPerMetre)
        .field("buttonOn", &Flashlight::buttonOn)
        .field("buttonOff", &Flashlight::buttonOff)
        .handler("FlashlightVoid", &Flashlight::FlashlightVoid);
}

void Flashlight::start() {
    restEuler_ = transform().localEulerDegrees();
    // Without a camera the scene counts as dark.
    bool dark = true;
    if (view) {
        const Color& a = view->ambient;
        // The weights add up to 1, so a grey of 0.1 has brightness 0.1 and, under the default
        // 0.12, starts lit.
        dark = 0.2126f * a.r + 0.7152f * a.g + 0.0722f * a.b < darkAmbientBelow;
    }
    const int32_t stored = prefs().getInt(kFlashlightKey, -1);
    // A stored value other than 0 or 1, including the -1 for no entry, leaves the decision to the
    // ambient.
    setOn(stored == 0 || stored == 1 ? stored == 1 : dark);
}

// Does not store anything, so the automatic choice in start is not taken for the player's own.
void Flashlight::setOn(bool lit) {
    on = lit;
    if (beam) beam->setEnabled(lit);
    if (buttonImage) buttonImage->color = lit ? buttonOn : buttonOff;
}

void Flashlight::FlashlightVoid() {
    setOn(!on);
    prefs().setInt(kFlashlightKey, on ? 1 : 0);
}

void Flashlight::update() {
    if (Time::timeScale > 0.0f && desktopFlashlightPressed(frameInput())) FlashlightVoid();

    // Walking pace from how far the holder moved over the ground this frame.
    const Vec3 p = transform().position();
    const float dt = Time::deltaTime;
    float speed = 0.0f;
    // The first frame has no earlier position to measure from, and a zero dt would divide by zero;
    // both count as standing.
    if (havePosition_ && dt > 0.0f) speed = std::hypot(p.x - lastPosition_.x, p.z - lastPosition_.z) / dt;
    lastPosition_ = p;
    havePosition_ = true;
    const float target = std::clamp(speed / 3.0f, 0.0f, 1.0f);
    // The cap at 1 keeps a frame longer than a sixth of a second from overshooting the target.
    walk_ += (target - walk_) * std::min(1.0f, dt * 6.0f);
    // Each step advances the phase by half a turn, so the dip, an absolute sine, comes once a step
    // while the sideways swing takes two. Wrapping at a full turn keeps the float precise without
    // a jump.
    phase_ = std::fmod(phase_ + speed * stepsPerMetre * dt * 3.14159265f, 6.2831853f);
    // A hand's slow drift while standing, the swing and the dip of the steps while walking.
    const float t = static_cast<float>(Time::time);
    const float yaw = std::sin(phase_) * swayDegrees * walk_ + std::sin(t * 0.7f) * 0.3f;
    const float pitch = std::abs(std::sin(phase_)) * bobDegrees * walk_ + std::sin(t * 1.1f) * 0.2f;
    transform().setLocalEulerDegrees({restEuler_.x + pitch, restEuler_.y + yaw, restEuler_.z});
}

void Flashlight::lateUpdate() { writeMessage(buttonLabel.get(), DNS.get(), kLightLabel); }

}  // namespace mc
