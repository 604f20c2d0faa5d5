/*
 * Puts one run of the game together and takes it apart again. init works in dependency order:
 * component types and texts, the random seed, the store and the app services, then the Runtime
 * built on both, and last the systems that join it. The first scene is loaded by a separate call,
 * so a caller can still adjust the game in between. After that, device events pass through
 * takeInput into the input queue, and shutdown checkpoints the store.
 */
#include "app/game_app.h"

#include <cstdlib>
#include <filesystem>

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_source.h"
#include "engine/content/scene_file.h"
#include "engine/content/text_catalogue.h"
#include "engine/core/log.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"
#include "game/audio/game_sounds.h"
#include "game/localisation/engine_texts.h"
#include "game/register_game.h"
#include "game/settings/render_scale.h"

namespace mc {

void registerAllComponents() {
    // Several entry points register, among them init and the content check; the flag turns each
    // later call in the same process into a no-op.
    static bool done = false;
    if (done) return;
    done = true;
    registerUiComponents();
    registerAudioComponents();
    registerAnimComponents();
    registerRenderComponents();
    registerPhysicsComponents();
    registerNavComponents();
    registerGameComponents();
}

std::string defaultContentRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("MC_CONTENT_DIR"); env && *env) return env;
    // Installed: the program is <prefix>/games/mutantcity and its content <prefix>/share/games/mutantcity,
    // wherever the prefix is (a package unpacked into any folder plays as installed).
    std::error_code ec;
    // For /opt/games/mutantcity the two parent steps give /opt, so the folder tried is
    // /opt/share/games/mutantcity. It is taken only if the scene catalogue is there; a failed link
    // read or a missing catalogue falls through to the source tree.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "games" / "mutantcity";
        if (std::filesystem::is_regular_file(installed / "scenes" / "catalogue.json", ec)) return installed.string();
    }
    return MC_SOURCE_ROOT "/content";
}

GameApp::~GameApp() {
    // The scene goes first, while the store, sound and services it uses still exist.
    runtime_.reset();
    ui_.reset();
    input_.reset();
    // The listener captures this and uses audio_, so it is detached before the audio system goes.
    // app_ is null if init never ran and no services were set.
    if (app_) app_->setVolumeListener(nullptr);
    soundSystem_.reset();
    audio_.reset();
}

// Must come before init, which creates headless services when none are set and attaches the volume
// listener to whatever app_ holds then.
void GameApp::setAppServices(std::unique_ptr<AppServices> services) { app_ = std::move(services); }

