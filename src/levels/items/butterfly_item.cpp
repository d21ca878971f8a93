/*
 * Moves one butterfly from a hidden wait, through a wandering flight round its spot, to being
 * caught or timing out. update() ages it in both the hidden and the flying state, while the
 * position comes from an angle and a radius that drift at random, with no gravity or tiles
 * involved. A catch and the end of its life both perform End. Butterflies share CAUGHT_COUNTER,
 * which picks the catch sound and decides how the level's music is restored.
 */
#include "levels/items/butterfly_item.hpp"

#include <algorithm>

#include "entities/particles/particles_manager.hpp"
#include "game_utils/achievements_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/items/item_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr State Invisible{"IS_INVISIBLE_STATE"};
constexpr Action Appear{"APPEAR_ACTION"};

constexpr Rect ContactBox{-7, -5, 13, 11};
constexpr int AppearSpread = 30;

constexpr double TurnSpeed = 0.05;
constexpr double TurnBackPercent = 4;
constexpr double MaxRadius = 4;
constexpr double MaxRadiusChange = 0.2;
/// Pixels from the spot for each whole unit of the radius.
constexpr int RadiusScale = 2;

constexpr int BlinkFrom = 14 * FramesPerSecond;
constexpr int BlinkPeriod = 4;
constexpr int Lifetime = 15 * FramesPerSecond;

constexpr int ButterfliesForAchievement = 25;
constexpr SoundId CatchSounds[ButterflyItem::Count] = {SoundId("butterfly_collect_1"), SoundId("butterfly_collect_2"),
                                                       SoundId("butterfly_collect_3"), SoundId("butterfly_collect_4"),
                                                       SoundId("butterfly_collect_5")};

void countButterflyEverCaught() {
    const int total = ++Utils.Slot.gameVariables[GameSlot::VARIABLE_FLY];
    // Progress is sent as a percentage, so the fifth catch reports 20 and the twenty-fifth 100.
    // Later catches still count but send nothing.
    if (total > ButterfliesForAchievement) return;
    AchievementsManager::SubmitAchievement("BUTTERFLY", total * 100.0 / ButterfliesForAchievement);
}

}  // namespace

ButterflyItem::ButterflyItem(Level& level, double x, double y, int kind)
    : Item(level, x, y, ButterflyItemSprite), radius(randomBetween(0, MaxRadius)), CLOCKWISE(randomChance(50)) {
    aabb = ContactBox;
    sprite->bringToFront();
    sprite->showFrame(kind + 1);
    shownClip().playFrom(1 + randomInt(shownClip().numFrames()));

    // End leads from Standing straight to Dead because age() ends a butterfly that nobody has
    // caught.
    stateMachine.setRules({{Invisible, Appear, ItemState::Standing}, {ItemState::Standing, End, ItemState::Dead}});
    stateMachine.setFunctionToState(Invisible, [this] { invisibleAnimation(); });
    stateMachine.setState(Invisible);
}

void ButterflyItem::update() {
    if (!isIn(Invisible)) {
        Item::update();
    } else if (invisible_counter++ > 0) {
        stateMachine.performAction(Appear);
    }
    // The hidden frames count too, so butterflies let out together also run out together, however
    // late each appeared.
    age();
}

void ButterflyItem::invisibleAnimation() {
    invisible_counter = -randomInt(AppearSpread);
    sprite->visible = false;
}

void ButterflyItem::standingAnimation() {
    sprite->visible = true;
    level.particlesManager->itemSparkles(SparkleColor::Yellow, *this, {});
    SoundSystem::PlaySound("item_appear");
}

void ButterflyItem::updateStanding() {
    sin_counter += CLOCKWISE ? TurnSpeed : -TurnSpeed;
    if (randomChance(TurnBackPercent)) CLOCKWISE = !CLOCKWISE;

    // The radius is cut to a whole number first, so the reach moves in steps of two pixels: 3.7
    // gives 6, and only a full 4 gives 8.
    const int reach = truncToInt(radius) * RadiusScale;
    xPos = originalXPos + std::sin(sin_counter) * reach;
    yPos = originalYPos + std::cos(sin_counter) * reach;

    const double change = randomBetween(0, MaxRadiusChange);
    radius = std::clamp(radius + (GO_UP ? change : -change), 0.0, MaxRadius);
    // The exact comparison works because the clamp returns the bound itself.
    if (radius == (GO_UP ? MaxRadius : 0)) GO_UP = !GO_UP;
}

void ButterflyItem::age() {
    ++life_counter;
    if (life_counter >= BlinkFrom && life_counter % BlinkPeriod == 0) sprite->visible = !sprite->visible;
    if (life_counter != Lifetime) return;
    stateMachine.performAction(End);
    level.restoreLevelMusicAfterButterflies(CAUGHT_COUNTER >= Count);
}

void ButterflyItem::collectedAnimation() {
    countButterflyEverCaught();
    // This runs inside the change to Collected, so the butterfly is done with in the frame of the
    // touch and never rises.
    stateMachine.performAction(End);
    if (++CAUGHT_COUNTER >= Count) level.restoreLevelMusicAfterButterflies(true);

    // Two bottles opened at once let out more than five.
    const int number = std::min(CAUGHT_COUNTER, Count);
    SoundSystem::PlaySound(CatchSounds[number - 1]);
    level.topParticlesManager->pushParticle(NumberParticleSprite, {.at = position(), .picture = number});
}
