/*
 * Builds a motionless enemy whose record picks its vertical flip and starting picture, and whose
 * update only has the knock-out to run.
 */
#include "entities/enemies/sea_urchin_enemy.hpp"

#include "sprites/enemies/sea_urchin_sprite.hpp"
#include "utils.hpp"

SeaUrchinEnemy::SeaUrchinEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record) {
    aabb = {-6.5, -9.5, 12, 19};
    aabbPhysics = {0, 3, 16, 10};
    wear(SeaUrchinEnemySprite, *Utils.topWorld);
    sprite->gfxHandle().scaleY = record.height > 0 ? -1 : 1;
    shownClip().playFrom(ai_index == 0 ? 1 : 2);

    // Standing is the one state it can be knocked out of.
    knockOutFrom({EnemyState::Standing});
    stateMachine.setState(EnemyState::Standing);
}

void SeaUrchinEnemy::update() {
    Enemy::update();
    if (isIn(EnemyState::Hit)) updateKnockOut();
}

void SeaUrchinEnemy::hitAnimation() {
    sprite->play(SeaUrchinClip::Hurt);
}
