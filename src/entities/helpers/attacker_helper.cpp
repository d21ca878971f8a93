/*
 * Drives a helper that attacks enemies from above. startJob picks a target, and updateJob then
 * repeats a round: approach, attack clip with the shot at its end, cool-down, approach again. The
 * steps share target, which act clears once the enemy is dead or hit, so each step tests it before
 * use. Losing the target ends the job from the approach or the cool-down.
 */
#include "entities/helpers/attacker_helper.hpp"

#include <cmath>

#include "entities/enemies/enemies_manager.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "sprites/helpers/helper_sprites.hpp"

namespace {

constexpr Action TargetEnemy{"TARGET_ENEMY_ACTION"};
constexpr Action Close{"CLOSE_ACTION"};
constexpr Action Attack{"ATTACK_ACTION"};

constexpr int CoolDownFrames = 30;
constexpr double LeastDrop = 16;
constexpr double MuzzleDepth = 8;
constexpr Point SparkVelocity{2, 1};
constexpr double SparkFriction = 0.8;

}  // namespace

AttackerHelper::AttackerHelper(Level& level, const SpriteDef& look, SeaRule seaRule)
    : Helper(level, look, seaRule, {.leash = 144, .ACTION_RADIUS = 192, .heroRadius = 128}) {
    // The cool-down leads back to the approach and not straight to the attack, so the helper lines
    // up anew before each shot.
    stateMachine.setRules({
        {HelperState::TargetingHero, TargetEnemy, TargetingEnemy},
        {TargetingEnemy, Close, Attacking},
        {Attacking, End, PostAttacking},
        {PostAttacking, Attack, TargetingEnemy},
        // An attack that has begun is never broken off.
        {TargetingEnemy, End, HelperState::TargetingHero},
        {PostAttacking, End, HelperState::TargetingHero},
    });
    stateMachine.setFunctionToState(TargetingEnemy, [this] {
        planApproach();
        sprite->play(HelperClip::Fly);
    });
    playOnEnter(Attacking, HelperClip::Attack);
    stateMachine.setFunctionToState(PostAttacking, [this] {
        sprite->play(HelperClip::Fly);
        stateFrames = 0;
    });
}

bool AttackerHelper::startJob() {
    if (isDistantFromHero()) return false;
    // The first suitable enemy in the list's order is taken, not the nearest. One that is out of
    // depth ends the search, while one that cannot be attacked is passed over.
    for (Enemy& enemy : level.enemiesManager->enemies) {
        if (!enemy.isTargetable() || !isInReach(enemy.midPoint(), enemy.midPoint())) continue;
        if (isOutOfDepth(enemy.yPos)) return false;
        if (!canBeAttacked(enemy)) continue;
        // The target is set before the action, whose handler plans the approach.
        target = &enemy;
        stateMachine.performAction(TargetEnemy);
        return true;
    }
    return false;
}

void AttackerHelper::updateJob() {
    if (isIn(TargetingEnemy)) return updateTargeting();
    if (isIn(Attacking)) return updateAttacking();
    updatePostAttacking();
}

void AttackerHelper::updateTargeting() {
    if (!target) return stateMachine.performAction(End);
    steerToward(attackPoint(*target));
    if (givesUpOn(*target)) return stateMachine.performAction(End);
    if (isLinedUp(*target) && tileAt(0, 0) == TileValue::Empty) stateMachine.performAction(Close);
}

void AttackerHelper::updateAttacking() {
    // A lost target only stops the following; the clip still runs to its end and the shot is
    // fired.
    if (target) keepAfter(*target);
    if (!shownClip().isComplete()) return;
    // The state changes first, so the cool-down has already begun when shoot runs.
    stateMachine.performAction(End);
    shoot();
}

void AttackerHelper::updatePostAttacking() {
    if (!target || isDistantFromHero() || !target->isInsideInnerScreen() || !target->isTargetable()) {
        return stateMachine.performAction(End);
    }
    if (++stateFrames >= coolDownFrames()) return stateMachine.performAction(Attack);
    keepAfter(*target);
}

void AttackerHelper::act() {
    if (target && (target->dead || target->isIn(EnemyState::Hit))) target = nullptr;
}

int AttackerHelper::coolDownFrames() const {
    return CoolDownFrames;
}

bool AttackerHelper::hasRoomAbove(const Enemy& enemy, double headroom) const {
    const Point middle = enemy.midPoint();
    const auto isClear = [&](int rowsAbove) {
        return level.levelData->getTileValueAt(cellOf(middle.x), cellOf(middle.y) - rowsAbove) == TileValue::Empty;
    };
    // Needs the enemy's own cell and the one above it empty, and the point headroom above its
    // middle inside the view. With the middle at 100 and a headroom of 40, a view starting at 50
    // passes and one starting at 70 fails.
    return isClear(0) && isClear(1) && middle.y - headroom > level.camera->yPos();
}

bool AttackerHelper::isOver(const Enemy& enemy, double shift, double tolerance) const {
    // Since y points down, a positive difference means that the helper is higher: at y 80 it is
    // over an enemy at 100, but at 84 the drop of 16 is not enough.
    return std::abs(enemy.getMidXPos() + shift - xPos) < tolerance && enemy.getMidYPos() - yPos > LeastDrop;
}

Point AttackerHelper::muzzle() const {
    return bobbingPosition() + Point{0, MuzzleDepth};
}

void AttackerHelper::electroParticles() const {
    for (const Direction side : {RIGHT, LEFT}) {
        const Point velocity{sign(side) * SparkVelocity.x, SparkVelocity.y};
        // Each spark starts 2 pixels to its own side and flies on that way, so the pair parts from
        // 4 pixels apart.
        level.particlesManager->pushParticle(ElectroParticleSprite, {.at = muzzle() + Point{velocity.x, 0},
                                                                     .velocity = velocity,
                                                                     .friction = SparkFriction,
                                                                     .mirrored = side == LEFT});
    }
}
