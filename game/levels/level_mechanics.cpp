/*
 * Does the work behind the level scripts' tables: writing labels, switching objects, matching zone
 * tags to buttons, releasing groups and running cutscenes. The switching helpers skip a reference
 * the scene leaves empty. CinematicRig keeps state between its calls, since leave() restores what
 * enter() stored; playDialogue touches labels only.
 */
#include "game/levels/level_mechanics.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/core/holds.h"

namespace mc {

void LevelLabel::showMessage(const DilNumber* dns, const Message& message, Color shown) const {
    if (background) background->color = shown;
    writeMessage(text.get(), dns, message);
}

void LevelLabel::showFixed(const std::string& fixed, Color shown) const {
    if (background) background->color = shown;
    if (text) text->text = fixed;
}

void LevelLabel::showLine(const DilNumber* dns, const Message& speaker, const Message& words, Color speakerColor,
                          Color shown) const {
    if (background) background->color = shown;
    std::optional<std::string> who = localise(dns, speaker.english());
    std::optional<std::string> said = localise(dns, words.english());
    // Both halves are needed: if one is missing, the text and its colour stay as they were.
    if (text && who && said) {
        text->text = *who + "; " + *said;
        text->color = speakerColor;
    }
}

void LevelLabel::empty(Color hidden) const {
    if (text) text->text.clear();
    if (background) background->color = hidden;
}

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setSwitchedOn(Component* component, bool on) {
    if (component) component->setEnabled(on);
}

void setAnimatorBool(const Ref<Animator>& animator, const std::string& parameter, bool value) {
    if (animator) animator->SetBool(parameter, value);
}

// Several entries may share a tag, and the walk goes on past a match unless that entry ends it,
// even with its condition unmet. The result reports a matching tag, not a condition that held.
bool ZoneTable::dispatch(const std::string& tag, const LevelLabel* caption, Color shown) const {
    bool matched = false;
    for (const Entry& e : entries_) {
        if (e.tag != tag) continue;
        matched = true;
        bool holds = !e.condition || e.condition();
        // A held player (a conversation, the loading screen) is offered nothing to press.
        if (e.button) {
            // An unmet condition leaves the button alone, so when two entries share one button,
            // the entry that fails cannot hide what the other has shown.
            if (playerInputHeld())
                setActive(*e.button, false);
            else if (holds)
                setActive(*e.button, true);
        }
        if (caption && !e.caption.empty() && (holds || !e.captionOnlyWithButton)) caption->showFixed(e.caption, shown);
        if (e.endsDispatch) break;
    }
    return matched;
}

void ZoneTable::hideButtons() const {
    for (const Entry& e : entries_)
        if (e.button) setActive(*e.button, false);
}

void releaseGroup(const std::vector<Ref<GameObject>>& group, bool& oneShot) {
    if (!oneShot) return;
    // Cleared before the loop, so a release set off by a member's activation finds the group
    // already spent.
    oneShot = false;
    for (const Ref<GameObject>& member : group) setActive(member, true);
}

}  // namespace mc

namespace mc {

void CinematicRig::enter() {
    // A hold already taken is kept, so the single release in leave() ends it.
    if (!still_.holding()) still_ = playerInputHold().take();
    setActive(cutsceneCamera, true);
    setSwitchedOn(playerCamera.get(), false);
    setActive(weapons, false);
    ownColors_.clear();
    for (auto& image : controls) {
        // An empty control still stores a colour, because leave() pairs colours and controls by
        // index.
        ownColors_.push_back(image ? image->color : Color{});
        if (image) image->color = hidden;
    }
    for (auto& counter : counters) setActive(counter, false);
    hiddenByCutscene_.clear();
    for (const Ref<GameObject>& o : hiddenObjects)
        if (o && o->activeSelf()) {
            hiddenByCutscene_.push_back(o);
            o->setActive(false);
        }
}

void CinematicRig::leave() {
    // The second bound covers a leave() without an enter(): no colours are stored, so no control
    // is repainted.
    for (size_t i = 0; i < controls.size() && i < ownColors_.size(); ++i)
        if (controls[i]) controls[i]->color = ownColors_[i];
    setActive(cutsceneCamera, false);
    setSwitchedOn(playerCamera.get(), true);
    setActive(weapons, true);
    for (auto& counter : counters) setActive(counter, true);
    for (const Ref<GameObject>& o : hiddenByCutscene_) setActive(o, true);
    hiddenByCutscene_.clear();
    still_.release();
}

// The references and lines are taken by value because the routine outlives the call that starts
// it. The speaker and text pointers are not copied deeply, so their messages must last until the
// dialogue ends.
Routine playDialogue(Ref<Text> text, Ref<UiImage> background, Ref<DilNumber> dns, std::vector<DialogueLine> lines,
                     Color shown, Color hidden) {
    for (const DialogueLine& line : lines) {
        LevelLabel{text, background}.showLine(dns.get(), *line.speaker, *line.text, line.color, shown);
        co_await wait(line.waitSeconds);
        // Without a pause the next line replaces this one directly, with no empty label between
        // them.
        if (line.pauseSeconds > 0.0f) {
            LevelLabel{text, background}.empty(hidden);
            co_await wait(line.pauseSeconds);
        }
    }
    LevelLabel{text, background}.empty(hidden);
}

// A line of 3 seconds and one of 2 seconds with a 1 second pause give 6. A pause on the last line
// counts too, and an empty list gives 0.
float dialogueSeconds(const std::vector<DialogueLine>& lines) {
    float seconds = 0.0f;
    for (const DialogueLine& l : lines) seconds += l.waitSeconds + l.pauseSeconds;
    return seconds;
}

}  // namespace mc
