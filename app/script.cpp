/*
 * Reads a test script with one step per line and drives the game through it, stopping at the first
 * step that fails. parseScript turns the text into steps and refuses malformed lines, numbers out
 * of range and steps after quit. run then checks every step's verb and argument count before it
 * performs the first, which is why step can index the arguments without testing their number.
 * Steps work on the running game: they queue finger events, run frames, and look at the scene
 * through the reflection registry, the UI layout and the stored preferences.
 */
#include "app/script.h"

#include <sys/stat.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/input/frame_input.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"

namespace mc {
namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Both bounds are inclusive and count the words after the verb.
struct VerbShape {
    int minArgs, maxArgs;
};

// A new built-in verb needs an entry here and a branch in step. Without the entry run refuses the
// script as having an unknown step; without the branch the step fails when it is reached.
const std::map<std::string, VerbShape>& builtInVerbs() {
    static const std::map<std::string, VerbShape> verbs = {
        {"scene", {1, 1}},           {"frames", {1, 1}},       {"wait", {1, 1}},
        {"press", {1, 1}},           {"expect-text", {2, 2}},  {"expect-active", {1, 1}},
        {"expect-inactive", {1, 1}}, {"expect-shown", {1, 1}}, {"expect-hidden", {1, 1}},
        {"expect-scene", {1, 1}},    {"expect-pref", {2, 2}},  {"set-pref", {3, 3}},
        {"expect-field", {2, 2}},    {"screenshot", {1, 1}},   {"quit", {0, 0}},
        {"measure-frames", {0, 0}},
    };
    return verbs;
}

// Splits a line into words: press "Play \"Now\"" # go gives press and Play "Now". A quote or '#'
// is special only at the start of a word, so a#b is one word, and text directly after a closing
// quote starts a new one. An empty pair of quotes gives an empty word, which still counts as an
// argument. After a false return, out may hold the words read before the fault.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& why) {
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string token;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    token += line[i++];
                    continue;
                }
                if (c == '"') {
                    closed = true;
                    break;
                }
                token += c;
            }
            if (!closed) {
                why = "a quoted name is not closed";
                return false;
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) token += line[i++];
        }
        out.push_back(token);
    }
    return true;
}

