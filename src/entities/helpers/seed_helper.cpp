/*
 * Hovers above an enemy, to one side of it, and lets two seeds go in opposite directions. The
 * shift to the side is drawn in planApproach and kept in target_x_shift, so that the flight and
 * the test for being lined up agree on one spot. The picture has a second part, a leaf with a
 * faint copy of its own, which has to follow the body's place and visibility.
 */
#include "entities/helpers/seed_helper.hpp"

#include <algorithm>
#include <cmath>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/enemy.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/enemies/small_pollen_sprite.hpp"
#include "sprites/helpers/helper_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr double Headroom = 48;
/// The nearer spots are twice as likely.
constexpr double Shifts[] = {-24, -8, -8, 8, 8, 24};
constexpr double HoverHeight = 24;
constexpr double AimTolerance = 8;
constexpr double SeedOffset = 6;
constexpr double SlowestSeed = 0.5;
constexpr double FastestSeed = 2;

constexpr double ShortestStare = 2;
constexpr double LongestStare = 4;
constexpr double LeafHeight = 4;
/// The leaf spins with the flight, and at rest as if at this speed.
constexpr double IdleSpeed = 0.7;
constexpr double LeafPicturesPerPixel = 0.25;

}  // namespace

SeedHelper::SeedHelper(Level& level)
    : AttackerHelper(level, SeedHelperSprite, SeaRule::Rest),
      leafSprite(SmallPollenLeafSprite, *Utils.world),
      topLeafSprite(SmallPollenLeafSprite, *Utils.topWorld) {
    // The base constructor could hide only its own two sprites, as those of the leaf did not exist
    // yet.
    SeedHelper::setInvisible();
}

bool SeedHelper::canBeAttacked(const Enemy& enemy) const {
    return hasRoomAbove(enemy, Headroom);
}

void SeedHelper::planApproach() {
    // Of the six entries, a shift of 8 comes up twice for each side and a shift of 24 once.
    target_x_shift = Shifts[randomInt(std::size(Shifts))];
}

Point SeedHelper::attackPoint(const Enemy& enemy) const {
    // For an enemy 16 high this is 8 + 24 = 32 above its middle. Counting half its height keeps
    // the gap to its top at 24 for tall and short enemies alike.
    return enemy.midPoint() + Point{target_x_shift, -(enemy.HEIGHT * 0.5 + HoverHeight)};
}

bool SeedHelper::isLinedUp(const Enemy& enemy) const {
    return isOver(enemy, target_x_shift, AimTolerance);
}

void SeedHelper::shoot() {
    SoundSystem::PlaySound("seed_attack");
    // Each seed draws its own speed, so the two can land at different distances. No target is read
    // here, so it may have been lost.
    for (const Direction side : {RIGHT, LEFT}) {
        const Point outward{static_cast<double>(sign(side)), 0};
        level.bulletsManager->pushBullet(BulletKind::Seed, muzzle() + outward * SeedOffset,
                                         outward * randomBetween(SlowestSeed, FastestSeed));
    }
    electroParticles();
}

void SeedHelper::afterMove() {
    // The clip is started again by hand, because its first frame gets a new length before each
    // repeat.
    if (sprite->isSelected(HelperClip::Fly) && shownClip().isComplete()) {
        shownClip().setFrameDuration(0, randomBetween(ShortestStare, LongestStare));
        shownClip().playFrom(1);
    }
    // At rest the leaf advances by 0.7 * 0.25 = 0.175 pictures a frame, and at a speed of 4 by a
    // whole one.
    const double spin = std::max(std::hypot(xVel, yVel), IdleSpeed) * LeafPicturesPerPixel;
    // Keeps leaf_frame below the number of pictures, so that the cut to a whole number plus 1 in
    // updateScreenPosition stays within them.
    leaf_frame = std::fmod(leaf_frame + spin, leafSprite.gfxHandleClip().numFrames());
}

void SeedHelper::updateScreenPosition(const ScreenCamera& camera) {
    // Goes first, since the leaf hangs on the sprite's position, which includes the bob by then.
    AttackerHelper::updateScreenPosition(camera);
    leafSprite.visible = sprite->visible && !isIn(HelperState::Egg);
    leafSprite.setPosition(sprite->position() + Point{DIRECTION == RIGHT ? 1.0 : 0.0, -LeafHeight});
    leafSprite.gfxHandleClip().showFrame(truncToInt(leaf_frame) + 1);
    showThroughScenery(leafSprite, topLeafSprite);
}

// The faint copies must be hidden here too, because a helper that is not active gets no
// updateScreenPosition to do it.
void SeedHelper::setInvisible() {
    AttackerHelper::setInvisible();
    leafSprite.visible = topLeafSprite.visible = false;
}
