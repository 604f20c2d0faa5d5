/*
 * Gathers the game's registration in one call: the sounds, then the component types added here one
 * by one to the engine's shared registry, then one function for each group of components. The
 * group functions take no arguments and follow the direct list.
 */
#include "game/register_game.h"

#include "engine/core/reflection.h"
#include "game/ads/AdController.h"
#include "game/audio/game_sounds.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/core/CutScene.h"
#include "game/core/CutScene2.h"
#include "game/core/FpsPrefapSelectWeapan.h"
#include "game/core/GoldMoney.h"
#include "game/core/LabAkmPerefap.h"
#include "game/core/LevelManager.h"
#include "game/core/MermiPrefaps.h"
#include "game/core/ObjectPrefs.h"
#include "game/core/PauseGAME.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/core/RankArt.h"
#include "game/core/StatesControl.h"
#include "game/core/WeaponPowe.h"
#include "game/core/deleaq.h"
#include "game/core/mainMENU.h"
#include "game/enemies/register_enemies.h"
#include "game/levels/register_levels.h"
#include "game/localisation/DilAyar.h"
#include "game/localisation/DilAyarGame.h"
#include "game/localisation/DilNumber.h"
#include "game/look/register_look.h"
#include "game/player/register_player.h"
#include "game/progression/register_progression.h"
#include "game/settings/Brightness.h"
#include "game/settings/FpsMeter.h"
#include "game/settings/GraphicPrefps.h"
#include "game/settings/GraphicSetting.h"
#include "game/settings/OptionSlider.h"
#include "game/settings/OptionsMenu.h"
#include "game/settings/resulation.h"
#include "game/weapons/register_weapons.h"

namespace mc {

void registerGameComponents() {
    registerGameSounds();
    Registry& r = Registry::instance();
    // Each type is named at compile time, so a new component needs its header included above and a
    // line here, or a place in one of the group functions below.
    r.add<StatesControl>();
    r.add<PlayerPrefHealt>();
    r.add<FpsPrefapSelectWeapan>();
    r.add<AmmoPrefapScript>();
    r.add<MermiPrefaps>();
    r.add<WeaponPowe>();
    r.add<GoldMoney>();
    r.add<RankArt>();
    r.add<LabAkmPerefap>();
    r.add<ObjectPrefs>();
    r.add<deleaq>();
    r.add<DilNumber>();
    r.add<DilAyar>();
    r.add<DilAyarGame>();
    r.add<GraphicPrefps>();
    r.add<Brightness>();
    r.add<GraphicSetting>();
    r.add<resulation>();
    r.add<FpsMeter>();
    r.add<OptionsMenu>();
    // OptionsMenu adds its sliders in code while it builds its rows; the type is listed here next
    // to the menu all the same.
    r.add<OptionSlider>();
    r.add<mainMENU>();
    r.add<LevelManager>();
    r.add<CutScene>();
    r.add<CutScene2>();
    r.add<PauseGAME>();
    r.add<AdController>();
    // From here on each group registers its own types, which keeps their headers out of this file.
    registerPlayerComponents();
    registerLevelComponents();
    registerWeaponComponents();
    registerEnemyComponents();
    registerProgressionComponents();
    registerLookComponents();
}

}  // namespace mc
