/*
 * Builds a playable level from a layout and moves it forward one frame at a time. The constructor
 * only resets the shared state in `Utils` and keeps the layout; `init` then creates the managers,
 * heroes, camera and HUD, and has to run before `update`. Each frame takes input, moves the
 * objects or the freeze, moves the camera, and only then works out screen positions. The managers
 * receive the level itself, so the order in which they are built and updated matters.
 */
#include "levels/level.hpp"

#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/helpers/helpers_manager.hpp"
#include "entities/hero.hpp"
#include "entities/npcs/npcs_manager.hpp"
#include "entities/particles/particles_manager.hpp"
#include "interfaces/hud.hpp"
#include "interfaces/sound_hud.hpp"
#include "levels/backgrounds/backgrounds_manager.hpp"
#include "levels/backgrounds/dark_manager.hpp"
#include "levels/cameras/game_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/tutorial_collision.hpp"
#include "levels/cutscenes/cutscenes_manager.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/groups/groups_manager.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level_data.hpp"
#include "levels/level_input.hpp"
#include "levels/level_numbers.hpp"
#include "levels/level_physics.hpp"
#include "levels/scripts_manager.hpp"
#include "levels/world_layers.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

/// True in the frame in which a countdown runs out. One that stands at 0 never does.
bool countDown(int& framesLeft) {
    // The check for 0 comes first, so a finished countdown is not taken below 0. Starting from 2,
    // the calls give false, true, and then false from there on.
    return framesLeft > 0 && --framesLeft == 0;
}

}  // namespace

// `Utils.CurrentLevel` must already name this level, because the secret flag is worked out from it
// here.
Level::Level(LayoutClip layout) : IS_SECRET_LEVEL(isSecretLevel(Utils.CurrentLevel)), levelMap(std::move(layout)) {
    Utils.ResetGameplay();
    Utils.CheckPause = false;
    Utils.NoMusicBeingPlayed = false;
    Utils.PlayerCoins = 0;
    Utils.SEA_LEVEL = 0;
    // What floats on the sea follows its sway from the level's first frame, not from where the last level's sea stood.
    Utils.SEA_X_SHIFT = 0;
    Utils.IS_DARK = false;
    Utils.IS_LAVA = false;
    Utils.IS_GOLDEN_CAT = false;
    // Game overs add up only while the same level is tried again and again.
    if (Utils.GAME_OVER_AT_LEVEL != Utils.CurrentLevel) Utils.GAME_OVER_COUNTER = 0;
}

Level::~Level() {
    Utils.NoMusicBeingPlayed = false;
    // A cutscene may hold on to anything in the level, so it goes first.
    cutscenesManager.reset();
}

void Level::init() {
    layers = std::make_unique<WorldLayers>();
    levelData = std::make_unique<LevelData>();
    levelPhysics = std::make_unique<LevelPhysics>(*this);
    scriptsManager = std::make_unique<ScriptsManager>(levelMap, *levelData);
    initManagers();
    // Needs the scripts manager, which supplies the start position and direction.
    initHeroes();
    camera = getCamera();
    // The second stage runs once all managers, the heroes and the camera exist.
    collisionsManager->postInit();
    itemsManager->postInit();
    hud = std::make_unique<Hud>(*this);
    // Needs the HUD, which owns the dialogs, as well as the NPCs and the collisions.
    prepareBalloons();
    soundHud = std::make_unique<SoundHud>(*this);
    input = std::make_unique<LevelInput>(*this);
    initStateMachine();
    initScript();
}

void Level::prepareBalloons() {
    DialogsManager& balloons = hud->dialogsManager;
    for (const NPC& npc : npcsManager->npcs) npc.prepareBalloon(balloons);
    collisionsManager->collisions.forEachOf<TutorialCollision>(
        [&](const TutorialCollision& sign) { sign.prepareBalloon(balloons); });
}

