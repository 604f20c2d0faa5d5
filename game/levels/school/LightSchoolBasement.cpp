/*
 * Switches the basement's lights and furniture groups by the zone the player stands in, and hangs
 * the story's one-time events on the same zones. start fills a table with one row per tag, and
 * onTriggerStay passes the tag to it on each step. Because a row's action can run many times
 * during one stay, the light changes are plain on or off settings, while mutants and spoken lines
 * are guarded by flags. The current visit decides which events may happen, so the same zone serves
 * both the way in and the way out.
 */
#include "game/levels/school/LightSchoolBasement.h"

#include "game/levels/school/switch_lights.h"

namespace mc {
namespace {
const Message kSergio{"SERGIO"};
const Message kJohn{"JOHN"};
const Message kMonsterAhead{"AhHhh, there's one monster up ahead."};
const Message kScared{"I'm so scared dad"};
const Message kNotAfraid{"Don't be afraid son, I'm here."};
}  // namespace

void LightSchoolBasement::describe(Schema<LightSchoolBasement>& s) {
    // This script has a message label but no caption, so both caption names are null.
    describeLabels(
        s, {.caption = nullptr, .captionImage = nullptr, .shown = "SublitleIamgeTrue", .hidden = "SublitleIamgeFalse"});
    s.field("scs", &LightSchoolBasement::scs)
        .byDefault("Rig/Systems")
        .field("GirisLight", &LightSchoolBasement::GirisLight)
        .field("SporSalonLight", &LightSchoolBasement::SporSalonLight)
        .field("AltCorridorLight", &LightSchoolBasement::AltCorridorLight)
        .field("ErkekSoyunmaLight", &LightSchoolBasement::ErkekSoyunmaLight)
        .field("KizSoyunmaLight", &LightSchoolBasement::KizSoyunmaLight)
        .field("KazanLight", &LightSchoolBasement::KazanLight)
        .field("doors", &LightSchoolBasement::doors)
        .field("zombies", &LightSchoolBasement::zombies)
        .field("z1bool", &LightSchoolBasement::z1bool)
        .field("z2bool", &LightSchoolBasement::z2bool)
        .field("z3bool", &LightSchoolBasement::z3bool)
        .field("z1Group", &LightSchoolBasement::z1Group)
        .field("z2Group", &LightSchoolBasement::z2Group)
        .field("Sergio1", &LightSchoolBasement::Sergio1)
        .field("subbool1", &LightSchoolBasement::subbool1)
        .field("subbool2", &LightSchoolBasement::subbool2)
        .field("SergioSublitleColor", &LightSchoolBasement::SergioSublitleColor)
        .field("JohnSublitleColor", &LightSchoolBasement::JohnSublitleColor)
        .handler("SublitleFalseIE", &LightSchoolBasement::SublitleFalseIE)
        .handler("SublitleState25IE", &LightSchoolBasement::SublitleState25IE);
}

void LightSchoolBasement::start() {
    zones_ = LightingZones();
    // A row holds the tag, two lists of indexes into doors and an action. The action goes through
    // this, so it uses the fields as they are when the player arrives.
    zones_.add({lightTag(1), {{&doors, {}, {3}}}, [this] { switchLights({&SporSalonLight}, false); }});
    zones_.add({lightTag(2), {}, [this] { switchLights({&SporSalonLight}, true); }});
    zones_.add({lightTag(3), {{&doors, {0, 3}, {}}}, [this] {
                    switchLights({&AltCorridorLight, &GirisLight}, true);
                    // The visit is tested before the release, so passing here on another visit
                    // does not use up z2bool.
                    if (state() == Visit::SchoolBasement) releaseGroup(z2Group, z2bool);
                }});
    zones_.add({lightTag(4), {}, [this] {
                    switchLights({&GirisLight}, false);
                    switchLights({&ErkekSoyunmaLight}, true);
                }});
    zones_.add({lightTag(5), {}, [this] { switchLights({&ErkekSoyunmaLight}, false); }});
    zones_.add({lightTag(6), {{&doors, {}, {4}}}, [this] {
                    switchLights({&ErkekSoyunmaLight}, true);
                    switchLights({&KazanLight, &KizSoyunmaLight}, false);
                    // The flag is tested here to avoid starting a routine on each step; the
                    // routine clears it itself.
                    if (state() == Visit::SchoolBasementAfterCutScene && subbool2) startRoutine(SublitleState25IE());
                }});
    zones_.add({lightTag(7), {{&doors, {3, 4}, {}}}, [this] {
                    switchLights({&ErkekSoyunmaLight}, false);
                    switchLights({&KazanLight}, true);
                }});
    zones_.add({lightTag(8), {{&doors, {}, {3}}}, [this] {
                    switchLights({&KizSoyunmaLight}, true);
                    if (state() == Visit::SchoolBasementAfterCutScene && subbool1) {
                        // Cleared before the line is shown. Otherwise the next step in the zone
                        // would show it again and start another clearing routine.
                        subbool1 = false;
                        say(kSergio, kMonsterAhead, SergioSublitleColor);
                        startRoutine(SublitleFalseIE());
                    }
                    // This has no flag and is repeated while the player stays, so hiding Sergio1
                    // elsewhere during that time would be undone on the next step.
                    if (state() == Visit::SchoolBasement) setActive(Sergio1, true);
                }});
    zones_.add({lightTag(9), {{&doors, {0, 2}, {}}}, [this] {
                    // No row lists index 1, so this is the one place here that touches that group.
                    // It is not tied to a visit, and z3bool limits it to the first pass.
                    if (z3bool && doors.size() > 1) setActive(doors[1], true);
                    z3bool = false;
                    if (state() == Visit::SchoolBasement) releaseGroup(z1Group, z1bool);
                }});
    // The last two rows have no action and affect the furniture groups alone.
    zones_.add({lightTag(10), {{&doors, {}, {0}}}});
    zones_.add({lightTag(11), {{&doors, {}, {2}}}});
}

void LightSchoolBasement::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

// Used after the single line of zone 8 and, through clearing(), by the base class.
Routine LightSchoolBasement::SublitleFalseIE() { return clearMessageAfter(3.0f); }

// The walk out: the son's line, then the father's answer on the same label.
Routine LightSchoolBasement::SublitleState25IE() {
    // The zone tests this flag as well, but the routine is also registered as a handler, so it
    // must refuse a second run on its own.
    if (!subbool2) co_return;
    subbool2 = false;  // cleared at once: the zone starts this on every step the player is in it
    co_await wait(0.01f);
    say(kSergio, kScared, SergioSublitleColor);
    co_await wait(3.0f);
    // The image is hidden for a tenth of a second so that the answer reads as a new line; say
    // shows it again. Counted from the start, the son speaks at 0.01 s, the father at about 3.1 s,
    // and the label empties at about 6.1 s.
    if (messageImage) messageImage->color = hiddenColor;
    if (messageText) messageText->color = JohnSublitleColor;
    co_await wait(0.1f);
    say(kJohn, kNotAfraid, JohnSublitleColor);
    co_await wait(3.0f);
    emptyMessage();
}

}  // namespace mc
