/*
 * Adds a flickering light to the common hero and keeps it on the lamp in the cat's picture. The
 * light hangs in the top world, not on the cat's sprite, so its place, direction and visibility
 * are all set here. Hero's version of each step runs first, and the lamp is then placed from the
 * resulting position, clip and picture.
 */
#include "entities/dark_cat_hero.hpp"

#include <span>

#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "picture.hpp"
#include "utils.hpp"

namespace {

constexpr int FlickerFrames = 3;
constexpr double BrightAlpha = 0.4;
constexpr double DimAlpha = 0.2;
constexpr double LightRadius = 8;
constexpr double LampHeight = -1;

// How far the lamp has swung in each picture of a clip.
constexpr int WalkSwing[] = {2, -2, -3, -2, 2, 3};
constexpr int RunSwing[] = {2, -3, -2, 3};

// Pictures beyond the end of the table count as no swing.
double swingAt(std::span<const int> swing, std::size_t picture) {
    return picture < swing.size() ? swing[picture] : 0;
}

}  // namespace

DarkCatHero::DarkCatHero(const CatTraits& traits, Level& level, double x, double y, Direction direction)
    : Hero(traits, level, x, y, direction), light("darkCatLight"_sprites) {
    // With the pivot in the middle, flipping scaleX turns the light round in place.
    light.setPivot({LightRadius, LightRadius});
    light.visible = false;
    Utils.topWorld->addChild(light);
}

void DarkCatHero::update() {
    Hero::update();
    if (++light_counter == FlickerFrames) {
        light_counter = 0;
        light.setAlpha(light.alpha() == BrightAlpha ? DimAlpha : BrightAlpha);
    }
    // A braking cat looks back over its shoulder.
    light.scaleX = isIn(HeroState::Braking) ? sign(DIRECTION) : -sign(DIRECTION);
}

void DarkCatHero::updateScreenPosition(const ScreenCamera& camera) {
    Hero::updateScreenPosition(camera);
    const Point lamp = position() + lampOffset();
    light.setPosition(camera.toScreen(lamp.x, lamp.y));
    // A cat that has finished shows its light even in a bright level; before that, it takes a dark
    // level and a living cat.
    light.visible = hasFinished() || (level.IS_DARK && !isDead());
}

void DarkCatHero::leavePlay() {
    Hero::leavePlay();
    light.visible = false;
}

Point DarkCatHero::lampOffset() const {
    // Mirrors a distance for a cat that faces left: 3 from the back is x = 3 facing right and Size
    // - 3 facing left.
    const auto fromBack = [this](double distance) { return DIRECTION == RIGHT ? distance : Size - distance; };
    const int picture = shownClip().currentFrame();
    switch (static_cast<HeroClip>(sprite->frame())) {
        case HeroClip::Brake: return {fromBack(3), LampHeight};
        case HeroClip::Climb: return {fromBack(swingAt(WalkSwing, picture)), LampHeight};
        case HeroClip::Slide: return {fromBack(0), LampHeight};
        case HeroClip::Walk: return {fromBack(Size), LampHeight + swingAt(WalkSwing, picture)};
        case HeroClip::Run: return {fromBack(Size), LampHeight + swingAt(RunSwing, picture)};
        case HeroClip::LevelComplete: return {DIRECTION == RIGHT ? 10.0 : 5.0, LampHeight};
        default: return {fromBack(Size), LampHeight};
    }
}
