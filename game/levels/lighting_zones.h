#pragma once
// Lighting zones: only the lights and room contents around the player are active. A lighting
// script hands the tag of each zone the player is in to its table; every entry with that tag
// switches fixed elements of the script's arrays (lights, furniture groups) on and off, and may
// go on with a mutant release or a caption of its own.
//
//     zones_ = LightingZones();  // in start(): the entries point at this script's own arrays
//     zones_.add({lightTag(2), {{&Lights, {2, 3}, {0, 1}}, {&Rooms, {1}, {0}}},
//                 [this] { releaseGroup(z1Group, z1bool); }});
//     void LightApertment::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace mc {

// The tag of lighting zone `n` (1 to 12) as the scenes spell it: "Light1" to "Light10",
// "Lilght11" (with its extra l) and "Light12".
std::string lightTag(int n);

class LightingZones {
public:
    struct Switch {
        std::vector<Ref<GameObject>>* group;  // one of the script's arrays
        std::vector<int> on;                  // elements activated
        std::vector<int> off;                 // elements deactivated
    };
    struct Entry {
        std::string tag;
        std::vector<Switch> switches;
        std::function<void()> then = {};  // null: nothing more
    };
    void add(Entry entry) { entries_.push_back(std::move(entry)); }
    // Applies every entry whose tag matches, in the order added; returns whether any matched.
    bool dispatch(const std::string& tag) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace mc
