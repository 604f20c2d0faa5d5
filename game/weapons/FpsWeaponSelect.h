#pragma once
// FpsWeaponSelect: one per level. Puts one of the eight firearms in the player's hand: that
// weapon's object, its fire and reload buttons and its crosshair go on, the others off; the
// choice is written to the weapon-in-hand mirror and the selection panel closes. Each selection
// greys out the ammunition-by-video button for 12 s. When play begins, SelectPrefsWeaponVoid
// selects the stored weapon and 0.1 s later stops storing the choice for the rest of the visit.
//
// A level that starts unarmed (the house) runs HolsterVoid after that: no weapon, no fire or
// reload button, no crosshair, and the `ArmedOnly` objects (the weapon panel's button, the
// grenades) hidden; no selection arms the player until ArmVoid, which the pickup of the first gun
// runs before selecting it.
//
// Desktop and gamepad players choose weapons as the selection panel would: 1 to 8 pick a weapon,
// the mouse wheel (and the right shoulder button) steps through them, Q takes the last one back.
// A key works like a tap on that weapon's button in the panel (all of its wiring runs, open or
// closed), only for weapons the panel offers, never while the game is paused, and only once a
// weapon is in hand. While the panel is open its buttons take the number keys themselves.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"
#include "game/core/FpsPrefapSelectWeapan.h"

namespace mc {

class FpsWeaponSelect : public Component {
    MC_COMPONENT(FpsWeaponSelect)
public:
    static constexpr float kAdButtonLockSeconds = 12.0f;
    static constexpr float kStoreOffSeconds = 0.1f;

    Ref<GameObject> FpsDeagle, FpsSmg, FpsRevolver, FpsSawoff, FpsShotgun, FpsAkm, FpsM1a4, FpsLMG;
    Ref<GameObject> DeagleShotButton, Smg45ShotButton, RevolverShotButton, SawOffShotButton, ShotgunShotButton,
        AkmShotButton, M4ShotButton, LMGShotButton;
    Ref<GameObject> DeagleReloadButton, Smg45ReloadButton, RevolverReloadButton, SawOffReloadButton,
        ShotgunReloadButton, AkmReloadButton, M4ReloadButton, LMGReloadButton;
    Ref<GameObject> GunsSelectPanel;
    Ref<GameObject> RiffleCrosshair, ShotCrosshair;
    Ref<FpsPrefapSelectWeapan> fpsw;
    Ref<Button> MermiReklamButton;
    Ref<GameObject> MermiReklamLoadingImage;
    std::vector<Ref<GameObject>> ArmedOnly;

    void DeagleSelectButtonVoid() { select(0); }
    void Smg45SelectButtonVoid() { select(1); }
    void RevolverSelectButtonVoid() { select(2); }
    void SawoffSelectButtonVoid() { select(3); }
    void ShotgunSelectButtonVoid() { select(4); }
    void AkmSelectButtonVoid() { select(5); }
    void M4SelectButtonVoid() { select(6); }
    void LMGSelectButtonVoid() { select(7); }
    void SelectPrefsWeaponVoid();
    void HolsterVoid();
    void ArmVoid();
    bool armed() const { return !holstered_; }
    void update() override;

    Routine MermiReklamTrueIE();
    Routine FpsPrefapOffIE();

    // The weapon rows in the order the stored flags are tested.
    struct Row {
        const char* name;  // as the playthrough step names it
        void (FpsWeaponSelect::*handler)();
        Ref<GameObject> FpsWeaponSelect::*weapon;
        Ref<GameObject> FpsWeaponSelect::*fireButton;
        Ref<GameObject> FpsWeaponSelect::*reloadButton;
        int32_t FpsPrefapSelectWeapan::*flag;
        bool spreadCrosshair;
    };
    static const std::array<Row, 8>& rows();
    // The handler's name as scenes bind it ("DeagleSelectButtonVoid"), by row.
    static const char* handlerName(size_t index);

private:
    static constexpr int kNone = -1;
    void select(size_t index);
    bool holstered_ = false;
    void readWeaponKeys();
    // The panel's button bound to this row's handler, or null when the panel has none.
    Button* panelButton(size_t index) const;
    bool offered(size_t index) const;
    void choose(size_t index);
    int inHand_ = kNone;
    int last_ = kNone;
};

}  // namespace mc
