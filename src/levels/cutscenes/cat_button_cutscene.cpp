/*
 * Darkens the screen, blinks the cat and helper buttons and brightens the screen again. The
 * constructor builds the shade and mutes the sign at once, and then queues the fades, pauses and
 * blinks in the order in which they play. overState undoes the muting and saves that the scene has
 * been shown.
 */
#include "levels/cutscenes/cat_button_cutscene.hpp"

#include <algorithm>

#include "display/image.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/sound_hud.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/tutorial_collision.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/game_sprite.hpp"
#include "sprites/npcs/marker_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr double StartAreaEnd = 176;

constexpr int FadeSteps = 4;
constexpr int FramesPerFadeStep = 3;
constexpr double FadeStep = 0.2;
constexpr double Darkest = 0.75;

// An even number, so the cat button ends up as visible as it was at the start.
constexpr int Toggles = 8;
constexpr int FramesBetweenToggles = 11;
constexpr int FramesBeforeBlinking = 9;
constexpr int FramesAfterBlinking = 61;
constexpr int FramesAfterShade = 20;

}  // namespace

CatButtonCutscene::CatButtonCutscene(Level& level) : SequenceCutscene(level) {
    buildShade();
    muteStartSign();

    fadeShade(FadeStep);
    wait(FramesBeforeBlinking);
    blinkButtons();
    wait(FramesAfterBlinking);
    fadeShade(-FadeStep);
    wait(FramesAfterShade);
}

/// The buttons are drawn over the game's picture, so they stay bright.
void CatButtonCutscene::buildShade() {
    const GameSprite& circle = shade.emplace<GameSprite>(DarkCircleSprite);
    // The two quads form an L to the right of the circle's picture and below it. They do not
    // overlap, as a doubly covered part would look darker.
    shade.emplace<Image>("blackQuad"_hud, Point{circle.width(), 0})
        .setSize(Utils.SCREEN_WIDTH, Utils.SCREEN_HEIGHT + 2);
    shade.emplace<Image>("blackQuad"_hud, Point{0, circle.height()}).setSize(circle.width(), Utils.SCREEN_HEIGHT);
    shade.setAlpha(0);
    Utils.gameMovie->addChild(shade);
}

void CatButtonCutscene::muteStartSign() {
    for (TutorialCollision* sign : level.collisionsManager->collisions.all<TutorialCollision>()) {
        // If several signs stand in the start area, the last one is taken; if none does, the
        // handle stays empty.
        if (sign->xPos < StartAreaEnd) tCollision = sign;
    }
    if (tCollision) tCollision->aabb = {};
}

/// The frame in which a fade begins counts toward its first step.
void CatButtonCutscene::fadeShade(double change) {
    for (int step = 0; step < FadeSteps; ++step) {
        // The waits are 2, 3, 3 and 3 frames.
        wait(step == 0 ? FramesPerFadeStep - 1 : FramesPerFadeStep);
        // Fading in goes through 0.2, 0.4 and 0.6, and the fourth step is capped at 0.75 in place
        // of 0.8.
        then([this, change] { shade.setAlpha(std::min(shade.alpha() + change, Darkest)); });
    }
}

void CatButtonCutscene::blinkButtons() {
    SoundHud& hud = *level.soundHud;
    for (int toggle = 0; toggle < Toggles; ++toggle) {
        if (toggle > 0) wait(FramesBetweenToggles);
        then([&hud] {
            // Both buttons follow the cat button's state, so they blink in step even if only one
            // was visible before. That overwrites the helper button's own state, which is why it
            // is noted while queuing, before a toggle has run, and put back at the end.
            hud.helperButton.visible = hud.catButton.visible = !hud.catButton.visible;
            if (hud.catButton.visible) SoundSystem::PlaySound("blip");
        });
    }
    // A player may have helpers and no second cat.
    then([&hud, wasVisible = hud.helperButton.visible] { hud.helperButton.visible = wasVisible; });
}

void CatButtonCutscene::overState() {
    if (tCollision) tCollision->aabb = TutorialCollision::ReadingBox;
    // Set ahead of the save, so that the saved progress can include it.
    Utils.Slot.gameProgression[Progression] = 1;
    SaveManager::SaveGameProgression();
}
