/*
 * Covers the screen with one container that holds a spotlight picture and four shade bands around
 * it, and fades that container as a whole. Turning the darkness on or off fires an action on a
 * four-state machine; the per-frame update moves the light's lead and, while a fade state is
 * current, steps the alpha until it reaches an end and the machine moves on. Placing the pieces is
 * a separate step that reads the lead and the cat's sprite, so it belongs after both.
 */
#include "levels/backgrounds/dark_manager.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "entities/hero_states.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/dark_spot_sprite.hpp"
#include "utils.hpp"

namespace {

constexpr State Off{"IS_OFF_STATE"};
constexpr State FadingIn{"IS_FADING_IN_STATE"};
constexpr State On{"IS_ON_STATE"};
constexpr State FadingOut{"IS_FADING_OUT_STATE"};
constexpr Action FadeIn{"FADE_IN_ACTION"};
constexpr Action FadeOut{"FADE_OUT_ACTION"};
constexpr Action End{"END_ACTION"};

// Two steps make a whole fade: dark after 2 * 3 = 6 updates, clear again after 2 * 11 = 22.
constexpr double FadeStep = 0.5;
constexpr int FadeInFrames = 3;
constexpr int FadeOutFrames = 11;

constexpr double LightRadius = 64;
constexpr int MaxLead = 32;
constexpr int LeadSpeed = 6;
constexpr int SettleSpeed = 2;

}  // namespace

DarkManager::DarkManager(Level& level) : level(level), spotlightImage(DarkSpotCollisionSprite, overlay) {
    for (Image*& band : bands) band = &overlay.emplace<Image>("dark_shade_1"_sprites.frame());
    overlay.touchable = overlay.visible = false;
    overlay.setAlpha(0);
    Utils.darkWorld->addChild(overlay);

    stateMachine.setRules(
        {{Off, FadeIn, FadingIn}, {FadingIn, End, On}, {On, FadeOut, FadingOut}, {FadingOut, End, Off}});
    stateMachine.setState(Off);
}

void DarkManager::turnOn() {
    SoundSystem::PlaySound("dark");
    stateMachine.performAction(FadeIn);
}

void DarkManager::turnOff() {
    SoundSystem::PlaySound("dark");
    stateMachine.performAction(FadeOut);
}

void DarkManager::update() {
    updateLead();
    if (stateMachine.isIn(FadingIn)) fade(FadeStep, FadeInFrames);
    if (stateMachine.isIn(FadingOut)) fade(-FadeStep, FadeOutFrames);
}

void DarkManager::updateLead() {
    const Hero& cat = level.hero();
    if (cat.isIn(HeroState::LevelComplete)) {
        // Limiting the step to what is left lets the lead land on 0 from either side: 5, 3, 1, 0.
        lead -= std::clamp(lead, -SettleSpeed, SettleSpeed);
        return;
    }
    // A turning cat still faces its old way, but the light swings round at once.
    const bool isTurning = cat.isIn(HeroState::Turning, HeroState::TurningWalking);
    const Direction heading = isTurning ? opposite(cat.DIRECTION) : cat.DIRECTION;
    lead = std::clamp(lead + sign(heading) * LeadSpeed, -MaxLead, MaxLead);
}

void DarkManager::fade(double change, int framesPerStep) {
    if (++fadeFrames < framesPerStep) return;
    fadeFrames = 0;
    overlay.setAlpha(opacity() + change);
    overlay.visible = opacity() > 0;
    // Halves add up exactly in binary, so the exact comparison hits; a step such as 0.1 could miss
    // both ends and leave the fade running.
    if (opacity() == 0 || opacity() == 1) stateMachine.performAction(End);
}

void DarkManager::updateScreenPositions() {
    const Hero& cat = level.hero();
    const Point centre = cat.sprite->position() + Point{lead + cat.WIDTH * 0.5, cat.HEIGHT * 0.5};
    spotlightImage.setPosition(centre);

    const Rect light{centre.x - LightRadius, centre.y - LightRadius, 2 * LightRadius, 2 * LightRadius};
    const double width = Utils.WIDTH;
    // The top and bottom bands take the full width and the side bands just the light's height, so
    // no two overlap and look darker there at half alpha.
    const Rect boxes[] = {{0, 0, width, light.y},
                          {0, light.bottom(), width, Utils.HEIGHT - light.bottom()},
                          {0, light.y, light.x, light.height},
                          {light.right(), light.y, width - light.right(), light.height}};
    for (int index = 0; const Rect& box : boxes) {
        Image& band = *bands[index++];
        band.visible = !box.isEmpty();
        if (!band.visible) continue;
        band.setPosition(box.x, box.y);
        band.setSize(box.width, box.height);
    }
}