// Within a layer, what is built later is drawn in front.
void Level::initManagers() {
    backgroundsManager = std::make_unique<BackgroundsManager>(*this);
    darkManager = std::make_unique<DarkManager>(*this);
    itemsManager = std::make_unique<ItemsManager>(*this);
    collisionsManager = std::make_unique<CollisionsManager>(*this);
    decorationsManager = std::make_unique<DecorationsManager>(*this);
    enemiesManager = std::make_unique<EnemiesManager>(*this);
    helpersManager = std::make_unique<HelpersManager>(*this);
    particlesManager = std::make_unique<ParticlesManager>(*this, *Utils.world);
    // Draws on a separate world and has an extra step at the end of each frame.
    topParticlesManager = std::make_unique<ParticlesManager>(*this, *Utils.topWorld);
    bulletsManager = std::make_unique<BulletsManager>(*this);
    groupsManager = std::make_unique<GroupsManager>(*this);
    npcsManager = std::make_unique<NPCsManager>(*this);
    cutscenesManager = std::make_unique<CutscenesManager>();
}

void Level::initHeroes() {
    const ScriptsManager& start = *scriptsManager;
    const auto chosen = static_cast<Cat>(Utils.Slot.gameVariables[GameSlot::VARIABLE_CAT]);
    // Every cat is built at the same start, but only the chosen one is shown and updated. The
    // saved value must lie from 0 to `CatCount` - 1, as `activeHero` is set only on a match.
    for (int index = 0; index < CatCount; ++index) {
        const auto cat = static_cast<Cat>(index);
        Hero& built =
            *heroes.emplace_back(makeHero(cat, *this, start.initialXPos, start.initialYPos, start.initialDirection));
        built.sprite->visible = cat == chosen;
        if (cat == chosen) activeHero = &built;
    }
}

std::unique_ptr<ScreenCamera> Level::getCamera() {
    return std::make_unique<GameCamera>(*this);
}

void Level::update() {
    takePauseRequest();
    updateMusicRestart();
    input->update();
    // Follows the input, so that the forced left press stands whatever the player holds.
    updateExitWalk();
    if (Utils.FreezeOn) {
        updateFrozen();
    } else {
        updateObjects();
    }
    // Moves after the objects and before the screen positions; otherwise the picture would trail
    // the camera by a frame.
    camera->update();
    updateScreenPositions();
    hud->update();
    soundHud->update();
    topParticlesManager->updatePostScreenPositions();
    updateScript();
}

void Level::takePauseRequest() {
    // The exchange runs first, so a request made during a victory or game over is dropped and
    // cannot pause the game later.
    if (std::exchange(Utils.CheckPause, false) && !GAME_OVER_FLAG && !LEVEL_WON_FLAG) Utils.PauseOn = true;
}

// The countdown goes on while the hero is out of play. If it ends then, the restart is skipped for
// good.
void Level::updateMusicRestart() {
    // The victory and the game over have tunes of their own.
    if (!countDown(musicPauseFramesLeft) || hero().isOutOfPlay()) return;
    SoundSystem::StopMusic(true);
    SoundSystem::PlayLevelMusic();
}

void Level::updateExitWalk() {
    if (!isExiting()) return;
    leftPressed = true;
    if (countDown(exitWalkFramesLeft)) EXIT_FLAG = true;
}

void Level::updateObjects() {
    cutscenesManager->update();
    backgroundsManager->update();
    groupsManager->update();
    collisionsManager->update();
    decorationsManager->update();
    enemiesManager->update();
    helpersManager->update();
    npcsManager->update();
    bulletsManager->update();
    hero().update();
    // Runs after the hero has moved, so it sees this frame's position.
    collisionsManager->postUpdate();
    particlesManager->update();
    topParticlesManager->update();
    itemsManager->update();
    darkManager->update();
}

void Level::updateFrozen() {
    // The objects stay still for the rest of this frame and move again in the next. A freeze whose
    // counter is 0 is not ended here.
    if (countDown(freezeFramesLeft)) Utils.FreezeOn = false;
    hero().updateFreeze();
    itemsManager->updateFreeze();
}

// Runs in frozen frames too, since the camera is still updated in them.
void Level::updateScreenPositions() {
    backgroundsManager->updateScreenPositions(*camera);
    itemsManager->updateScreenPositions(*camera);
    collisionsManager->updateScreenPositions(*camera);
    decorationsManager->updateScreenPositions(*camera);
    enemiesManager->updateScreenPositions(*camera);
    helpersManager->updateScreenPositions(*camera);
    npcsManager->updateScreenPositions(*camera);
    bulletsManager->updateScreenPositions(*camera);
    hero().updateScreenPosition(*camera);
    cutscenesManager->updateScreenPositions(*camera);
    particlesManager->updateScreenPositions(*camera);
    topParticlesManager->updateScreenPositions(*camera);
    darkManager->updateScreenPositions();
}