// The whole token must be the number: "5\0junk" and "5 x" are not 5. Numbers are written in
// decimal: strtod would also read "0x10" as 16 and "infinity", which no script means.
bool parseNumber(const std::string& s, double& out) {
    if (s.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // Each test stops a different input: the empty string, where end would equal the end of the
    // text; a lone "+" or "5-3", where strtod stops early; and "1e999", which is read to its end
    // but overflows to infinity.
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

// Numbers a script may give, checked when it is read: a value no run could use is a parse error
// before the first step runs, and nothing later converts a value out of its type's range.
constexpr double kMaxScriptSeconds = 100000.0;  // about 28 hours of play
// 100000 seconds at 60 frames each is 6000000 frames, which fits even a 32-bit long, so the casts
// to long in step stay in range for both frames and wait.
constexpr double kMaxScriptFrames = kMaxScriptSeconds * 60.0;

// The rule for one numeric argument: index counts from 0 after the verb, the range runs from 0 to
// max inclusive, and whole refuses fractions.
struct NumberArgument {
    const char* verb;
    size_t index;
    double max;
    bool whole;
    const char* what;
};
// A verb listed here need not be built in. The rule applies to any step with that name, so steps
// supplied through addStep get their numbers checked at parse time too.
constexpr NumberArgument kNumberArguments[] = {
    {"frames", 0, kMaxScriptFrames, true, "a whole number of frames"},
    {"wait", 0, kMaxScriptSeconds, false, "a number of seconds"},
    {"hold", 1, kMaxScriptSeconds, false, "a number of seconds"},
    {"hold-fire", 0, kMaxScriptSeconds, false, "a number of seconds"},
    {"walk-to", 1, kMaxScriptSeconds, false, "a number of seconds"},
};

std::string rangeText(double max) {
    char text[48];
    std::snprintf(text, sizeof text, "0 to %.0f", max);
    return text;
}

// Why the step's numbers are refused, or "" when they are fine (or it has none).
std::string checkNumbers(const ScriptStep& s) {
    const auto& a = s.args;
    double v;
    for (const NumberArgument& n : kNumberArguments) {
        // A missing argument is not reported here; run's count check does that, with a message
        // about the number of arguments.
        if (s.verb != n.verb || a.size() <= n.index) continue;
        const std::string& text = a[n.index];
        // parseNumber must come first, because v may hold nothing useful when it fails. For
        // frames, "1e3" passes as 1000 while "2.5" is refused by the floor test.
        if (!parseNumber(text, v) || v < 0 || v > n.max || (n.whole && v != std::floor(v)))
            return "'" + s.verb + "' takes " + n.what + " from " + rangeText(n.max) + ", not " + quoted(text);
    }
    if (s.verb == "set-pref" && a.size() == 3) {
        if (a[1] == "int") {
            // Keeps the later cast to int32_t within the type's range, where converting a larger
            // double would be undefined.
            if (!parseNumber(a[2], v) || v < INT32_MIN || v > INT32_MAX || v != std::floor(v))
                return "'set-pref' int takes a whole number from -2147483648 to 2147483647, not " + quoted(a[2]);
        } else if (a[1] == "float") {
            // A double beyond FLT_MAX could not be converted to float when the step runs, so it is
            // refused now.
            if (!parseNumber(a[2], v) || std::fabs(v) > FLT_MAX)
                return "'set-pref' float takes a number, not " + quoted(a[2]);
        } else {
            return "'set-pref' takes int or float, not " + quoted(a[1]);
        }
    }
    if (s.verb == "expect-pref" && a.size() == 2 && !parseNumber(a[1], v))
        return "'expect-pref' takes a number, not " + quoted(a[1]);
    return {};
}

}  // namespace

// Stops at the first fault and returns either an error or steps, not both. Verbs and argument
// counts are not judged here, because a driver can add verbs of its own; run checks them. Text
// with only blank lines and comments gives no steps and no error, and loadScriptFile turns that
// into one.
ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    // An editor's byte-order mark would glue itself to the first step's name.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        result.error = "line 1: the script begins with a UTF-8 byte-order mark; save it as plain UTF-8";
        return result;
    }
    std::stringstream in(text);
    std::string line;
    int number = 0;
    int quitLine = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in an editor. A carriage return from a Windows line ending is whitespace to
        // tokenize and drops out.
        ++number;
        std::vector<std::string> tokens;
        std::string why;
        if (!tokenize(line, tokens, why)) {
            result.error = "line " + std::to_string(number) + ": " + why;
            result.steps.clear();  // a refused script has no steps, not the ones before the fault
            return result;
        }
        if (tokens.empty()) continue;
        // The run ends at quit: a step after it never runs, and the script would pass untested.
        if (quitLine > 0) {
            result.error = "line " + std::to_string(number) + ": '" + tokens[0] + "' comes after 'quit' (line " +
                           std::to_string(quitLine) + ") and would never run";
            result.steps.clear();
            return result;
        }
        if (tokens[0] == "quit") quitLine = number;
        ScriptStep s;
        s.line = number;
        s.verb = tokens[0];
        s.args.assign(tokens.begin() + 1, tokens.end());
        if (std::string bad = checkNumbers(s); !bad.empty()) {
            result.error = "line " + std::to_string(number) + ": " + bad;
            result.steps.clear();
            return result;
        }
        result.steps.push_back(std::move(s));
    }
    return result;
}

