/*
 * Finds the entries whose tag matches and switches the listed elements of the script's arrays,
 * then runs each entry's follow-up. Groups are held by pointer, so the arrays must outlive the
 * table. Nothing remembers the last zone: each dispatch repeats the whole work.
 */
#include "game/levels/lighting_zones.h"

#include "engine/core/log.h"
#include "game/levels/level_mechanics.h"

namespace mc {

std::string lightTag(int n) {
    if (n == 11) return "Lilght11";
    return "Light" + std::to_string(n);
}

namespace {
void switchElements(const std::vector<Ref<GameObject>>& group, const std::vector<int>& elements, bool active,
                    const std::string& tag) {
    for (int i : elements) {
        // With 4 elements, index 4 or -1 is logged and skipped, and the rest still switch.
        if (i < 0 || i >= static_cast<int>(group.size())) {
            log::error("lighting zone " + tag + ": the array has no element " + std::to_string(i));
            continue;
        }
        setActive(group[i], active);
    }
}
}  // namespace

bool LightingZones::dispatch(const std::string& tag) const {
    bool matched = false;
    for (const Entry& e : entries_) {
        if (e.tag != tag) continue;
        matched = true;
        // Off before on, so an element an entry lists in both ends up on.
        for (const Switch& s : e.switches) {
            if (!s.group) continue;
            switchElements(*s.group, s.off, false, tag);
            switchElements(*s.group, s.on, true, tag);
        }
        if (e.then) e.then();
    }
    return matched;
}

}  // namespace mc
