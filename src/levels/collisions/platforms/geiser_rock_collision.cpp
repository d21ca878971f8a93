/*
 * Throws a rock up on a jet of water in a repeating cycle: rest, shake, rise, hop and bob, then
 * fall. Each update first moves the rock for its state, then fits the jet beneath it, then carries
 * the rider, and each step relies on the one before. The cat can ride the rock but is hurt by the
 * jet. Screen positions are derived from the rock and jet heights afterwards.
 */
#include "levels/collisions/platforms/geiser_rock_collision.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/platform_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr State Down{"IS_DOWN_STATE"};
constexpr State Shaking{"IS_SHAKING_STATE"};
constexpr State GoingUp{"IS_GOING_UP_STATE"};
constexpr State Up{"IS_UP_STATE"};
constexpr State GoingDown{"IS_GOING_DOWN_STATE"};
constexpr Action Erupt{"ERUPT_ACTION"};
constexpr Action End{"END_ACTION"};

constexpr Rect ContactBox{0, -2, 32, 18};
constexpr double RockHeight = 16;
/// A cat with its feet further down the rock than this is beside it, not on it.
constexpr double DeepestLanding = 8;

constexpr int RestFrames = 120;
constexpr int ShakeFrames = 60;
// The time grows with the height, so that tall geysers rise at the same pace as short ones: six
// tiles take 0.3 seconds.
constexpr double RiseSecondsPerTile = 0.05;
constexpr double HopSpeed = 2.5;
constexpr double HopGravity = 0.25;
constexpr int BobFrames = 180;
constexpr double BobSpeed = 0.2;
constexpr double BobHeight = 4;
constexpr int HangFrames = 11;
constexpr double FallGravity = 0.5;
constexpr double TopFallSpeed = 8;
constexpr double JetSinkSpeed = 5;

/// How far the picture of the jet's head reaches down the jet.
constexpr double HeadDepth = 8;
constexpr int BubblePeriod = 7;
constexpr double BubbleBurstDepth = 4;

}  // namespace

GeiserRockCollision::GeiserRockCollision(Level& level, double x, double y, int heightInTiles)
    : PlatformCollision(level, x, y, GeiserRockCollisionSprite, ContactBox),
      GEISER_HEIGHT(std::max(heightInTiles, 0) * TileSize),
      geiserHeadSprite(GeiserHeadCollisionSprite, *Utils.world),
      geiserBodyImage("geiserBody"_sprites),
      geiserHeadYPos(y + RockHeight) {
    HEIGHT = RockHeight;
    Utils.world->addChild(geiserBodyImage);
    buildStateMachine();
    stateMachine.setState(Down);
}

void GeiserRockCollision::buildStateMachine() {
    stateMachine.setRules({{Down, Erupt, Shaking},
                           {Shaking, End, GoingUp},
                           {GoingUp, End, Up},
                           {Up, End, GoingDown},
                           {GoingDown, End, Down}});
    // Wraps each entry function so that stateFrames starts at 0 in every state. The inner lambda
    // copies enter, because the argument is gone by the time the state is entered.
    const auto onEntering = [this](State state, auto enter) {
        stateMachine.setFunctionToState(state, [this, enter] {
            stateFrames = 0;
            enter();
        });
    };
    onEntering(Down, [this] {
        geiserYShift = 0;
        geiserHeadSprite.visible = false;
    });
    onEntering(Shaking, [this] {
        if (isColumnNearView()) SoundSystem::PlaySound("geyser");
    });
    onEntering(GoingUp, [this] {
        // Shaking may leave the rock off its spot. It must be put back before the glide is built,
        // which starts from position().
        xPos = originalXPos;
        yPos = originalYPos;
        ascent = Glide(position(), {xPos, topY()}, GEISER_HEIGHT / TileSize * RiseSecondsPerTile);
        geiserHeadSprite.visible = true;
    });
    onEntering(Up, [this] {
        yVel = -HopSpeed;
        hasSettled = false;
    });
    onEntering(GoingDown, [this] { yVel = 0; });
}

void GeiserRockCollision::update() {
    updateState();
    updateJet();
    carryRider();
}

void GeiserRockCollision::checkEntitiesCollision() {
    Hero& hero = level.hero();
    // The cat's middle may be as low as the rock's underside.
    if (catchesHero(hero.HEIGHT * 0.5 - RockHeight)) {
        // Feet more than 8 pixels below the rock's top meet a solid wall instead of being lifted
        // onto it.
        const bool isBeside = hero.yPos + hero.HEIGHT > yPos + DeepestLanding;
        isBeside ? hero.wallCollision(TileValue::Solid) : holdHero();
    } else if (isRidden()) {
        releaseRider();
    }

    // The jet runs from the rock's underside to the rock's resting top. With the rock 64 pixels
    // up, its head is 48 above that level, so the box is 48 high.
    const Rect jet{xPos, geiserHeadYPos, WIDTH, originalYPos - geiserHeadYPos};
    if (hero.getAABBPhysics().intersects(jet)) hero.hurt(getMidXPos(), geiserHeadYPos);
}