// The result of parseScript replaces out as a whole, but the two early returns set only the error
// and leave any steps already in out, so the return value has to be checked.
bool loadScriptFile(const std::string& file, ScriptParse& out) {
    // A folder opens as a stream on Linux and reads as nothing: ask what the path is first.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        out.error = file + ": cannot be read (not a file)";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        out.error = file + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    out = parseScript(ss.str());
    // A script without steps would pass while testing nothing, so it counts as an error.
    if (out.error.empty() && out.steps.empty()) out.error = "the script has no steps";
    if (!out.error.empty()) out.error = file + ": " + out.error;
    return out.error.empty();
}

// Judges built-in verbs only; run asks about added ones separately. A set-pref with two arguments
// gives "'set-pref' takes 3 argument(s), found 2".
bool ScriptDriver::knownVerb(const std::string& verb, size_t argCount, std::string& why) {
    auto it = builtInVerbs().find(verb);
    if (it == builtInVerbs().end()) {
        why = "unknown step '" + verb + "'";
        return false;
    }
    if (static_cast<int>(argCount) < it->second.minArgs || static_cast<int>(argCount) > it->second.maxArgs) {
        why = "'" + verb + "' takes " + std::to_string(it->second.minArgs) +
              (it->second.maxArgs != it->second.minArgs ? " to " + std::to_string(it->second.maxArgs) : "") +
              " argument(s), found " + std::to_string(argCount);
        return false;
    }
    return true;
}

// Adding a verb again replaces its handler. Both run and step look here before the built-in verbs,
// so an added verb with a built-in name takes its place. The handler is called only with an
// argument count within the given bounds.
void ScriptDriver::addStep(const std::string& verb, int minArgs, int maxArgs, StepHandler handler) {
    extra_[verb] = {minArgs, maxArgs, std::move(handler)};
}

// Needs a current scene, since the pointer is dereferenced untested. The reference should not be
// kept across frames, because a frame can bring in another scene.
Scene& ScriptDriver::scene() const { return *app_.runtime().scenes().current(); }

// Runs up to n frames and stops early once the game asks to quit. Without a runFrame callback each
// frame advances 1/60 second, the same rate that wait uses to turn seconds into frames.
void ScriptDriver::frames(long n) {
    for (long i = 0; i < n && !app_.app().quitRequested(); ++i) {
        if (runFrame)
            runFrame();
        else
            app_.frame(1.0f / 60.0f);
    }
}

namespace {
// The component of a type in the scene; exactly one must exist.
Component* onlyComponent(Scene& scene, const std::string& type, std::string& why) {
    Component* found = nullptr;
    int count = 0;
    scene.forEachObject([&](GameObject& o) {
        // Compares exact type names, so a component of a derived type does not count. The scan
        // goes on after the first match because the message for several matches gives their
        // number.
        for (auto& c : o.components())
            if (type == c->typeName()) {
                found = c.get();
                ++count;
            }
    });
    if (count == 1) return found;
    why = count == 0 ? "no component " + type + " in the scene"
                     : std::to_string(count) + " components " + type + " in the scene (expected one)";
    return nullptr;
}

// Follows a reference field to an object. A component reference is read through the field type's
// own getComponent, since the concrete component type is not known here, and yields the object
// that holds the component. Null means the reference is empty or the field is of another kind;
// findObject has ruled out the second before calling.
GameObject* referencedObject(Component& c, const FieldInfo& f) {
    void* address = f.address(c);
    if (f.type->kind == FieldKind::ObjectRef) return static_cast<Ref<GameObject>*>(address)->get();
    if (f.type->kind == FieldKind::ComponentRef) {
        Component* target = f.type->getComponent(address);
        return target ? &target->gameObject() : nullptr;
    }
    return nullptr;
}
}  // namespace

