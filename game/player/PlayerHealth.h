#pragma once
// PlayerHealth: the player's health on screen and the damage mutants do. It sits on the player's
// hit sensor, a trigger collider riding on the player's body (`attachTo`, taken as parent when
// the sensor wakes): every mutant attack or body collider that enters the sensor takes 18 health;
// at 0 the game-over state shows with its two ways on, play again (TekrarOyna) and one revival
// with 50 health per scene visit (resurrectVoid), protected for a second.
//
// Death frees the mouse so the game-over buttons can be pressed; Enter or a gamepad's A plays
// again. Playing again and a revival both go on at normal game speed, and a revived player rises
// with the mutants that stood within kPushRadius pushed back to kPushDistance.
//
// Unset, `pphs` is the scene's health mirror. The level rig's ad controller learns the revive
// button from here when it has none, so a missing video greys the button.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class AdController;
class Animator;
class AudioSource;
class Button;
class DilNumber;
class PlayerPrefHealt;
class Text;
class UiImage;

class PlayerHealth : public Component {
    MC_COMPONENT(PlayerHealth)
public:
    static constexpr int32_t kContactDamage = 18;
    static constexpr int32_t kRevivedHealth = 50;
    static constexpr float kProtectedSeconds = 1.0f;
    static constexpr float kGrey = 80.0f / 255.0f;
    static constexpr float kPushRadius = 4.0f;    // metres around the player, on the ground plane
    static constexpr float kPushDistance = 6.0f;  // where those mutants stand again

    Ref<PlayerPrefHealt> pphs;
    Ref<AdController> ads;
    Ref<Text> healthText;
    Ref<Animator> hitPanim;
    Ref<AudioSource> sesKaynak;
    std::string playerHitSound = "bite";
    Ref<GameObject> mainCam, deadCam;
    Ref<GameObject> DeadBloodImage;
    Ref<GameObject> deadSound;
    Ref<GameObject> GameOverPanel;
    Ref<Button> resurrectButton;
    Ref<UiImage> resurrectImage;
    bool resurectBool = false;
    Ref<GameObject> attachTo;
    // The game-over buttons' captions, in the chosen language.
    Ref<DilNumber> DNS;
    Ref<Text> playAgainText, resurrectText;

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

    void TekrarOyna();
    void resurrectVoid();
    Routine resurrectIE();

    bool dead() const { return dead_; }

private:
    void die();
    void pushMutantsBack();

    bool dead_ = false;
};

}  // namespace mc
