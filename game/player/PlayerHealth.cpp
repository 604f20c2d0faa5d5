/*
 * Turns trigger contacts into damage and runs the game-over state and the way out of it. The
 * health number itself lives in the PlayerPrefHealt mirror; this component keeps only whether the
 * player is dead and whether hits are blocked. A contact lowers the mirror and may call die, after
 * which either the scene is loaded again or resurrectVoid undoes what die switched and starts the
 * protected time.
 */
#include "game/player/PlayerHealth.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/mouse_capture.h"
#include "engine/ui/ui_components.h"
#include "game/ads/AdController.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/core/holds.h"
#include "game/enemies/Zombie.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {

namespace {
const Message kPlayAgain{"PLAY AGAIN"};
const Message kRevive{"REVIVE"};
}  // namespace

void PlayerHealth::describe(Schema<PlayerHealth>& s) {
    s.field("pphs", &PlayerHealth::pphs)
        .field("ads", &PlayerHealth::ads)
        .field("healthText", &PlayerHealth::healthText)
        .field("hitPanim", &PlayerHealth::hitPanim)
        .field("sesKaynak", &PlayerHealth::sesKaynak)
        .field("playerHitSound", &PlayerHealth::playerHitSound)
        .field("mainCam", &PlayerHealth::mainCam)
        .field("deadCam", &PlayerHealth::deadCam)
        .field("DeadBloodImage", &PlayerHealth::DeadBloodImage)
        .field("deadSound", &PlayerHealth::deadSound)
        .field("GameOverPanel", &PlayerHealth::GameOverPanel)
        .field("resurrectButton", &PlayerHealth::resurrectButton)
        .field("resurrectImage", &PlayerHealth::resurrectImage)
        .field("resurectBool", &PlayerHealth::resurectBool)
        .field("attachTo", &PlayerHealth::attachTo)
        .field("DNS", &PlayerHealth::DNS)
        .field("playAgainText", &PlayerHealth::playAgainText)
        .field("resurrectText", &PlayerHealth::resurrectText)
        .handler("TekrarOyna", &PlayerHealth::TekrarOyna)
        .handler("resurrectVoid", &PlayerHealth::resurrectVoid)
        .handler("resurrectIE", &PlayerHealth::resurrectIE);
}

void PlayerHealth::awake() {
    // A sensor already under attachTo keeps its own offset; one that is moved there is set to the
    // body's origin and facing.
    if (!attachTo || gameObject().parent() == attachTo.get()) return;
    gameObject().setParent(attachTo.get());
    transform().localPosition = {};
    transform().localRotation = {};
}

void PlayerHealth::start() {
    // The first mirror found is kept; the inner test makes the rest of the walk skip the others.
    if (!pphs)
        scene().forEachObject([&](GameObject& o) {
            if (!pphs)
                if (auto* p = o.getComponent<PlayerPrefHealt>()) pphs.reset(p);
        });
    if (!pphs) log::error("PlayerHealth on " + gameObject().path() + " finds no health mirror: no damage is taken");
    if (ads && !ads->RescureButton && resurrectButton) ads->RescureButton = resurrectButton;
    // The revive button shows a video; the revival itself comes only once it was watched.
    if (ads) {
        // The callback can run long after this, so it goes through a Ref and checks that the
        // component still exists and the player is still dead before reviving.
        Ref<PlayerHealth> self(this);
        ads->onRevivalEarned = [self] {
            if (PlayerHealth* h = self.get(); h && h->dead_) h->resurrectVoid();
        };
    }
    writeMessage(playAgainText.get(), DNS.get(), kPlayAgain);
    writeMessage(resurrectText.get(), DNS.get(), kRevive);
}

void PlayerHealth::update() {
    const InputState& in = frameInput();
    if (dead_ && (in.pressedThisFrame(Key::Enter) || in.pressedThisFrame(GamepadButton::South))) TekrarOyna();
}

void PlayerHealth::lateUpdate() {
    if (healthText && pphs) healthText->text = std::to_string(pphs->PlayerHealt) + "%";
}

