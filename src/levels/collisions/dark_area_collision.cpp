/*
 * Collects shade pictures and entrance boxes from the level's map, then cycles through dark,
 * lighting up, light and darkening. `checkEntitiesCollision` starts the two fades according to
 * where the dark cat is, and `update` carries them out until `fade` ends the state. Another cat at
 * an entrance changes no state, but starts a cutscene that takes it back outside.
 */
#include "levels/collisions/dark_area_collision.hpp"

#include <algorithm>

#include "display/image.hpp"
#include "entities/hero.hpp"
#include "levels/backgrounds/dark_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/cutscenes/dark_area_cutscene.hpp"
#include "levels/level.hpp"
#include "utils.hpp"

namespace {

constexpr State Dark{"IS_DARK_STATE"};
constexpr State LightUp{"IS_LIGHT_UP_STATE"};
constexpr State Light{"IS_LIGHT_STATE"};
constexpr State DarkUp{"IS_DARK_UP_STATE"};

constexpr Action Lighten{"LIGHT_ACTION"};
constexpr Action Darken{"DARK_ACTION"};
constexpr Action End{"END_ACTION"};

constexpr double LightUpStep = -0.3;
constexpr int LightUpStepFrames = 5;
constexpr double DarkUpStep = 0.5;
constexpr int DarkUpStepFrames = 3;

/// How far outside the area a cat that was turned back comes to rest.
constexpr double RetreatDistance = 16;

Point nearestPixel(double x, double y) {
    return {static_cast<double>(roundToInt(x)), static_cast<double>(roundToInt(y))};
}

}  // namespace

DarkAreaCollision::DarkAreaCollision(Level& level, const Rect& area) : Collision(level, area) {
    Utils.topWorld->addChild(shades);
    for (const LayoutSymbol& symbol : level.levelMap.children) {
        // Only the symbol's own point is tested. A shade that starts outside the area and reaches
        // into it is left out.
        if (area.contains({symbol.x, symbol.y})) adopt(symbol);
    }
    initStateMachine();
}

void DarkAreaCollision::adopt(const LayoutSymbol& symbol) {
    const Point corner = nearestPixel(symbol.x, symbol.y);
    const Point size = nearestPixel(symbol.width, symbol.height);
    const auto addShade = [&](const Frame& picture) -> Image& {
        // Relative to the area's corner, because `updateScreenPosition` moves the container as a
        // whole.
        return shades.emplace<Image>(picture, corner - position());
    };

    const std::string& kind = symbol.symbolClass;
    if (kind == "DarkShadeTile1") addShade("dark_shade_1"_sprites).setSize(size.x, size.y);
    if (kind == "DarkShadeTile2") addShade("dark_shade_2"_sprites);
    if (kind == "DarkShadeTile3") addShade("dark_shade_3"_sprites);
    if (kind == "DarkShadeTile4") addShade("dark_shade_4"_sprites).setSize(size.x, size.y);
    if (kind == "DarkCollisionEntranceArea") entrances.push_back({corner.x, corner.y, size.x, size.y});
}

void DarkAreaCollision::initStateMachine() {
    stateMachine.setRules(
        {{Dark, Lighten, LightUp}, {LightUp, End, Light}, {Light, Darken, DarkUp}, {DarkUp, End, Dark}});
    // Both flags stay set while the shades come back, and are cleared only when the cave is fully
    // hidden again.
    stateMachine.setFunctionToState(Dark, [this] { level.IS_DARK = Utils.IS_DARK = false; });
    stateMachine.setFunctionToState(LightUp, [this] {
        level.IS_DARK = true;
        level.darkManager->turnOn();
    });
    stateMachine.setFunctionToState(DarkUp, [this] { level.darkManager->turnOff(); });
    stateMachine.setState(Dark);
}

void DarkAreaCollision::update() {
    if (stateMachine.isIn(LightUp)) {
        Utils.IS_DARK = true;
        fade(LightUpStep, LightUpStepFrames);
    } else if (stateMachine.isIn(DarkUp)) {
        fade(DarkUpStep, DarkUpStepFrames);
    }
}

void DarkAreaCollision::fade(double change, int framesPerStep) {
    // Alpha changes once every `framesPerStep` calls. Darkening adds 0.5 every 3 frames, so it
    // takes two steps, or 6 frames, from 0 to 1.
    if (++fadeFrames < framesPerStep) return;
    fadeFrames = 0;
    shades.setAlpha(shades.alpha() + change);
    shades.visible = shades.alpha() > 0;
    // The exact comparison needs alpha to be held between 0 and 1. Lighting up goes 1, 0.7, 0.4,
    // 0.1, and the fourth step would pass zero, after 20 frames.
    if (shades.alpha() == 0 || shades.alpha() == 1) stateMachine.performAction(End);
}

void DarkAreaCollision::checkEntitiesCollision() {
    const bool isEntering = isHeroEntering();
    if (level.hero().cat() != Cat::Dark) {
        // Being at an entrance is not enough: the cat must also touch the area itself while the
        // level is in play.
        if (isEntering && touchesHero() && level.isPlaying()) turnHeroBack();
    } else if (isEntering) {
        // Sent in every frame at an entrance, but only `Dark` has a rule for it. The entrance is
        // tested before the area, so a cat standing in an entrance that juts out does not darken
        // the cave.
        stateMachine.performAction(Lighten);
    } else if (!touchesHero()) {
        stateMachine.performAction(Darken);
    }
}

bool DarkAreaCollision::isHeroEntering() const {
    const Rect cat = level.hero().getAABB();
    return std::ranges::any_of(entrances, [&](const Rect& entrance) { return entrance.intersects(cat); });
}

void DarkAreaCollision::turnHeroBack() {
    // The cat leaves by the side it is nearer to. With an area from 320 to 480, a cat at 330 is
    // sent left to 304, and one at 450 right to 496.
    const Direction way = level.hero().xPos < getMidXPos() ? LEFT : RIGHT;
    const double edge = way == LEFT ? xPos : body().right();
    level.startCutscene(std::make_unique<DarkAreaCutscene>(level, edge + sign(way) * RetreatDistance, way));
}

void DarkAreaCollision::updateScreenPosition(const ScreenCamera& camera) {
    shades.setPosition(camera.toScreen(xPos, yPos));
    // Repeated with each placement, which keeps the shades behind whatever else is on their layer.
    shades.sendToBack();
}
