/*
 * Supplies AttackerHelper with the cloud's choice of enemy, its place above it and its single
 * falling bolt.
 */
#include "entities/helpers/cloud_helper.hpp"

#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/enemy.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/helpers/helper_sprites.hpp"

namespace {

constexpr double Headroom = 32;
constexpr double HoverHeight = 40;
constexpr int LeadFrames = 8;
constexpr double AimTolerance = 2;
constexpr Point BoltVelocity{0, 4};

}  // namespace

CloudHelper::CloudHelper(Level& level) : AttackerHelper(level, CloudHelperSprite, SeaRule::Skim) {}

bool CloudHelper::canBeAttacked(const Enemy& enemy) const {
    return hasRoomAbove(enemy, Headroom);
}

Point CloudHelper::attackPoint(const Enemy& enemy) const {
    // Leads the enemy by 8 frames: at an xVel of 0.5 the goal is 4 pixels to the right of its
    // middle and 40 above. isLinedUp leaves this lead out.
    return enemy.midPoint() + Point{LeadFrames * enemy.xVel, -HoverHeight};
}

bool CloudHelper::isLinedUp(const Enemy& enemy) const {
    return isOver(enemy, 0, AimTolerance);
}

// Reads no target, so the bolt falls even when the enemy was lost during the clip.
void CloudHelper::shoot() {
    SoundSystem::PlaySound("thunder");
    level.bulletsManager->pushBullet(BulletKind::Thunder, muzzle(), BoltVelocity);
    electroParticles();
}