void GeiserRockCollision::updateScreenPosition(const ScreenCamera& camera) {
    Collision::updateScreenPosition(camera);
    geiserHeadSprite.setPosition(camera.toScreen(xPos, geiserHeadYPos));

    // The column ends a pixel into the ground.
    const double columnHeight = originalYPos + RockHeight + 1 - (geiserHeadYPos + HeadDepth);
    // With the rock 64 pixels up the column is 17 + 48 - 8 = 57 high. At rest the sum is -7, so
    // the column is hidden and setHeight is not called with a height below zero.
    geiserBodyImage.visible = geiserHeadSprite.visible && columnHeight > 0;
    geiserBodyImage.setPosition(geiserHeadSprite.position() + Point{0, HeadDepth});
    if (geiserBodyImage.visible) geiserBodyImage.setHeight(columnHeight);
}

void GeiserRockCollision::reset() {
    PlatformCollision::reset();
    // Entering Down also clears the jet's shift and hides its head, which matters when the reset
    // comes in the middle of an eruption.
    stateMachine.setState(Down);
}

void GeiserRockCollision::updateState() {
    if (stateMachine.isIn(Shaking)) return shake();
    if (stateMachine.isIn(GoingUp)) return rise();
    if (stateMachine.isIn(Up)) return hasSettled ? bob() : hop();
    if (stateMachine.isIn(GoingDown)) return fall();
    if (++stateFrames >= RestFrames) stateMachine.performAction(Erupt);
}

void GeiserRockCollision::shake() {
    // A new offset every second frame, measured from the original place so that the shaking cannot
    // add up to a drift.
    if (++stateFrames % 2 == 0) {
        xPos = originalXPos + truncToInt(randomBetween(-2, 2));
        yPos = originalYPos + truncToInt(randomBetween(-2, 2));
    }
    if (stateFrames >= ShakeFrames) stateMachine.performAction(End);
}

void GeiserRockCollision::rise() {
    yPos = truncToInt(ascent.step().y);
    if (ascent.isOver()) stateMachine.performAction(End);
}

void GeiserRockCollision::hop() {
    // Starting at the top with a speed of -2.5, the rock climbs 13.75 pixels and is back after 21
    // moves. The test for a positive speed keeps it from settling on the way up.
    hasSettled = yVel > 0 && yPos >= topY();
    if (hasSettled) return;
    yPos += yVel;
    yVel += HopGravity;
}

void GeiserRockCollision::bob() {
    // The hop leaves stateFrames alone, so the bob starts its sine at 0, level with the top, and
    // first dips.
    yPos = truncToInt(topY() + std::sin(++stateFrames * BobSpeed) * BobHeight);
    if (stateFrames >= BobFrames) stateMachine.performAction(End);
}

void GeiserRockCollision::fall() {
    geiserYShift += JetSinkSpeed;
    // The head's height is still that of the previous update, as updateJet runs after this. It is
    // clamped to exactly this limit, so the test does come true.
    if (geiserHeadYPos >= originalYPos + RockHeight) geiserHeadSprite.visible = false;
    // The rock hangs for 11 frames while the jet's shift grows by 55 pixels, and starts to drop on
    // the twelfth.
    if (++stateFrames <= HangFrames) return;

    yVel = std::min(yVel + FallGravity, TopFallSpeed);
    // Clamped to the resting height, so the rock lands exactly there and the next eruption starts
    // from the right place.
    yPos = std::min(yPos + yVel, originalYPos);
    if (yPos < originalYPos) return;
    if (isColumnNearView()) {
        SoundSystem::PlaySound("ground_stomp");
        level.camera->shake();
    }
    stateMachine.performAction(End);
}

void GeiserRockCollision::updateJet() {
    // The jet stays at the top while the rock hops above it and follows the rock when it dips.
    // std::clamp needs topY() to be no greater than originalYPos, which is why the constructor
    // turns a negative height into 0.
    geiserHeadYPos = std::clamp(yPos + geiserYShift, topY(), originalYPos) + RockHeight;
    bubbleCeiling.at = {getMidXPos(), geiserHeadYPos + BubbleBurstDepth};
    // Frames count only while the column is near the view, and every seventh one gives a bubble,
    // in the resting state too.
    if (isColumnNearView() && ++bubbleFrames % BubblePeriod == 0) blowBubble();
}

void GeiserRockCollision::blowBubble() {
    const Point vent{originalXPos + WIDTH * randomBetween(0.25, 0.75), originalYPos + RockHeight};
    // The bubble gets a pointer to this rock's own bubbleCeiling, which updateJet keeps moving
    // with the head. The rock must therefore stay in place in memory as long as a bubble uses it.
    level.particlesManager->pushParticle(GeiserBubbleParticleSprite, {.at = vent,
                                                                      .velocity = {0, -1},
                                                                      .picture = 1 + randomInt(2),
                                                                      .phase = randomAngle(),
                                                                      .speed = 1,
                                                                      .target = &bubbleCeiling});
}

bool GeiserRockCollision::isColumnNearView() const {
    // Covers the full height of the eruption, not the rock's present place, so a geyser whose top
    // is in view still counts while the rock is down.
    return isNearView({xPos, topY(), WIDTH, GEISER_HEIGHT});
}