// Damage is taken once on entry, so a collider that stays inside does no more until it enters
// again. From 100, five hits leave 10 and the sixth gives -8, which die sets back to 0.
void PlayerHealth::onTriggerEnter(const Contact& other) {
    if (!other.object || !pphs) return;
    const std::string& tag = other.tag();
    if (tag != "ZombieAttack" && tag != "zombiealt" && tag != "zombie") return;
    // Zero passes this test, so a contact after death can reach die again; that resets the health
    // to 0 and does not log a second time.
    if (pphs->PlayerHealt >= 0 && !resurectBool) {
        pphs->PlayerHealt -= kContactDamage;
        if (sesKaynak) sesKaynak->PlayOneShot(playerHitSound);
        if (hitPanim) hitPanim->SetBool("phit", true);
    }
    if (pphs->PlayerHealt <= 0) die();
}

void PlayerHealth::onTriggerExit(const Contact&) {
    if (hitPanim) hitPanim->SetBool("phit", false);
}

// Uses pphs without a test, so callers must have checked it, as onTriggerEnter does.
void PlayerHealth::die() {
    if (ads) ads->MermiEngel = true;
    if (!dead_) log::info("öldün");
    dead_ = true;
    pphs->PlayerHealt = 0;
    // A mouse-looking player needs the pointer back to press PLAY AGAIN or REVIVE.
    mouseCapture().release();
    if (mainCam) mainCam->setActive(false);
    if (deadCam) deadCam->setActive(true);
    if (DeadBloodImage) DeadBloodImage->setActive(true);
    if (deadSound) deadSound->setActive(true);
    if (GameOverPanel) GameOverPanel->setActive(true);
}

void PlayerHealth::TekrarOyna() {
    // Set before the load, so the scene starts at normal speed; if the load fails, the error is
    // logged and the game-over state stays up.
    setTimeScale(1.0f);
    if (!scenes().loadSync(scene().name())) log::error("play again: " + scenes().lastError());
}

void PlayerHealth::resurrectVoid() {
    if (ads) {
        ads->MermiEngel = false;
        ads->sorupanelbool = true;
    }
    // Health and dead_ are restored together: with health left at 0, the next contact would call
    // die even under protection, because that check ignores resurectBool.
    if (pphs) pphs->PlayerHealt = kRevivedHealth;
    dead_ = false;
    setTimeScale(1.0f);
    if (deadCam) deadCam->setActive(false);
    if (mainCam) mainCam->setActive(true);
    if (GameOverPanel) GameOverPanel->setActive(false);
    if (DeadBloodImage) DeadBloodImage->setActive(false);
    if (deadSound) deadSound->setActive(false);
    // Blocks damage until resurrectIE clears it, so it is set before the routine starts.
    resurectBool = true;
    // The grey goes into the alpha too, so the image is also about 31 percent opaque. Nothing in
    // this class makes the button pressable again, which limits it to one revival.
    if (resurrectImage) resurrectImage->color = {kGrey, kGrey, kGrey, kGrey};
    if (resurrectButton) resurrectButton->interactable = false;
    startRoutine(resurrectIE());
    pushMutantsBack();
}

// Mutants that stood over the body would bite again the moment the protected second is over.
void PlayerHealth::pushMutantsBack() {
    Vec3 at = transform().position();
    scene().forEachObject([&](GameObject& o) {
        Zombie* z = o.getComponent<Zombie>();
        if (!z || !z->isLive() || z->Healt <= 0.0f) return;
        Vec3 p = o.transform.position();
        // Height is left out, so distance is measured on the ground plane and each mutant keeps
        // its own y. One standing 2 m away along x is put 6 m away along x.
        Vec3 away{p.x - at.x, 0.0f, p.z - at.z};
        float d = away.length();
        if (d >= kPushRadius) return;
        // A mutant right on top of the player has no direction to be pushed in, and dividing by
        // its distance would blow up, so it goes backwards from its own facing.
        away = d > 1e-3f ? away * (1.0f / d) : o.transform.forward() * -1.0f;
        o.transform.setPosition({at.x + away.x * kPushDistance, p.y, at.z + away.z * kPushDistance});
    });
}

// Ends what resurrectVoid began: hits count again and sorupanelbool is cleared once the wait is
// over.
Routine PlayerHealth::resurrectIE() {
    co_await wait(kProtectedSeconds);
    resurectBool = false;
    if (ads) ads->sorupanelbool = false;
}

}  // namespace mc
