/*
 * Switches the player between eight firearms, from panel buttons, keys, the mouse wheel or a
 * gamepad. A row index from rows() stands for a weapon throughout, and select turns that row's
 * objects on and the other rows' off. Input goes from update through readWeaponKeys to choose,
 * which replays the calls bound to the panel's button, and those lead back to select. inHand_ and
 * last_ hold the current and previous row, and holstered_ makes select do nothing until ArmVoid.
 */
#include "game/weapons/FpsWeaponSelect.h"

#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "game/levels/level_mechanics.h"

namespace mc {

// Row order is shared: the handlers' select(0) to select(7) and the list in handlerName must match
// it, and the number keys follow it. Moving a row means changing those places too.
const std::array<FpsWeaponSelect::Row, 8>& FpsWeaponSelect::rows() {
    using S = FpsWeaponSelect;
    using F = FpsPrefapSelectWeapan;
    static const std::array<Row, 8> table{{
        {"Deagle", &S::DeagleSelectButtonVoid, &S::FpsDeagle, &S::DeagleShotButton, &S::DeagleReloadButton, &F::Deagle,
         false},
        {"Smg45", &S::Smg45SelectButtonVoid, &S::FpsSmg, &S::Smg45ShotButton, &S::Smg45ReloadButton, &F::Smg45, false},
        {"Revolver", &S::RevolverSelectButtonVoid, &S::FpsRevolver, &S::RevolverShotButton, &S::RevolverReloadButton,
         &F::Revolver, false},
        {"Sawoff", &S::SawoffSelectButtonVoid, &S::FpsSawoff, &S::SawOffShotButton, &S::SawOffReloadButton, &F::Sawoff,
         true},
        {"Shotgun", &S::ShotgunSelectButtonVoid, &S::FpsShotgun, &S::ShotgunShotButton, &S::ShotgunReloadButton,
         &F::Shotgun, true},
        {"Akm", &S::AkmSelectButtonVoid, &S::FpsAkm, &S::AkmShotButton, &S::AkmReloadButton, &F::Akm, false},
        {"M4", &S::M4SelectButtonVoid, &S::FpsM1a4, &S::M4ShotButton, &S::M4ReloadButton, &F::M4, false},
        {"Lmg", &S::LMGSelectButtonVoid, &S::FpsLMG, &S::LMGShotButton, &S::LMGReloadButton, &F::Lmg, false},
    }};
    return table;
}

const char* FpsWeaponSelect::handlerName(size_t index) {
    static const char* const names[] = {"DeagleSelectButtonVoid", "Smg45SelectButtonVoid",   "RevolverSelectButtonVoid",
                                        "SawoffSelectButtonVoid", "ShotgunSelectButtonVoid", "AkmSelectButtonVoid",
                                        "M4SelectButtonVoid",     "LMGSelectButtonVoid"};
    // The bound check keeps an index past the last row from reading beyond names.
    return index < rows().size() ? names[index] : "";
}

// The handler strings must equal those of handlerName, because panelButton compares that name with
// the handler bound to each button.
void FpsWeaponSelect::describe(Schema<FpsWeaponSelect>& s) {
    s.field("FpsDeagle", &FpsWeaponSelect::FpsDeagle)
        .field("FpsSmg", &FpsWeaponSelect::FpsSmg)
        .field("FpsRevolver", &FpsWeaponSelect::FpsRevolver)
        .field("FpsSawoff", &FpsWeaponSelect::FpsSawoff)
        .field("FpsShotgun", &FpsWeaponSelect::FpsShotgun)
        .field("FpsAkm", &FpsWeaponSelect::FpsAkm)
        .field("FpsM1a4", &FpsWeaponSelect::FpsM1a4)
        .field("FpsLMG", &FpsWeaponSelect::FpsLMG)
        .field("DeagleShotButton", &FpsWeaponSelect::DeagleShotButton)
        .field("Smg45ShotButton", &FpsWeaponSelect::Smg45ShotButton)
        .field("RevolverShotButton", &FpsWeaponSelect::RevolverShotButton)
        .field("SawOffShotButton", &FpsWeaponSelect::SawOffShotButton)
        .field("ShotgunShotButton", &FpsWeaponSelect::ShotgunShotButton)
        .field("AkmShotButton", &FpsWeaponSelect::AkmShotButton)
        .field("M4ShotButton", &FpsWeaponSelect::M4ShotButton)
        .field("LMGShotButton", &FpsWeaponSelect::LMGShotButton)
        .field("DeagleReloadButton", &FpsWeaponSelect::DeagleReloadButton)
        .field("Smg45ReloadButton", &FpsWeaponSelect::Smg45ReloadButton)
        .field("RevolverReloadButton", &FpsWeaponSelect::RevolverReloadButton)
        .field("SawOffReloadButton", &FpsWeaponSelect::SawOffReloadButton)
        .field("ShotgunReloadButton", &FpsWeaponSelect::ShotgunReloadButton)
        .field("AkmReloadButton", &FpsWeaponSelect::AkmReloadButton)
        .field("M4ReloadButton", &FpsWeaponSelect::M4ReloadButton)
        .field("LMGReloadButton", &FpsWeaponSelect::LMGReloadButton)
        .field("GunsSelectPanel", &FpsWeaponSelect::GunsSelectPanel)
        .field("RiffleCrosshair", &FpsWeaponSelect::RiffleCrosshair)
        .field("ShotCrosshair", &FpsWeaponSelect::ShotCrosshair)
        .field("fpsw", &FpsWeaponSelect::fpsw)
        .field("MermiReklamButton", &FpsWeaponSelect::MermiReklamButton)
        .field("MermiReklamLoadingImage", &FpsWeaponSelect::MermiReklamLoadingImage)
        .field("ArmedOnly", &FpsWeaponSelect::ArmedOnly)
        .handler("DeagleSelectButtonVoid", &FpsWeaponSelect::DeagleSelectButtonVoid)
        .handler("Smg45SelectButtonVoid", &FpsWeaponSelect::Smg45SelectButtonVoid)
        .handler("RevolverSelectButtonVoid", &FpsWeaponSelect::RevolverSelectButtonVoid)
        .handler("SawoffSelectButtonVoid", &FpsWeaponSelect::SawoffSelectButtonVoid)
        .handler("ShotgunSelectButtonVoid", &FpsWeaponSelect::ShotgunSelectButtonVoid)
        .handler("AkmSelectButtonVoid", &FpsWeaponSelect::AkmSelectButtonVoid)
        .handler("M4SelectButtonVoid", &FpsWeaponSelect::M4SelectButtonVoid)
        .handler("LMGSelectButtonVoid", &FpsWeaponSelect::LMGSelectButtonVoid)
        .handler("SelectPrefsWeaponVoid", &FpsWeaponSelect::SelectPrefsWeaponVoid)
        .handler("HolsterVoid", &FpsWeaponSelect::HolsterVoid)
        .handler("ArmVoid", &FpsWeaponSelect::ArmVoid)
        .handler("MermiReklamTrueIE", &FpsWeaponSelect::MermiReklamTrueIE)
        .handler("FpsPrefapOffIE", &FpsWeaponSelect::FpsPrefapOffIE);
}

void FpsWeaponSelect::select(size_t index) {
    // While holstered, a selection is dropped whole: flags, objects, panel and inHand_ all stay as
    // they are.
    if (holstered_) return;
    const Row& chosen = rows()[index];
    // Selecting the held weapon again must not overwrite last_. Going from Akm (5) to Deagle (0)
    // sets last_ to 5; a second Deagle selection leaves it at 5, so Q still leads back to the Akm.
    if (inHand_ != static_cast<int>(index)) last_ = inHand_;
    inHand_ = static_cast<int>(index);
    // Leaves one flag at 1 and the rest at 0, the form that SelectPrefsWeaponVoid searches for.
    if (FpsPrefapSelectWeapan* f = fpsw.get())
        for (const Row& r : rows()) f->*r.flag = &r == &chosen ? 1 : 0;
    for (const Row& r : rows()) {
        // rows() returns the same static table on each call, so comparing addresses is enough to
        // recognise the chosen row.
        bool on = &r == &chosen;
        setActive(this->*r.weapon, on);
        setActive(this->*r.fireButton, on);
        setActive(this->*r.reloadButton, on);
    }
    setActive(RiffleCrosshair, !chosen.spreadCrosshair);
    setActive(ShotCrosshair, chosen.spreadCrosshair);
    setActive(GunsSelectPanel, false);
    if (MermiReklamButton) MermiReklamButton->interactable = false;
    setActive(MermiReklamLoadingImage, true);
    startRoutine(MermiReklamTrueIE());
}

Routine FpsWeaponSelect::MermiReklamTrueIE() {
    co_await wait(kAdButtonLockSeconds);
    if (MermiReklamButton) MermiReklamButton->interactable = true;
    setActive(MermiReklamLoadingImage, false);
}

void FpsWeaponSelect::SelectPrefsWeaponVoid() {
    // Row 0, the Deagle, is the fallback when no mirror is linked or no flag is 1. If several
    // flags are 1, the first row wins.
    size_t chosen = 0;
    if (FpsPrefapSelectWeapan* f = fpsw.get()) {
        for (size_t i = 0; i < rows().size(); ++i)
            if (f->*rows()[i].flag == 1) {
                chosen = i;
                break;
            }
    }
    (this->*rows()[chosen].handler)();
    startRoutine(FpsPrefapOffIE());
}

// Only what is shown goes off; the weapon flags, inHand_ and last_ keep their values.
void FpsWeaponSelect::HolsterVoid() {
    for (const Row& r : rows()) {
        setActive(this->*r.weapon, false);
        setActive(this->*r.fireButton, false);
        setActive(this->*r.reloadButton, false);
    }
    setActive(RiffleCrosshair, false);
    setActive(ShotCrosshair, false);
    setActive(GunsSelectPanel, false);
    for (const Ref<GameObject>& o : ArmedOnly) setActive(o, false);
    holstered_ = true;
}

// Shows the ArmedOnly objects and lifts the block, but puts no weapon in the hand. It has to run
// before the selection, since a selection made while still holstered is lost.
void FpsWeaponSelect::ArmVoid() {
    holstered_ = false;
    for (const Ref<GameObject>& o : ArmedOnly) setActive(o, true);
}

Routine FpsWeaponSelect::FpsPrefapOffIE() {
    // The wait keeps the mirror switched on for a moment after the selection that
    // SelectPrefsWeaponVoid has just made.
    co_await wait(kStoreOffSeconds);
    setSwitchedOn(fpsw.get(), false);
}

}  // namespace mc

