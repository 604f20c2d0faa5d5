/*
 * Leads the player through the basement: the button at "Door1" opens the weapon panel, taking the
 * weapon opens the card panel, and closing that one sets LevelEndBool, which the exit at "DoorC"
 * requires. The two trigger methods only show and hide buttons through the zone table; the
 * handlers carry the order of steps.
 */
#include "game/levels/apartment/LevelBodrum.h"

#include "game/levels/item_panel.h"

namespace mc {
namespace {
const Message kKeyFirst{"First I need to find key A3"};
}  // namespace

// The basement names its message label "SublitleText" and its ammunition mirror `apss`; it has
// no caption label and no spawn component.
void LevelBodrum::describe(Schema<LevelBodrum>& s) {
    describeLevel(s, {.message = "SublitleText", .caption = nullptr, .captionImage = nullptr, .ammoMirror = "apss"});
    s.field("Smg", &LevelBodrum::Smg)
        .field("PoliceCollider", &LevelBodrum::PoliceCollider)
        .field("PoliceHand", &LevelBodrum::PoliceHand)
        .field("LevelEndHand", &LevelBodrum::LevelEndHand)
        .field("SmgPanel", &LevelBodrum::SmgPanel)
        .field("CardPanel", &LevelBodrum::CardPanel)
        .field("A3KeycardImage", &LevelBodrum::A3KeycardImage)
        .field("fwss", &LevelBodrum::fwss)
        .field("LevelEndBool", &LevelBodrum::LevelEndBool)
        .handler("PoliceVoid", &LevelBodrum::PoliceVoid)
        .handler("SmgVoid", &LevelBodrum::SmgVoid)
        .handler("CardPanelVoid", &LevelBodrum::CardPanelVoid)
        .handler("LevelEndVoid", &LevelBodrum::LevelEndVoid)
        .handler("ImageFalseIE", &LevelBodrum::ImageFalseIE)
        .handler("SublitleFalseIE", &LevelBodrum::SublitleFalseIE)
        .handler("scsIE", &LevelBodrum::scsIE);
}

void LevelBodrum::start() {
    zones_ = ZoneTable();
    zones_.add({"Door1", &PoliceHand});
    zones_.add({"DoorC", &LevelEndHand, nullptr, "", false, true});
    startRoutine(ImageFalseIE());
}

void LevelBodrum::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag(), nullptr, shownColor); }

void LevelBodrum::onTriggerExit(const Contact&) { zones_.hideButtons(); }

// The "Door1" row has no condition that could close it, so the collider object and the button are
// switched off here instead.
void LevelBodrum::PoliceVoid() {
    setActive(PoliceCollider, false);
    setActive(PoliceHand, false);
    setActive(SmgPanel, true);
}

void LevelBodrum::SmgVoid() {
    // An unset fwss skips only the weapon selection; the panels still move on, so the way to the
    // card is not blocked.
    if (fwss) fwss->Smg45SelectButtonVoid();
    setActive(CardPanel, true);
    setActive(SmgPanel, false);
    setActive(Smg, false);
}

void LevelBodrum::CardPanelVoid() {
    setActive(CardPanel, false);
    if (fwss) fwss->Smg45SelectButtonVoid();
    setActive(A3KeycardImage, true);
    // Set here and not when the panel appears: the exit stays refused until the card panel has
    // been closed.
    LevelEndBool = true;
}

void LevelBodrum::LevelEndVoid() {
    // Returns before the button is hidden, so the exit can be tried again later.
    if (!LevelEndBool) return refuse(kKeyFirst);
    setActive(LevelEndHand, false);
    leaveStory(Visit::Basement);
}

// Started by start. After 0.1 s it hides the card panel and the card image, which SmgVoid and
// CardPanelVoid show later.
Routine LevelBodrum::ImageFalseIE() {
    co_await wait(0.1f);
    ItemPanel{CardPanel, A3KeycardImage}.hide();
}

Routine LevelBodrum::SublitleFalseIE() { return clearMessageAfter(5.0f); }
Routine LevelBodrum::scsIE() { return storySequence(Visit::Basement); }

}  // namespace mc