// Accepts three forms: anything with a '/' is a path, Type.field follows a reference held by the
// only component of that type, and the rest is a plain object name that must be unique. On null,
// why holds the reason.
GameObject* ScriptDriver::findObject(const std::string& what, std::string& why) const {
    Scene& s = scene();
    if (what.find('/') == std::string::npos) {
        size_t dot = what.find('.');
        // The dot has this meaning only when the part before it is a registered type, so an object
        // whose name merely contains a dot can still be found by name.
        if (dot != std::string::npos && Registry::instance().find(what.substr(0, dot))) {
            std::string type = what.substr(0, dot), fieldName = what.substr(dot + 1);
            Component* c = onlyComponent(s, type, why);
            if (!c) return nullptr;
            const FieldInfo* f = Registry::instance().of(*c).field(fieldName);
            if (!f || (f->type->kind != FieldKind::ObjectRef && f->type->kind != FieldKind::ComponentRef)) {
                why = type + " has no reference field '" + fieldName + "'";
                return nullptr;
            }
            GameObject* o = referencedObject(*c, *f);
            if (!o) why = what + " refers to nothing";
            return o;
        }
        GameObject* found = nullptr;
        int count = 0;
        // Visits every object instead of stopping at the first match, so a name shared by several
        // is refused and not settled by visiting order.
        s.forEachObject([&](GameObject& o) {
            if (o.name == what) {
                found = &o;
                ++count;
            }
        });
        if (count == 1) return found;
        why = count == 0 ? "no object '" + what + "' in scene " + quoted(s.name())
                         : std::to_string(count) + " objects named '" + what + "' (name one by its path)";
        return nullptr;
    }
    GameObject* o = s.find(what);
    if (!o) why = "no object '" + what + "' in scene " + quoted(s.name());
    return o;
}

namespace {

// A player reaches only what the pointer reaches: at a live button's centre the topmost receiver
// must be the button or something inside it. A button outside every canvas has no place on screen
// and no tap reaches it.
bool covered(UiSystem& ui, Scene& scene, Button& button, std::string& why) {
    GameObject& own = button.gameObject();
    // A button that is switched off or not interactable is not reported as covered. That lets it
    // through findButton, and the press step can then give the precise reason.
    if (!button.isLive() || !button.interactable) return false;
    // Lays the UI out first, so the rectangle and the reach test below use current positions.
    ui.layout(scene);
    std::optional<Rect> rect = ui.rectOf(own);
    if (!rect) {
        // Under a canvas that is switched off nothing is drawn and nothing takes a tap.
        for (GameObject* o = &own; o; o = o->parent())
            if (o->getComponent<Canvas>()) {
                why = "button '" + own.path() + "' is not on screen: its canvas is switched off";
                return true;
            }
        why = "button '" + own.path() + "' is on no canvas, so no tap reaches it";
        return true;
    }
    if (ui.reachable(button)) return false;
    // Looks up what lies at the centre only to name it in the message; reachable has already
    // decided the outcome. A button at x 100 with width 40 is probed at x 120.
    GameObject* top = ui.receiverAt({rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f});
    why = "button '" + own.path() + "' is covered by " + (top ? "'" + top->path() + "'" : "nothing that takes a tap");
    return true;
}

}  // namespace

// Finds a button by the handler its click calls, written Type.handler, or by any form findObject
// takes. Either way a live, interactable button must also pass the reach test in covered, or the
// result is null with the reason in why.
Button* ScriptDriver::findButton(const std::string& what, std::string& why) const {
    size_t dot = what.find('.');
    if (what.find('/') == std::string::npos && dot != std::string::npos) {
        const TypeInfo* type = Registry::instance().find(what.substr(0, dot));
        std::string member = what.substr(dot + 1);
        // A field is preferred over a handler of the same name; it falls through to findObject,
        // which follows the reference.
        if (type && !type->field(member) && type->handler(member)) {
            std::vector<Button*> bound;
            scene().forEachObject([&](GameObject& o) {
                Button* b = o.getComponent<Button>();
                if (!b || !b->isLive() || !b->interactable) return;
                for (const HandlerCall& call : b->onClick)
                    if (call.target && type->name == call.target->typeName() && call.handler == member) {
                        bound.push_back(b);
                        // One match is enough: a button that calls the same handler twice must not
                        // be listed twice, or it would look like two buttons.
                        break;
                    }
            });
            if (bound.size() == 1) return covered(app_.ui(), scene(), *bound.front(), why) ? nullptr : bound.front();
            why = bound.empty() ? "no active, interactable button is bound to " + what
                                : std::to_string(bound.size()) + " active buttons are bound to " + what +
                                      " (name one by its object)";
            return nullptr;
        }
    }
    GameObject* o = findObject(what, why);
    if (!o) return nullptr;
    Button* b = o->getComponent<Button>();
    if (!b) why = "object '" + o->path() + "' is not a button";
    if (b && covered(app_.ui(), scene(), *b, why)) return nullptr;
    return b;
}

