#pragma once
// Playthrough scripts: one step a line, `#` starts a comment, names with spaces are quoted.
//
//   scene NAME               load a scene and run its first frame
//   frames N                 run N frames
//   wait SECONDS             run frames for that many seconds (1/60 s each)
//   press BUTTON             tap a button at its centre (one frame); fails unless it is live,
//                            interactable and nothing lies over it
//   expect-text OBJECT "TEXT"
//   expect-active OBJECT | expect-inactive OBJECT
//   expect-scene NAME
//   expect-pref KEY VALUE    what the database on disk holds after the last frame's write
//   set-pref KEY int|float VALUE
//   expect-field Component.field VALUE
//   screenshot FILE          (window runs)
//   measure-frames           (window runs) frame statistics start again here; the run's end logs
//                            the frames since, so a benchmark measures play and not loading
//   quit
//
// OBJECT: a name or a path in the scene, or Component.field (the object that this field of the
// scene's one component of that type refers to). BUTTON: an OBJECT whose object has a Button, or
// Component.Handler (the one live, interactable button bound to that handler). A press fails when
// a tap at the button's centre would land on something lying over it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace mc {

class GameApp;
class Scene;
class GameObject;
class Button;

struct ScriptStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

struct ScriptParse {
    std::vector<ScriptStep> steps;
    std::string error;  // "line L: ..." when the script does not parse
};

// Numbers are checked here: frames and seconds from 0 to their limits, set-pref values within
// their type. A value out of range is a parse error, before anything runs.
ScriptParse parseScript(const std::string& text);
bool loadScriptFile(const std::string& file, ScriptParse& out);

enum class StepStatus { Ok, Failed, LoadRefused, Quit };

class ScriptDriver {
public:
    explicit ScriptDriver(GameApp& app) : app_(app) {}

    // Steps that a later part of the game adds (walking, looking, firing) plug in here.
    using StepHandler = std::function<StepStatus(const ScriptStep&, std::string& failure)>;
    void addStep(const std::string& verb, int minArgs, int maxArgs, StepHandler handler);

    // Runs every step; returns the process exit status (0 passed, 1 a step failed, 2 a load was
    // refused) and writes "line L: ..." to `message` when one failed.
    int run(const std::vector<ScriptStep>& steps, std::string& message);
    // How a frame is run; the window build draws each one.
    std::function<void()> runFrame;
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    std::function<void()> measureFrames;
    // A recorded run keeps only input: `scene` and `set-pref`, which change the game past its
    // input, are then refused, since a replay could not do them again.
    bool inputOnly = false;

    // OBJECT lookup as the script format defines it (also for added steps).
    GameObject* findObject(const std::string& what, std::string& why) const;
    // BUTTON lookup as `press` does it: an OBJECT with a Button, or Component.Handler for the one
    // live, interactable button bound to that handler.
    Button* findButton(const std::string& what, std::string& why) const;

    // Steps act only through the game's input queue, as a player's devices do: events pushed
    // here reach the game at the start of the next frame run.
    void queue(const InputEvent& e);
    void runFrames(long n) { frames(n); }
    // The centre of an object on screen (under a canvas, after laying the UI out), if it has one.
    std::optional<Vec2> screenCentre(const GameObject& object) const;
    // Taps the button at its centre with the script's finger and runs the frame that takes the
    // tap; fails when the tap did not click it.
    StepStatus tap(Button& button, std::string& failure);
    // The script's fingers: ids far above those a touch screen gives, so they never meet.
    static constexpr int kTapFinger = 1000;

    static bool knownVerb(const std::string& verb, size_t argCount, std::string& why);

private:
    StepStatus step(const ScriptStep& s, std::string& failure);
    void frames(long n);
    Scene& scene() const;

    GameApp& app_;
    struct Extra {
        int minArgs, maxArgs;
        StepHandler handler;
    };
    std::map<std::string, Extra> extra_;
};

}  // namespace mc
