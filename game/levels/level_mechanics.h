#pragma once
// The mechanics every level script shares, so that a level script reads as its own table of
// zones, conditions, handlers and texts.
//
// Labels: the message label and the caption label are never deactivated. "Empty" means text ""
// on the hidden background colour; "shown" means the text written on the shown colour.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/ui_components.h"
#include "game/core/StatesControl.h"
#include "game/core/holds.h"
#include "game/levels/story_catalogue.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {

// A label and its background, as a level script's fields name them.
struct LevelLabel {
    Ref<Text>& text;
    Ref<UiImage>& background;

    // Writes the message in the chosen language on the shown background.
    void showMessage(const DilNumber* dns, const Message& message, Color shown) const;
    // Writes a text that is the same in every language (a room's name) on the shown background.
    void showFixed(const std::string& fixed, Color shown) const;
    // One line of a conversation, "SPEAKER; text" in the chosen language, in the speaker's colour.
    void showLine(const DilNumber* dns, const Message& speaker, const Message& words, Color speakerColor,
                  Color shown) const;
    void empty(Color hidden) const;
};

// The visit the story mirror holds; without a mirror, no visit.
inline Visit currentVisit(const StatesControl* scs) { return scs ? visitOf(scs->StateNumber) : Visit::None; }

void setActive(const Ref<GameObject>& object, bool active);
void setSwitchedOn(Component* component, bool on);
void setAnimatorBool(const Ref<Animator>& animator, const std::string& parameter, bool value);

// Zone dispatch: every physics step the level script hands the tag of each zone the player is in
// to its table; every entry whose tag matches and whose condition holds shows its interact
// button (and the caption of the thing in reach). On leaving any zone every button is hidden.
class ZoneTable {
public:
    struct Entry {
        std::string tag;
        Ref<GameObject>* button = nullptr;     // null: the entry only writes its caption
        std::function<bool()> condition = {};  // null: always
        std::string caption = {};              // empty: none
        bool captionOnlyWithButton = false;    // the caption waits for the condition too
        bool endsDispatch = false;             // the handler stops after this entry
    };
    void add(Entry entry) { entries_.push_back(std::move(entry)); }
    // Returns whether any entry matched.
    bool dispatch(const std::string& tag, const LevelLabel* caption, Color shown) const;
    void hideButtons() const;

private:
    std::vector<Entry> entries_;
};

// Activates every member of a release group once per visit: `oneShot` starts true in the scene
// and is cleared by the release. A scene writes each group once, as the list of its members beside
// the group's one-shot flag ("z4Group" beside "z4bool"), so a mutant joins a release by one object
// and one entry in that list.
void releaseGroup(const std::vector<Ref<GameObject>>& group, bool& oneShot);

// Cinematic mode: the cutscene camera takes over, the weapon and the counters go, the player is
// held still (no moving, looking, firing or interacting) and the on-screen controls are painted
// with the hidden colour; leaving restores each control's own colour and gives the hold back.
// The colours are taken when the mode is entered. A rig that is never left gives its hold back
// when it is destroyed: keep it as long as the cutscene lasts.
struct CinematicRig {
    Ref<GameObject> cutsceneCamera;
    Ref<Component> playerCamera;  // switched off while the cutscene camera draws
    Ref<GameObject> weapons;
    std::vector<Ref<UiImage>> controls;
    std::vector<Ref<GameObject>> counters;  // ammunition, magazine and health counters
    // Controls whose labels would float over the cutscene once their images are painted hidden:
    // off for the cutscene, and back afterwards only if they were on before.
    std::vector<Ref<GameObject>> hiddenObjects;
    Color hidden{0.0f, 0.0f, 0.0f, 0.0f};

    void enter();
    void leave();

private:
    std::vector<Color> ownColors_;
    std::vector<Ref<GameObject>> hiddenByCutscene_;
    HoldToken still_;
};

// One line of a scripted conversation: shown as "SPEAKER; text" in the speaker's colour, then
// held for its wait. A line with a pause is cleared when its wait is over and the label stays
// empty for the pause before the next line.
struct DialogueLine {
    const Message* speaker;
    const Message* text;
    Color color;
    float waitSeconds;
    float pauseSeconds = 0.0f;
};

// How long a dialogue runs, its lines' waits and pauses together.
float dialogueSeconds(const std::vector<DialogueLine>& lines);

// Shows the lines one after another on the message label, each on the shown background, then
// empties the label. Cinematic mode around it is the caller's (most dialogues enter it first).
Routine playDialogue(Ref<Text> text, Ref<UiImage> background, Ref<DilNumber> dns, std::vector<DialogueLine> lines,
                     Color shown, Color hidden);

}  // namespace mc