namespace mc {

namespace {
// Gathers buttons depth first, a parent before its children. Nothing here tests whether an object
// is active, so the buttons of a closed panel are found as well.
void collectButtons(GameObject& o, std::vector<Button*>& out) {
    if (Button* b = o.getComponent<Button>()) out.push_back(b);
    for (GameObject* child : o.children()) collectButtons(*child, out);
}
}  // namespace

Button* FpsWeaponSelect::panelButton(size_t index) const {
    if (!GunsSelectPanel) return nullptr;
    std::vector<Button*> buttons;
    collectButtons(*GunsSelectPanel, buttons);
    // A button is recognised by what it does, not by its name or place: one of its click calls
    // must target this component with the row's handler. The first match in tree order is
    // returned.
    for (Button* b : buttons)
        for (const HandlerCall& call : b->onClick)
            if (call.target.get() == this && call.handler == handlerName(index)) return b;
    return nullptr;
}

// What the open panel would let a player tap: its button for the weapon, switched on and usable.
bool FpsWeaponSelect::offered(size_t index) const {
    // Without a panel nothing limits the choice, so each weapon counts as offered.
    if (!GunsSelectPanel) return true;
    Button* b = panelButton(index);
    if (!b || !b->enabled() || !b->interactable) return false;
    // Climbs from the button to just below the panel and tests each object's own switch. A hidden
    // group in between withdraws its weapons, while the panel itself is not tested, so a closed
    // panel still offers them.
    for (const GameObject* o = &b->gameObject(); o && o != GunsSelectPanel.get(); o = o->parent())
        if (!o->activeSelf()) return false;
    return true;
}

void FpsWeaponSelect::choose(size_t index) {
    // A key for the weapon already held is ignored, so it does not start the video button's lock
    // again.
    if (static_cast<int>(index) == inHand_ || !offered(index)) return;
    Button* b = panelButton(index);
    // Only reached when there is no panel, because offered refuses a row whose button the panel
    // lacks.
    if (!b) {
        (this->*rows()[index].handler)();
        return;
    }
    // Looping over a copy stays valid even if one of the calls changes the button's own list.
    std::vector<HandlerCall> calls = b->onClick;  // as a tap on the panel's button runs them
    for (const HandlerCall& call : calls) call.invoke();
}

// Settles on at most one weapon a frame: a number key comes first, then Q, then a step by wheel or
// shoulder button.
void FpsWeaponSelect::readWeaponKeys() {
    const InputState& in = frameInput();
    if (inHand_ == kNone || Time::timeScale <= 0.0f) return;
    const int count = static_cast<int>(rows().size());
    int wanted = kNone;
    // Relies on the codes from Digit1 to Digit8 being consecutive: key 3 gives index 2, the
    // Revolver. If two are pressed in the same frame, the higher one wins.
    for (int i = 0; i < count; ++i)
        if (in.pressedThisFrame(static_cast<Key>(static_cast<int>(Key::Digit1) + i))) wanted = i;
    // last_ is still kNone until a second weapon has been selected, and Q then asks for nothing.
    if (wanted == kNone && in.pressedThisFrame(Key::Q)) wanted = last_;
    int step = 0;
    if (in.wheelDelta().y < 0.0f || in.pressedThisFrame(GamepadButton::RightShoulder)) step = 1;
    // Tested last, so a positive wheel movement overrides a shoulder press in the same frame.
    if (in.wheelDelta().y > 0.0f) step = -1;
    // The next weapon on offer that way round, skipping those the panel does not offer.
    for (int k = 1; wanted == kNone && step != 0 && k < count; ++k) {
        // Adding count again handles the negative remainder: from row 0 with step -1, -1 % 8 is
        // -1, and (-1 + 8) % 8 gives 7, the Lmg. As k stays below count, the search does not
        // return to the weapon in hand.
        int i = ((inHand_ + step * k) % count + count) % count;
        if (offered(static_cast<size_t>(i))) wanted = i;
    }
    // Number keys and Q have not been checked against the panel at this point; choose does that.
    if (wanted != kNone) choose(static_cast<size_t>(wanted));
}

void FpsWeaponSelect::update() { readWeaponKeys(); }

}  // namespace mc
