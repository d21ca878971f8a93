/*
 * Runs the queued steps one at a time and supplies those for the button's fall, its landing and
 * the save. update calls the front step with its frame number and drops it once it answers true.
 * dropButton creates the sprite that the step of landButton reads, so it must be queued first.
 * endCutscene belongs at the end, because it marks the level as shown.
 */
#include "interfaces/map/cutscenes/map_cutscene.hpp"

#include <utility>

#include "game_utils/save_manager.hpp"
#include "interfaces/map/world_map.hpp"
#include "sound_system.hpp"
#include "sprites/map/map_sprites.hpp"
#include "utils.hpp"

namespace {

/// The pictures of the landing, from 0, in which the button touches the ground.
constexpr int FirstImpact = 5;
constexpr int SecondImpact = 9;

/// A wave is drawn for the bottom right corner, and mirrored for the others.
constexpr std::pair<Landing::Corner, Point> WaveMirrors[]{
    {Landing::BottomRight, {1, 1}},
    {Landing::TopRight, {1, -1}},
    {Landing::TopLeft, {-1, -1}},
    {Landing::BottomLeft, {-1, 1}},
};

}  // namespace

void MapCutscene::update() {
    // There must be a step left, so isOver has to be asked before each call.
    if (!steps.front()(++frameOfStep)) return;
    steps.pop_front();
    frameOfStep = 0;
}

void MapCutscene::updateScreenPosition(const MapCamera& camera) {
    for (MapPiece& piece : pieces) piece.updateScreenPosition(camera);
}

void MapCutscene::andThen(Action action) {
    // The old step moves into the wrapper, which then takes its place, so one must already be
    // queued. Several actions added to the same step run in the order they were added.
    steps.back() = [step = std::move(steps.back()), action = std::move(action)](int frame) {
        if (!step(frame)) return false;
        action();
        return true;
    };
}

void MapCutscene::dropButton() {
    andThen([this] {
        SoundSystem::PlaySound("map_appear");
        const auto [x, y] = map.mapLevels.getLevelButtonCoordinates(level);
        buttonSprite = &show(figure(MapButtonAppearingParticleSprite, x, y).onTopLayer());
    });
}

void MapCutscene::landButton(const Landing& landing) {
    until([this, landing](int) { return updateLanding(landing); });
}

bool MapCutscene::updateLanding(const Landing& landing) {
    const GameClip& clip = buttonSprite->sprite().gfxHandleClip();
    const bool isImpact = clip.currentFrame() == FirstImpact || clip.currentFrame() == SecondImpact;
    // The clip may stay on this picture for several updates, and hasSplashed lets only the first
    // of them splash. The exchange stands last so that other pictures do not use it up.
    const bool isSplash = landing.wave && clip.currentFrame() == FirstImpact && !std::exchange(hasSplashed, true);
    if (isSplash) splash(landing);
    if (isImpact && !landing.wave) SoundSystem::PlaySound("map_stomp");

    if (Image* shadow = map.mapLevels.getShadow(level); shadow && landing.shadow != Landing::Shadow::Untouched) {
        // isImpact holds for as long as either picture lasts, isSplash for a single update.
        const bool isCovered = landing.shadow == Landing::Shadow::Blinks ? isImpact : isSplash;
        shadow->visible = !isCovered && !clip.isComplete();
    }
    if (!clip.isComplete()) return false;
    buttonSprite->node().visible = false;
    map.mapLevels.setLevelButtonVisible(level);
    return true;
}

void MapCutscene::splash(const Landing& landing) {
    SoundSystem::PlaySound("water");
    for (const auto& [corner, mirror] : WaveMirrors) {
        if ((landing.corners & corner) == 0) continue;
        // Each part of the mirror plus 1 is 0 or 2, and times half a button that is 0 or the full
        // size. TopRight gives {2, 0}, so the right edge and the top.
        const Point position = buttonSprite->def.position + (mirror + Point{1, 1}) * (MapLevels::ButtonSize / 2.0);
        GameSprite& wave = *map.mapParticlesManager.pushParticle(*landing.wave, position).sprite;
        wave.scaleX = mirror.x;
        wave.scaleY = mirror.y;
    }
    buttonSprite->node().bringToFront();
}

void MapCutscene::endCutscene() {
    wait(1);
    andThen([this] {
        map.mapDecorations.createDecorationsOf(level);
        // Set before the save, or the same reveal would play again after loading. Levels count
        // from 1, the array from 0.
        Utils.Slot.levelUnlocked[level - 1] = true;
        SaveManager::SaveSlot();
    });
}
