#pragma once
// GameApp: everything a run of the game needs, put together once: the registry of components,
// the scene catalogue and loader, the text catalogues, the preference store and the Runtime.
// The window build, headless runs, the checker, tests and benchmarks all start the game here.
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_settings.h"
#include "engine/ads/ads_system.h"
#include "engine/audio/sound_system.h"
#include "engine/core/app_services.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui_system.h"

namespace mc {

// The names the game goes by outside itself: its window's title and its folder of player data.
inline constexpr const char* kGameTitle = "Mutant City";
inline constexpr const char* kDataFolderName = "mutantcity";

struct GameOptions {
    bool headless = false;
    std::string dataDir;                   // empty: the user's data folder
    bool memoryStore = false;              // tests and benchmarks: nothing on disk
    std::vector<PrefEntry> startingStore;  // what a memory store holds to begin with (a replay's)
    std::string contentRoot;               // the folder that holds content/
    std::string firstScene = "0Menu";
    AdSettings ads;  // the local stand-in for rewarded videos
    // Headless runs record their sound unless this names an SDL audio driver ("disk" writes the
    // mixed output to the file SDL_DISKAUDIOFILE names; benchmarks measure the mix that way).
    std::string audioDriver;
    // The simulation's chance: the same seed and the same input give the same play.
    uint32_t seed = Random::kDefaultSeed;
    // Scene loads take effect on a fixed frame even in the window (recording and replaying
    // sessions), at the price of waiting for a slow load instead of playing on while it reads.
    bool deterministicLoads = false;
    // Non-empty: every frame's profile (where its time went, by section) written to this CSV file.
    std::string profileFile;
    // 50 to 100: the 3D view at that percent of the window; 0: dynamic resolution; -1: as set.
    int renderScalePercent = -1;
};

// Ends each frame with the store's one transaction; folds the log into the database at calm
// moments (scene changes), never inside a frame of play.
class StoreSystem : public EngineSystem {
public:
    const char* profileName() const override { return "store"; }
    explicit StoreSystem(PrefStore& store) : store_(store) {}
    void endFrame(Scene&) override { store_.commitFrame(); }
    void sceneLoaded(Scene&) override { store_.checkpoint(); }

private:
    PrefStore& store_;
};

class GameApp {
public:
    GameApp() = default;
    ~GameApp();

    // Prepares everything up to the first scene. Returns false with a message for the player.
    bool init(const GameOptions& options, std::string& error);
    // Loads the first scene (or another); false with the loader's message.
    bool loadFirstScene(std::string& error);

    Runtime& runtime() { return *runtime_; }
    PrefStore& store() { return *store_; }
    AudioSystem& audio() { return *audio_; }
    AdsSystem& ads() { return *ads_; }
    AppServices& app() { return *app_; }
    // Every run, headless or windowed, takes its input through these two: events pushed into
    // input() become the next frame's input state, and ui() dispatches them to the screen.
    InputSystem& input() { return *input_; }
    UiSystem& ui() { return *ui_; }
    const std::string& storePath() const { return storePath_; }
    const GameOptions& options() const { return options_; }
    void setAppServices(std::unique_ptr<AppServices> services);  // before init (window runs)

    void frame(float seconds) { runtime_->frame(seconds); }
    // A frame's device events: into the input queue, and what the app itself does with them (a
    // close request quits, the focus tells the ad service whether the game is in front). Window
    // runs and replays both take their events here.
    void takeInput(const std::vector<InputEvent>& events);
    // Folds the log into the database (quitting is a calm moment).
    void shutdown();

private:
    GameOptions options_;
    std::unique_ptr<AppServices> app_;
    std::unique_ptr<PrefStore> store_;
    std::string storePath_;
    std::unique_ptr<AdsSystem> ads_;  // outlives the Runtime, which tells it when the scene goes
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<StoreSystem> storeSystem_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<SoundSystem> soundSystem_;
    std::unique_ptr<PhysicsSystem> physicsSystem_;
    std::unique_ptr<NavSystem> navSystem_;
};

// Registers the engine's and the game's component types (idempotent).
void registerAllComponents();
// The content folder: MC_CONTENT_DIR, else the source tree the binary was built from.
std::string defaultContentRoot();

}  // namespace mc