void ScriptDriver::queue(const InputEvent& e) { app_.input().push(e); }

// Lays the UI out before reading the rectangle, so the centre is right even if objects moved since
// the last frame. Empty when the UI has no rectangle for the object.
std::optional<Vec2> ScriptDriver::screenCentre(const GameObject& object) const {
    app_.ui().layout(scene());
    std::optional<Rect> rect = app_.ui().rectOf(object);
    if (!rect) return std::nullopt;
    return Vec2{rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f};
}

StepStatus ScriptDriver::tap(Button& button, std::string& failure) {
    std::string where = button.gameObject().path();
    std::optional<Vec2> at = screenCentre(button.gameObject());
    if (!at) {
        failure = "button '" + where + "' is on no canvas, so no tap reaches it";
        return StepStatus::Failed;
    }
    // The button may be destroyed during the frame below, so it is held by a Ref that can be
    // tested afterwards; the plain reference must not be used after that point.
    Ref<Button> tapped(&button);
    queue(InputEvent::fingerDown(kTapFinger, *at));
    queue(InputEvent::fingerUp(kTapFinger, *at));
    // Both finger events are queued before this single frame, and clickedLastFrame asks about the
    // latest frame, so running more frames here would lose the answer.
    frames(1);
    // A click that loads another scene takes the button with the old one.
    if (!tapped || app_.ui().clickedLastFrame(*tapped)) return StepStatus::Ok;
    failure = "a tap at the centre of button '" + where + "' did not press it";
    return StepStatus::Failed;
}

// Returns 0 when the steps pass or quit is reached, 1 when a step fails, and 2 when the script
// cannot be run or a scene does not load. The first loop checks the whole script, so a misspelt
// verb on the last line is reported before the game is touched.
int ScriptDriver::run(const std::vector<ScriptStep>& steps, std::string& message) {
    for (const ScriptStep& s : steps) {
        std::string why;
        auto extra = extra_.find(s.verb);
        // The right side of the || runs only when the count is wrong; its comma expression fills
        // why and then yields false.
        bool shapeOk = extra != extra_.end() ? (static_cast<int>(s.args.size()) >= extra->second.minArgs &&
                                                static_cast<int>(s.args.size()) <= extra->second.maxArgs) ||
                                                   (why = "'" + s.verb + "' has the wrong number of arguments", false)
                                             : knownVerb(s.verb, s.args.size(), why);
        if (!shapeOk) {
            message = "line " + std::to_string(s.line) + ": " + why;
            return 2;
        }
    }
    for (const ScriptStep& s : steps) {
        std::string failure;
        StepStatus status = step(s, failure);
        if (status == StepStatus::Quit) return 0;
        if (status != StepStatus::Ok) {
            message = "line " + std::to_string(s.line) + ": " + failure;
            return status == StepStatus::LoadRefused ? 2 : 1;
        }
    }
    return 0;
}

