/*
 * Plays the wounded officer's conversation as a cutscene and puts the screen back afterwards.
 * PoliceSublitles decides whether it may start: with mutants near it shows a warning, otherwise it
 * starts the timed routine and has LevelSehir1 switch the cameras. PoliceSublilesIE hides the
 * interface, runs the dialogue beside itself, waits out its length and then restores what was
 * hidden. hiddenByConversation_ carries the list of hidden objects from the first half to the
 * second.
 */
#include "game/levels/city/LevelSehir1Sublitles.h"

#include "game/core/holds.h"
#include "game/levels/level_mechanics.h"
#include "game/localisation/localised_text.h"

namespace mc {
namespace {
const Message kMutantsNear{"After killing mutants nearby, I'd better look at the Police"};
const Message kPolice{"POLICE"};
const Message kJohn{"JOHN"};
const Message kWater{"Water... do you have water?"};
const Message kNoWater{
    "No, unfortunately I don't have any water. My wife and child are stuck in the hospital, I need to find them"};
const Message kKey{"But there are walls all around, and the doors are locked, do you have a key?"};
const Message kFriend{
    "A friend of mine is trapped in that building, door number -A3- has a key. You can go to the hospital with that "
    "key."};
const Message kThanks{"Thank you. I'll get the key and come to help you..."};
}  // namespace

void LevelSehir1Sublitles::describe(Schema<LevelSehir1Sublitles>& s) {
    s.field("SublitlesText", &LevelSehir1Sublitles::SublitlesText)
        .field("SublitleImage", &LevelSehir1Sublitles::SublitleImage)
        .field("SublitleImageColorTrue", &LevelSehir1Sublitles::SublitleImageColorTrue)
        .field("SublitleImageColorFalse", &LevelSehir1Sublitles::SublitleImageColorFalse)
        .field("PoliceColorText", &LevelSehir1Sublitles::PoliceColorText)
        .field("PlayerColorText", &LevelSehir1Sublitles::PlayerColorText)
        .field("UiImage", &LevelSehir1Sublitles::UiImage)
        .field("UiColorFalse", &LevelSehir1Sublitles::UiColorFalse)
        .field("UiColorTrue", &LevelSehir1Sublitles::UiColorTrue)
        .field("MermiTextGO", &LevelSehir1Sublitles::MermiTextGO)
        .field("SarjorTextGO", &LevelSehir1Sublitles::SarjorTextGO)
        .field("HealtTextGO", &LevelSehir1Sublitles::HealtTextGO)
        .field("CutSceneCam", &LevelSehir1Sublitles::CutSceneCam)
        .field("PlayerCam", &LevelSehir1Sublitles::PlayerCam)
        .field("PoliceCollider", &LevelSehir1Sublitles::PoliceCollider)
        .field("ApartmentCollider", &LevelSehir1Sublitles::ApartmentCollider)
        .field("Guns", &LevelSehir1Sublitles::Guns)
        .field("ls1s", &LevelSehir1Sublitles::ls1s)
        .field("les", &LevelSehir1Sublitles::les)
        .field("DNS", &LevelSehir1Sublitles::DNS)
        .field("ConversationEnd", &LevelSehir1Sublitles::ConversationEnd)
        .field("CinematicHidden", &LevelSehir1Sublitles::CinematicHidden)
        .handler("PoliceSublitles", &LevelSehir1Sublitles::PoliceSublitles)
        .handler("PoliceSublilesIE", &LevelSehir1Sublitles::PoliceSublilesIE)
        .handler("SublitleTextFalseIE", &LevelSehir1Sublitles::SublitleTextFalseIE);
}

// While les->engel is set the player gets the warning and nothing else changes, so the
// conversation can be tried again later. An empty les counts as no mutants near.
void LevelSehir1Sublitles::PoliceSublitles() {
    if (les && les->engel) {
        LevelLabel{SublitlesText, SublitleImage}.showMessage(DNS.get(), kMutantsNear, SublitleImageColorTrue);
        startRoutine(SublitleTextFalseIE());
        return;
    }
    startRoutine(PoliceSublilesIE());
    if (ls1s) ls1s->PoliceVoid();
    setActive(Guns, false);
}

// Both ends are included and the range is cut at the end of UiImage: with 20 images, 4 to 24
// paints 4 to 19. Empty entries are skipped.
void LevelSehir1Sublitles::paint(size_t from, size_t to, const Color& color) {
    for (size_t i = from; i <= to && i < UiImage.size(); ++i)
        if (UiImage[i]) UiImage[i]->color = color;
}

// Needs one of the language flags to be 1; with none set, or with DNS empty, the routine ends
// before its first wait.
Routine LevelSehir1Sublitles::PoliceSublilesIE() {
    // The language is chosen once; the lines are the same in every language, looked up in it.
    if (!DNS) co_return;
    const DilNumber& d = *DNS;
    if (!(d.Turkce == 1 || d.English == 1 || d.ruski == 1 || d.Ispanyolca == 1 || d.Almanca == 1 || d.Fransizca == 1 ||
          d.Cince == 1))
        co_return;
    // No walking out of the conversation: given back when it ends, however it ends.
    HoldToken still = playerInputHold().take();
    co_await wait(0.01f);

    paint(4, 24, UiColorFalse);
    for (Ref<GameObject>* counter : {&MermiTextGO, &SarjorTextGO, &HealtTextGO}) setActive(*counter, false);
    // Only objects that are active now are recorded. One that was already off stays out of the
    // list and so is not switched on by mistake when the conversation ends.
    hiddenByConversation_.clear();
    for (const Ref<GameObject>& o : CinematicHidden)
        if (o && o->activeSelf()) {
            hiddenByConversation_.push_back(o);
            o->setActive(false);
        }
    co_await wait(4.0f);

    // Five lines with their waits, then the label emptied; a second later the controls come back.
    std::vector<DialogueLine> lines = {
        {&kPolice, &kWater, PoliceColorText, 3.0f}, {&kJohn, &kNoWater, PlayerColorText, 8.0f},
        {&kJohn, &kKey, PlayerColorText, 9.0f},     {&kPolice, &kFriend, PoliceColorText, 11.0f},
        {&kJohn, &kThanks, PlayerColorText, 6.0f},
    };
    // The sum must be taken before std::move hands the lines over. Here it is 3 + 8 + 9 + 11 + 6 =
    // 37 seconds, so the wait below lasts 38.
    float seconds = 0.0f;
    for (const DialogueLine& l : lines) seconds += l.waitSeconds;
    // The dialogue runs as its own routine, not awaited, which is why this one has to wait out the
    // computed time. The lines point at the namespace-level messages, which outlive both routines.
    startRoutine(playDialogue(SublitlesText, SublitleImage, DNS, std::move(lines), SublitleImageColorTrue,
                              SublitleImageColorFalse));
    setActive(PoliceCollider, false);
    co_await wait(seconds + 1.0f);

    // Images 4 to 8 each get a colour of their own, offset by four: image 6 takes UiColorTrue[2].
    // Images 9 to 24 share UiColorTrue[5]. Where the colour list is too short, those images keep
    // the hidden colour.
    for (size_t i = 4; i <= 8; ++i)
        if (i - 4 < UiColorTrue.size()) paint(i, i, UiColorTrue[i - 4]);
    if (UiColorTrue.size() > 5) paint(9, 24, UiColorTrue[5]);
    for (Ref<GameObject>* counter : {&MermiTextGO, &SarjorTextGO, &HealtTextGO}) setActive(*counter, true);
    setActive(PoliceCollider, true);
    setActive(ApartmentCollider, true);
    setSwitchedOn(PlayerCam.get(), true);
    // Undoes the switch-off made in PoliceSublitles, not in this routine.
    setActive(Guns, true);
    setActive(CutSceneCam, false);
    for (const Ref<GameObject>& o : hiddenByConversation_) setActive(o, true);
    // These calls come last, when cameras, counters and hidden objects are back. The input hold is
    // still taken while they run, as `still` lives until the routine's body ends.
    for (const HandlerCall& call : ConversationEnd) call.invoke();
}

// Clears the warning about nearby mutants; the conversation's own lines are emptied by the
// dialogue routine.
Routine LevelSehir1Sublitles::SublitleTextFalseIE() {
    co_await wait(3.5f);
    LevelLabel{SublitlesText, SublitleImage}.empty(SublitleImageColorFalse);
}

}  // namespace mc