bool GameApp::init(const GameOptions& options, std::string& error) {
    options_ = options;
    if (options_.contentRoot.empty()) options_.contentRoot = defaultContentRoot();
    log::info("content from " + options_.contentRoot);
    registerAllComponents();

    // A bad translation file is logged and the game still starts, whereas the content check counts
    // the same errors as problems.
    std::vector<std::string> textErrors;
    TextCatalogue::game().loadFolder(options_.contentRoot + "/locale", textErrors);
    for (auto& e : textErrors) log::error(e);

    // Seeded before any scene loads, so that chance drawn during loading follows the seed too.
    Random::seed(options_.seed);
    // With a memory store storePath_ stays empty, and no data folder is looked up.
    if (options_.memoryStore) {
        store_ = makeMemoryPrefStore(options_.startingStore);
    } else {
        std::string dir = options_.dataDir.empty() ? defaultDataDirectory(kDataFolderName) : options_.dataDir;
        storePath_ = (std::filesystem::path(dir) / "preferences.db").string();
        StoreOpenResult opened = openPrefStore(storePath_);
        store_ = std::move(opened.store);
    }
    if (!app_) app_ = std::make_unique<HeadlessAppServices>();

    runtime_ = std::make_unique<Runtime>(*store_, *app_, options_.headless || options_.deterministicLoads);
    // The options menu's render scale, unless the command line names one for this run.
    applyStoredRenderScale(*store_, *app_);
    // Comes after the stored scale so that it wins. Here -1 leaves the stored choice alone, while
    // 0 is a real value and is passed on.
    if (options_.renderScalePercent >= 0) app_->setRenderScalePercent(options_.renderScalePercent);
    if (!options_.profileFile.empty() && !runtime_->profiler().writeCsv(options_.profileFile)) {
        error = "mutantcity: cannot write the profile " + options_.profileFile;
        return false;
    }
    // Input first: the frame's state and the UI's dispatch come before anything else of the frame.
    input_ = std::make_unique<InputSystem>();
    ui_ = std::make_unique<UiSystem>();
    ui_->setWording(engineTextInLanguage);
    runtime_->addSystem(*input_);
    runtime_->addSystem(*ui_);
    std::string catalogueError;
    if (!runtime_->scenes().loadCatalogue(options_.contentRoot + "/scenes/catalogue.json", catalogueError)) {
        error = catalogueError;
        return false;
    }
    ContentPaths paths{options_.contentRoot + "/prefabs"};
    // The lambda copies paths, because it is called after init has returned and the local is gone.
    runtime_->scenes().setPreparer(
        [paths](const std::string& name, const std::string& file) { return prepareSceneFile(name, file, paths); });
    storeSystem_ = std::make_unique<StoreSystem>(*store_);
    // Headless runs never open a sound device unless asked for a driver; they record what played.
    AudioDeviceSettings device;
    device.driver = options_.audioDriver;
    // Headless with no driver gets the headless system; headless with "disk", or any window run,
    // gets a device.
    audio_ = std::make_unique<AudioSystem>(options_.headless && device.driver.empty()
                                               ? AudioSystem::createHeadless()
                                               : AudioSystem::createWithDevice(device));
    soundSystem_ = std::make_unique<SoundSystem>(*audio_);
    // The player's volume sliders reach the mix through the app's services.
    audio_->setChannelOf(gameSoundChannel);
    app_->setVolumeListener([this](VolumeChannel channel, float volume) {
        switch (channel) {
            case VolumeChannel::Master:
                audio_->setMasterVolume(volume);
                break;
            case VolumeChannel::Effects:
                audio_->setChannelVolume(AudioChannel::Effects, volume);
                break;
            case VolumeChannel::Music:
                audio_->setChannelVolume(AudioChannel::Music, volume);
                break;
            case VolumeChannel::Voice:
                audio_->setChannelVolume(AudioChannel::Voice, volume);
                break;
            // Listed so that the switch names each enumerator; it is no channel and sets nothing.
            case VolumeChannel::Count:
                break;
        }
    });
    physicsSystem_ = std::make_unique<PhysicsSystem>();
    navSystem_ = std::make_unique<NavSystem>();
    runtime_->addSystem(*physicsSystem_);
    runtime_->addSystem(*navSystem_);
    runtime_->addSystem(*soundSystem_);
    runtime_->addSystem(*storeSystem_);
    ads_ = std::make_unique<AdsSystem>(options_.ads);
    ads_->service().setWording(engineTextInLanguage);
    runtime_->addSystem(*ads_);
    return true;
}

bool GameApp::loadFirstScene(std::string& error) {
    if (!runtime_->scenes().loadNow(options_.firstScene)) {
        error = runtime_->scenes().lastError();
        return false;
    }
    return true;
}

// Quit and focus events are acted on at once, then the whole batch, those events included, goes to
// the input queue. Needs a completed init, since app_, ads_ and input_ are used unchecked.
void GameApp::takeInput(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
        if (e.type == InputEventType::QuitRequested) app_->quit();
        if (e.type == InputEventType::FocusGained) ads_->notifyAppState(AppState::Foreground);
        if (e.type == InputEventType::FocusLost) ads_->notifyAppState(AppState::Background);
    }
    input_->push(events);
}

void GameApp::shutdown() {
    // The store is null when init never got as far as making it, and then there is nothing to
    // fold.
    if (store_) store_->checkpoint();
}

}  // namespace mc
