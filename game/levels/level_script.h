#pragma once
// The base of every level script: the fields every level names (its message and caption labels,
// level_labels.h, and the story's fields: the loading panel, the mirrors it commits, its spawn
// component) declared and described once, and the one way a level leaves the story: by its row of
// the story table (story_catalogue.h).
//
// Each level spells its fields its own way in its scene ("Sublitles", "SublitleText",
// "Sublitle"...), so a level describes the shared fields under its own names; everything it does
// not rename keeps the common spelling of LevelFieldNames. A new level looks like this:
//
//     class LevelSehir1 : public LevelScript {
//         MC_COMPONENT(LevelSehir1)
//     public:
//         Ref<GameObject> ApaertmentHand;  // ... the level's own fields
//         void ApartmentVoid();
//         Routine SublitleTextFalseIE();   // the level's own clearing sequence
//     protected:
//         Routine clearing() override { return SublitleTextFalseIE(); }
//     };
//
//     void LevelSehir1::describe(Schema<LevelSehir1>& s) {
//         describeLevel(s, {.message = "SublitleText", .shown = "ActionImageColorTrue",
//                           .hidden = "ActionImageColorFalse", .spawn = "ps1"});
//         s.field("ApaertmentHand", &LevelSehir1::ApaertmentHand)
//             .handler("ApartmentVoid", &LevelSehir1::ApartmentVoid)
//             .handler("SublitleTextFalseIE", &LevelSehir1::SublitleTextFalseIE);
//     }
//     void LevelSehir1::start() {
//         zones = ZoneTable();
//         zones.add({"Door1", &ApaertmentHand, [this] { return apartmentOpen; }});
//     }
//     void LevelSehir1::onTriggerEnter(const Contact& zone) { dispatchZone(zone.tag()); }
//     Routine LevelSehir1::SublitleTextFalseIE() { return clearMessageAfter(5.0f); }
//     void LevelSehir1::ApartmentVoid() {
//         if (!apartmentOpen) return refuse(kNotYet);
//         leaveStory(Visit::CityFromHouse);  // its row: the waits, the next state and scene, the mirrors
//     }
//
// and registers itself in register_levels.cpp. Its row in the story table must name it
// ("LevelSehir1", "ApartmentVoid"); `--check` and the story tests then find the handler.
//
// In code the shared fields go by their role (messageText, captionImage, shownColor,
// languageFlags, loadingPanel, scs, spawn...), whatever the scene calls them. The ones that name the
// rig's objects default to them when a scene leaves them out: the mirrors and the language flags to
// "Rig/Systems", the loading panel's to "Rig/Menus/LoadingPanel" and its text and "MenuButton" (the
// way back to the menu when the next scene cannot be loaded).
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/core/FpsPrefapSelectWeapan.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/core/StatesControl.h"
#include "game/core/holds.h"
#include "game/levels/level_labels.h"
#include "game/levels/level_mechanics.h"
#include "game/levels/spawn_placement.h"
#include "game/levels/story_catalogue.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {

// The scene names of the shared fields; a null name leaves the field out of the level's schema
// (a level without a caption label, or without a spawn component).
struct LevelFieldNames {
    const char* message = "Sublitle";
    const char* messageImage = "SublitleImage";
    const char* caption = "ActionText";
    const char* captionImage = "ActionImage";
    const char* shown = "SublitleImageColorTrue";
    const char* hidden = "SublitleImageColorFalse";
    const char* languageFlags = "DNS";
    const char* loadingPanel = "LoadingPanel";
    const char* loadingText = "LoadingTextGO";
    // Shown on the loading panel when the next scene cannot be loaded: the way back to the menu.
    const char* loadingMenuButton = "LoadingMenuButton";
    const char* storyMirror = "scs";
    const char* ammoMirror = "aps";
    const char* healthMirror = "pphs";
    const char* weaponMirror = "fpsws";
    const char* spawn = nullptr;  // "ps1", "psa", ...
};

class LevelScript : public LevelLabels {
public:
    Ref<GameObject> loadingPanel, loadingText, loadingMenuButton;
    // The mirrors a transition switches on to commit the visit.
    Ref<StatesControl> scs;
    Ref<AmmoPrefapScript> aps;
    Ref<PlayerPrefHealt> pphs;
    Ref<FpsPrefapSelectWeapan> fpsws;
    // The scene's spawn component, whichever type it is: the scene names its object, and the
    // spawn component is found among that object's components.
    Ref<Component> spawn;

protected:
    template <class T>
    static void describeLevel(Schema<T>& s, const LevelFieldNames& n = {}) {
        describeLabels(s, {n.message, n.messageImage, n.caption, n.captionImage, n.shown, n.hidden, n.languageFlags});
        describeStory(s, n);
    }
    // Only the story's fields (loading panel, mirrors, spawn) under the names `n` gives them: a
    // script that leaves the story without writing on a label.
    template <class T>
    static void describeStory(Schema<T>& s, const LevelFieldNames& n = {}) {
        auto add = [&s](const char* name, auto member, const char* byDefault = nullptr) {
            if (!name) return;
            s.field(name, member);
            if (byDefault) s.byDefault(byDefault);
        };
        // The rig's objects every level names alike need not be written in each scene.
        const char* systems = "Rig/Systems";
        add(n.loadingPanel, &T::loadingPanel, "Rig/Menus/LoadingPanel");
        add(n.loadingText, &T::loadingText, "Rig/Menus/LoadingPanel/LoadingText");
        add(n.loadingMenuButton, &T::loadingMenuButton, "Rig/Menus/LoadingPanel/MenuButton");
        add(n.storyMirror, &T::scs, systems);
        add(n.ammoMirror, &T::aps, systems);
        add(n.healthMirror, &T::pphs, systems);
        add(n.weaponMirror, &T::fpsws, systems);
        add(n.spawn, &T::spawn);
    }

    // The level's zone table, built in start() (its entries point at this script's own buttons).
    ZoneTable zones;
    // Zone dispatch for the zone the player is in, with the captions on this level's caption label.
    bool dispatchZone(const std::string& tag);

    // Leaves the story by the row of `from`: shows the loading panel, switches on the mirrors the
    // row commits and starts storySequence(from). Only this script's own row is taken.
    void leaveStory(Visit from);
    // The row's delayed sequence: wait, set the new state, wait, load the next scene. A scene that
    // cannot be loaded leaves the new state stored, says so on the loading text and offers the
    // way back to the main menu.
    Routine storySequence(Visit from);

    // Holds the player still until the scene goes: a cutscene that ends in a load, and the
    // loading panel of a transition, which covers the view while the next scene loads.
    void holdPlayerUntilUnload() {
        if (!untilUnload_.holding()) untilUnload_ = playerInputHold().take();
    }

    SpawnPlacement* spawnPlacement() const { return spawnPlacementOn(spawn); }
    void switchSpawnOff() { setSwitchedOn(spawnPlacement(), false); }

    // Whether this script may leave by `row`: as a rule only by the rows that name it.
    virtual bool takesRow(const StoryTransition& row) const;

private:
    const StoryTransition* ownRow(Visit from) const;
    void offerWayBack();
    HoldToken untilUnload_;
};

// What the loading screen says when the next scene is not there to load, and its button.
extern const Message kNextSceneNotBuilt;
extern const Message kBackToMainMenu;

}  // namespace mc