// Carries out one step whose argument count run has already checked. Each branch returns a status,
// and failure is filled for anything other than Ok or Quit.
StepStatus ScriptDriver::step(const ScriptStep& s, std::string& failure) {
    const auto& a = s.args;
    auto fail = [&](const std::string& why) {
        failure = why;
        return StepStatus::Failed;
    };
    if (auto extra = extra_.find(s.verb); extra != extra_.end()) return extra->second.handler(s, failure);
    if (s.verb == "frames" || s.verb == "wait") {
        double n;
        if (!parseNumber(a[0], n) || n < 0) return fail("expected a number, found " + quoted(a[0]));
        // wait rounds up to whole frames: 0.5 seconds is 30 frames, and 0.51 gives 30.6 and so 31.
        // The small amount taken off first keeps a product that lands a hair above a whole number
        // from costing an extra frame.
        frames(s.verb == "frames" ? static_cast<long>(n) : static_cast<long>(std::ceil(n * 60.0 - 1e-9)));
        return StepStatus::Ok;
    }
    if (s.verb == "quit") return StepStatus::Quit;
    if (inputOnly && (s.verb == "scene" || s.verb == "set-pref"))
        return fail("'" + s.verb + "' changes the game past its input, which a recording cannot replay");
    if (s.verb == "scene") {
        SceneManager& scenes = app_.runtime().scenes();
        if (!scenes.loadSync(a[0])) {
            failure = scenes.lastError();
            return StepStatus::LoadRefused;
        }
        // The name is compared only after a frame has run, so a load that was accepted but did not
        // make the scene current is still refused.
        frames(1);
        if (scene().name() != a[0]) {
            failure = scenes.lastError().empty() ? "scene " + quoted(a[0]) + " did not load" : scenes.lastError();
            return StepStatus::LoadRefused;
        }
        frames(1);  // the new scene's first frame: its components have started, as a player finds them
        return StepStatus::Ok;
    }
    if (s.verb == "expect-scene") {
        if (scene().name() == a[0]) return StepStatus::Ok;
        return fail("expected scene " + quoted(a[0]) + ", found " + quoted(scene().name()));
    }
    if (s.verb == "expect-text" || s.verb == "expect-active" || s.verb == "expect-inactive" ||
        s.verb == "expect-shown" || s.verb == "expect-hidden") {
        std::string why;
        GameObject* o = findObject(a[0], why);
        if (!o) return fail(why);
        // On screen: laid out by the UI at its last layout (so drawn), not merely active.
        if (s.verb == "expect-shown" || s.verb == "expect-hidden") {
            // Does not lay the UI out again, so a change made since the last layout shows only
            // after a frames or wait step.
            bool shown = app_.ui().rectOf(*o).has_value();
            if (shown == (s.verb == "expect-shown")) return StepStatus::Ok;
            return fail("expected " + a[0] + (shown ? " hidden, found it on screen" : " on screen, found it hidden"));
        }
        if (s.verb == "expect-active") {
            return o->activeInHierarchy() ? StepStatus::Ok : fail("expected " + a[0] + " active, found it inactive");
        }
        if (s.verb == "expect-inactive") {
            return !o->activeInHierarchy() ? StepStatus::Ok : fail("expected " + a[0] + " inactive, found it active");
        }
        Text* t = o->getComponent<Text>();
        if (!t) return fail("object '" + o->path() + "' has no Text");
        if (t->text == a[1]) return StepStatus::Ok;
        return fail("expected text " + quoted(a[1]) + " on " + a[0] + ", found " + quoted(t->text));
    }
    if (s.verb == "press") {
        // A press is a finger's tap: the touch layer is on screen for it, as for a player's first touch.
        frameInput().setActiveDevice(InputDevice::Touch);
        std::string why;
        // The device is switched before this search because findButton's reach test depends on
        // what is on screen.
        Button* button = findButton(a[0], why);
        if (!button) return fail(why);
        // These tests see the buttons that covered passes over because they are not live or not
        // interactable, and each names its own reason.
        if (!button->gameObject().activeInHierarchy()) return fail("button " + a[0] + " is not active");
        if (!button->enabled()) return fail("button " + a[0] + " is switched off");
        if (!button->interactable) return fail("button " + a[0] + " is not interactable");
        return tap(*button, failure);
    }
    if (s.verb == "set-pref") {
        double v;
        // Parsed again because run accepts steps that did not come from parseScript, and its first
        // loop checks only verbs and counts.
        if (!parseNumber(a[2], v)) return fail("expected a number, found " + quoted(a[2]));
        if (a[1] == "int")
            app_.store().setInt(a[0], static_cast<int32_t>(v));
        else if (a[1] == "float")
            app_.store().setFloat(a[0], static_cast<float>(v));
        else
            return fail("expected int or float, found " + quoted(a[1]));
        // Committed at once, so that an expect-pref step that follows, which opens the store
        // afresh by its path, can find the value.
        app_.store().commitFrame();
        return StepStatus::Ok;
    }
    if (s.verb == "expect-pref") {
        double want;
        if (!parseNumber(a[1], want)) return fail("expected a number, found " + quoted(a[1]));
        // Read what reached the disk, through a connection of its own.
        std::unique_ptr<PrefStore> own;
        PrefStore* disk = &app_.store();
        // With no path there is no file to open, so the game's own store is read directly.
        if (!app_.storePath().empty()) {
            own = openPrefStore(app_.storePath()).store;
            disk = own.get();
        }
        if (!disk->hasKey(a[0])) return fail("expected " + a[0] + " = " + a[1] + " stored, found no such key");
        int32_t asInt = disk->getInt(a[0], INT32_MIN);
        float asFloat = disk->getFloat(a[0], NAN);
        // Works out the stored kind from two defaults that mark a miss, relying on a getter to
        // return its default for a value of the other kind. A stored float 0.5 gives INT32_MIN and
        // 0.5, so it is a float; a stored INT32_MIN leaves asFloat as NaN and still counts as an
        // int.
        bool isInt = !(asInt == INT32_MIN && !std::isnan(asFloat));
        double have = isInt ? asInt : asFloat;
        // Integers must match exactly. Floats may differ by 1e-4 of the wanted value, and by at
        // least 1e-4: 0.2 for 2000, 0.0001 for 0.5.
        if (std::fabs(have - want) <= (isInt ? 0.0 : 1e-4 * std::max(1.0, std::fabs(want)))) return StepStatus::Ok;
        std::ostringstream found;
        found << have;
        return fail("expected " + a[0] + " = " + a[1] + " stored, found " + found.str());
    }
    if (s.verb == "expect-field") {
        size_t dot = a[0].find('.');
        if (dot == std::string::npos) return fail("expected Component.field, found " + quoted(a[0]));
        std::string why;
        Component* c = onlyComponent(scene(), a[0].substr(0, dot), why);
        if (!c) return fail(why);
        const FieldInfo* f = Registry::instance().of(*c).field(a[0].substr(dot + 1));
        if (!f) return fail(std::string(c->typeName()) + " has no field '" + a[0].substr(dot + 1) + "'");
        // The value is compared as text first, which serves names and other non-numbers. If both
        // sides are numbers a gap below 1e-4 also passes, so 1 matches 1.0; unlike expect-pref,
        // the margin does not grow with the value.
        std::string have = fieldValueToString(*f->type, f->address(*c));
        double hn, wn;
        if (have == a[1] || (parseNumber(have, hn) && parseNumber(a[1], wn) && std::fabs(hn - wn) < 1e-4))
            return StepStatus::Ok;
        return fail("expected " + a[0] + " = " + a[1] + ", found " + have);
    }
    if (s.verb == "measure-frames") {
        if (measureFrames) measureFrames();  // headless: no frames are drawn to measure
        return StepStatus::Ok;
    }
    if (s.verb == "screenshot") {
        if (!screenshot) return StepStatus::Ok;  // headless: there is nothing to take
        std::string error;
        return screenshot(a[0], error) ? StepStatus::Ok : fail(error);
    }
    return fail("unknown step '" + s.verb + "'");
}

}  // namespace mc
