#pragma once
// The second district, "5Sehir2", visited in story states 7 and 19. In state 7 the way on is the
// loose manhole cover into the sewer, which only the crowbar lifts; the crowbar lies in the
// garage, whose door runs on the empty generator. So the player takes the empty gas can, fills it
// at the petrol car (the diesel cars are no use), fills the generator, which raises the garage
// door, takes the crowbar and opens the loose manhole. In state 19 (back from the sewer) the
// errand is gone, two mutants wake when play begins and gate A3 leads back to the first district.
//
// This script's zone dispatch runs on every physics step inside a zone and has no conditions: a
// thing stops being offered only when its zone object is switched off.
#include <vector>

#include "engine/anim/animator.h"
#include "game/levels/item_panel.h"
#include "game/levels/level_script.h"

namespace mc {

class LevelSehir2 : public LevelScript {
    MC_COMPONENT(LevelSehir2)
public:
    Ref<GameObject> JerryCan, GeneratorColllider, CarCollider, NoCarColliders, SewerDoorsColliders;
    Ref<GameObject> Crowbar, CrowbarCollider;
    Ref<GameObject> JerryCanHand, GeneratorHand, CarHand, NoCarHand, SewerDoorHand, NoSewerDoorHand, CrowbarHand,
        State20Hand;
    Ref<Animator> GarageAnimation;
    Ref<GameObject> DeadSwat;
    Ref<GameObject> GarageSound, GeneratorSound;
    int32_t Canint = 0;        // the gas can is held
    int32_t Carint = 0;        // the can has been filled
    int32_t Generatorint = 0;  // the generator has been filled
    int32_t Crowbarint = 0;    // the crowbar is held
    Ref<GameObject> EmptyJerryPanel, FullJerryPanel, CrowbarPanel;
    Ref<GameObject> EmptyJerrycanIcon, JerrycanIcon, CrowbarIcon;
    std::vector<Ref<GameObject>> State18zombiesStart;
    // Called as each step of the errand is done (the scene binds the hint's next stage to each):
    // the can taken, the can filled, the generator filled, the crowbar taken.
    std::vector<HandlerCall> CanTaken, CanFilled, GeneratorFilled, CrowbarTaken;
    // Labels (SublittleText/SublittleImage), their colours, Dns, the loading panel and the four
    // mirrors are the level script's shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void JerryCanVoid();
    void CarVoid();
    void NoCarVoid();
    void GeneratorVoid();
    void CrowBarVoid();
    void SewerDoorVoid();
    void NoSewerVoid();
    void State20Void();
    void ItenPanelFalseVoid();
    void Level19ZombieStart();

    Routine ImageFalseIE();
    Routine sublitleIe();
    Routine scsIE();
    Routine scsIE2();

protected:
    Routine clearing() override { return sublitleIe(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    // Every handler of the errand ends with the clearing sequence, also when it wrote nothing.
    void answer(const Message* m);
    ItemPanel emptyCan() const { return {EmptyJerryPanel, EmptyJerrycanIcon}; }
    ItemPanel fullCan() const { return {FullJerryPanel, JerrycanIcon}; }
    ItemPanel crowbar() const { return {CrowbarPanel, CrowbarIcon}; }
};

}  // namespace mc
