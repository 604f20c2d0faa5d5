/*
 * Runs the second district's errand as a chain of steps recorded in four integers that its
 * handlers only ever raise from 0 to 1. start ties zone tags to buttons, and each physics step in
 * a zone passes its tag to that table. The handlers published in describe test the integers,
 * switch scene objects and answer with a message that a routine clears later. A completed step
 * then runs its list of bound calls, while the sewer door and the gate pass control to the story
 * table.
 */
#include "game/levels/city2/LevelSehir2.h"

#include "game/player/CharacterControl.h"

namespace mc {
namespace {
const Message kPickedUpCan{"I picked up the gas can"};
const Message kFilledCan{"I filled the gas can"};
const Message kFindFuelCan{"I need to find a fuel can"};
const Message kDiesel{"This car is a diesel, I need to find a petrol car"};
const Message kFindGasCan{"I need to find a gas can."};
const Message kFilledGenerator{"I filled the generator with gasoline."};
const Message kFillCanFirst{"I have to fill the gas can."};
const Message kGeneratorEmpty{"Generator empty, I'll have to find a full can of gas"};
const Message kLooseLid{"Hmm the lid seems loose, if i find a crowbar i can open the lid. It could be in the garage."};
const Message kFindLooseCover{"I need to find a loose manhole cover"};
const Message kNeedCrowbar{"If I find a crowbar I can open the lid"};
const Message kCheckAround{"I better check around"};

// Calls run in list order, and an empty list does nothing.
void callAll(const std::vector<HandlerCall>& calls) {
    for (const HandlerCall& c : calls) c.invoke();
}
}  // namespace

void LevelSehir2::describe(Schema<LevelSehir2>& s) {
    // The null caption entries leave this level with a message label only.
    describeLevel(s, {.message = "SublittleText",
                      .messageImage = "SublittleImage",
                      .caption = nullptr,
                      .captionImage = nullptr,
                      .shown = "SublittleImageColorTrue",
                      .hidden = "SublittleImageColorFalse",
                      .languageFlags = "Dns"});
    s.field("JerryCan", &LevelSehir2::JerryCan)
        .field("GeneratorColllider", &LevelSehir2::GeneratorColllider)
        .field("CarCollider", &LevelSehir2::CarCollider)
        .field("NoCarColliders", &LevelSehir2::NoCarColliders)
        .field("SewerDoorsColliders", &LevelSehir2::SewerDoorsColliders)
        .field("Crowbar", &LevelSehir2::Crowbar)
        .field("CrowbarCollider", &LevelSehir2::CrowbarCollider)
        .field("JerryCanHand", &LevelSehir2::JerryCanHand)
        .field("GeneratorHand", &LevelSehir2::GeneratorHand)
        .field("CarHand", &LevelSehir2::CarHand)
        .field("NoCarHand", &LevelSehir2::NoCarHand)
        .field("SewerDoorHand", &LevelSehir2::SewerDoorHand)
        .field("NoSewerDoorHand", &LevelSehir2::NoSewerDoorHand)
        .field("CrowbarHand", &LevelSehir2::CrowbarHand)
        .field("State20Hand", &LevelSehir2::State20Hand)
        .field("GarageAnimation", &LevelSehir2::GarageAnimation)
        .field("DeadSwat", &LevelSehir2::DeadSwat)
        .field("GarageSound", &LevelSehir2::GarageSound)
        .field("GeneratorSound", &LevelSehir2::GeneratorSound)
        .field("Canint", &LevelSehir2::Canint)
        .field("Carint", &LevelSehir2::Carint)
        .field("Generatorint", &LevelSehir2::Generatorint)
        .field("Crowbarint", &LevelSehir2::Crowbarint)
        .field("EmptyJerryPanel", &LevelSehir2::EmptyJerryPanel)
        .field("FullJerryPanel", &LevelSehir2::FullJerryPanel)
        .field("CrowbarPanel", &LevelSehir2::CrowbarPanel)
        .field("EmptyJerrycanIcon", &LevelSehir2::EmptyJerrycanIcon)
        .field("JerrycanIcon", &LevelSehir2::JerrycanIcon)
        .field("CrowbarIcon", &LevelSehir2::CrowbarIcon)
        .field("State18zombiesStart", &LevelSehir2::State18zombiesStart)
        .field("CanTaken", &LevelSehir2::CanTaken)
        .field("CanFilled", &LevelSehir2::CanFilled)
        .field("GeneratorFilled", &LevelSehir2::GeneratorFilled)
        .field("CrowbarTaken", &LevelSehir2::CrowbarTaken)
        .handler("JerryCanVoid", &LevelSehir2::JerryCanVoid)
        .handler("CarVoid", &LevelSehir2::CarVoid)
        .handler("NoCarVoid", &LevelSehir2::NoCarVoid)
        .handler("GeneratorVoid", &LevelSehir2::GeneratorVoid)
        .handler("CrowBarVoid", &LevelSehir2::CrowBarVoid)
        .handler("SewerDoorVoid", &LevelSehir2::SewerDoorVoid)
        .handler("NoSewerVoid", &LevelSehir2::NoSewerVoid)
        .handler("State20Void", &LevelSehir2::State20Void)
        .handler("ItenPanelFalseVoid", &LevelSehir2::ItenPanelFalseVoid)
        .handler("Level19ZombieStart", &LevelSehir2::Level19ZombieStart)
        .handler("ImageFalseIE", &LevelSehir2::ImageFalseIE)
        .handler("sublitleIe", &LevelSehir2::sublitleIe)
        .handler("scsIE", &LevelSehir2::scsIE)
        .handler("scsIE2", &LevelSehir2::scsIE2);
}

void LevelSehir2::start() {
    // Starting from an empty table keeps the entries from doubling if start runs again.
    zones = ZoneTable();
    // The table is given the address of each button field, not its present value, so this
    // component must stay where it is while the table is in use.
    zones.add({"Door1", &JerryCanHand});
    zones.add({"DoorC", &GeneratorHand});
    zones.add({"DoorO", &CarHand});
    // Tags say little about the thing they mark: "grenade" offers the button for the wrong cars
    // and "Fire" the one for the crowbar. Only the pairing in this table counts.
    zones.add({"grenade", &NoCarHand});
    zones.add({"IronDoor", &NoSewerDoorHand});
    zones.add({"water", &SewerDoorHand});
    // The loose manhole's "water" is the sewer's door, on a dry street: no wading there.
    if (auto* body = gameObject().getComponent<CharacterControl>()) body->wadesInWaterZones = false;
    zones.add({"Fire", &CrowbarHand});
    zones.add({"s20", &State20Hand, nullptr, "", false, true});
    startRoutine(ImageFalseIE());
}

void LevelSehir2::onTriggerStay(const Contact& zone) { dispatchZone(zone.tag()); }

// Every button is hidden, whichever zone was left. If the player still stands in another zone, its
// next stay step dispatches that tag again.
void LevelSehir2::onTriggerExit(const Contact&) { zones.hideButtons(); }

// Null skips only the writing: the label keeps what it shows until the clearing routine runs out.
void LevelSehir2::answer(const Message* m) {
    if (m) message(*m);
    startRoutine(sublitleIe());
}

void LevelSehir2::JerryCanVoid() {
    emptyCan().take({JerryCan, JerryCanHand});
    // Set before CanTaken is called, so anything bound there already finds the can held.
    Canint = 1;
    answer(&kPickedUpCan);
    callAll(CanTaken);
}

void LevelSehir2::CarVoid() {
    setActive(CarHand, false);
    // Only Canint is tested, so a second press would fill the can again. Switching CarCollider off
    // below is what ends the offer.
    if (Canint == 1) {
        Carint = 1;
        setActive(FullJerryPanel, true);
        setActive(CarCollider, false);
        // With the can full, the wrong cars have nothing more to say, so their zones go as well.
        setActive(NoCarColliders, false);
        setActive(EmptyJerrycanIcon, false);
        setActive(JerrycanIcon, true);
        answer(&kFilledCan);
        callAll(CanFilled);
        return;
    }
    // Reached with Canint 0. Carint is then 0 too if only these handlers have run, since filling
    // needs the can, and the player is told to find one. Canint 0 with Carint 1 can come only from
    // values set elsewhere and writes nothing.
    answer(Carint == 0 ? &kFindFuelCan : nullptr);
}

void LevelSehir2::NoCarVoid() {
    setActive(NoCarHand, false);
    answer(Canint == 1 ? &kDiesel : &kFindGasCan);
}

void LevelSehir2::GeneratorVoid() {
    setActive(GeneratorHand, false);
    // Both steps must be done: Canint 1 and Carint 1 fill the generator, while Canint 1 and Carint
    // 0 fall through to the advice to fill the can first.
    if (Carint == 1 && Canint == 1) {
        Generatorint = 1;
        setAnimatorBool(GarageAnimation, "open", true);
        setActive(DeadSwat, true);
        // The crowbar is switched on together with the garage door's opening, which ties the next
        // step of the errand to this one.
        setActive(Crowbar, true);
        setActive(GeneratorColllider, false);
        // Only the icon goes. Canint and Carint stay 1, so from here on they record steps done,
        // not what the player carries.
        setActive(JerrycanIcon, false);
        setActive(GeneratorSound, true);
        setActive(GarageSound, true);
        answer(&kFilledGenerator);
        callAll(GeneratorFilled);
        return;
    }
    if (Canint == 1 && Carint == 0) return answer(&kFillCanFirst);
    // With both at 0 the player is sent to look for a full can. The one pair left, Canint 0 and
    // Carint 1, writes nothing but still starts the clearing.
    answer(Canint == 0 && Carint == 0 ? &kGeneratorEmpty : nullptr);
}

// No message and no clearing sequence: the crowbar's panel says what was taken.
void LevelSehir2::CrowBarVoid() {
    // The flag is raised first, so the calls in CrowbarTaken see it; SewerDoorVoid and NoSewerVoid
    // choose their answers by it.
    Crowbarint = 1;
    crowbar().take({Crowbar, CrowbarCollider, CrowbarHand});
    callAll(CrowbarTaken);
}

void LevelSehir2::SewerDoorVoid() {
    setActive(SewerDoorHand, false);
    if (Crowbarint == 1) {
        // The argument names the visit being left, not the place ahead; the story table finds the
        // way on from it.
        leaveStory(Visit::SecondDistrictFromCity);
        startRoutine(sublitleIe());
        return;
    }
    answer(&kLooseLid);
}

void LevelSehir2::NoSewerVoid() {
    setActive(NoSewerDoorHand, false);
    answer(Crowbarint == 1 ? &kFindLooseCover : &kNeedCrowbar);
}

void LevelSehir2::State20Void() {
    // On the first visit the same button gives only the refusal, so the gate cannot be used to
    // skip the errand.
    if (state() == Visit::SecondDistrictFromSewer) {
        leaveStory(Visit::SecondDistrictFromSewer);
        return;
    }
    refuse(kCheckAround);
}

// One handler serves all three item panels and closes each of them, so nobody has to track which
// one is open.
void LevelSehir2::ItenPanelFalseVoid() {
    emptyCan().close();
    fullCan().close();
    crowbar().close();
}

void LevelSehir2::Level19ZombieStart() {
    if (state() != Visit::SecondDistrictFromSewer) return;
    // releaseGroup expects a one-shot flag. This one is local, so nothing is remembered between
    // calls and the once-only rule rests on the caller.
    bool once = true;  // play begins once per visit
    releaseGroup(State18zombiesStart, once);
    // The errand belongs to the first visit. Since zone dispatch has no conditions, its objects
    // must be switched off or their buttons would be offered again.
    for (Ref<GameObject>* errand :
         {&JerryCan, &GeneratorColllider, &CarCollider, &NoCarColliders, &Crowbar, &SewerDoorsColliders})
        setActive(*errand, false);
}

// The item panels are built showing (so they can be laid out); the scene hides them at once.
Routine LevelSehir2::ImageFalseIE() {
    // At 60 frames a second this is about three frames, enough for the layout to happen before the
    // panels go.
    co_await wait(0.05f);
    setActive(EmptyJerryPanel, false);
    setActive(CrowbarPanel, false);
    setActive(FullJerryPanel, false);
}

// The clearing override returns this same routine, so a change to the six seconds reaches both
// uses.
Routine LevelSehir2::sublitleIe() { return clearMessageAfter(6.0f); }
// The two ways on, each by its row of the story table (leaveStory starts them).
Routine LevelSehir2::scsIE() { return storySequence(Visit::SecondDistrictFromCity); }
Routine LevelSehir2::scsIE2() { return storySequence(Visit::SecondDistrictFromSewer); }

}  // namespace mc
