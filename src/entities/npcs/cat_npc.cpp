/*
 * Lets a playable cat stand about and walk as a character until it joins, with a quest balloon
 * while its item is not yet owned.
 */
#include "entities/npcs/cat_npc.hpp"

#include "entities/hero.hpp"
#include "levels/level.hpp"
#include "levels/level_physics.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "sprites/cats/cat_sprites.hpp"

namespace {

constexpr double WalkSpeed = 2;

}  // namespace

CatNPC::CatNPC(Level& level, const JoiningCat& cat, const NPCPlacement& placement)
    : NPC(level, placement, {traitsOf(cat.cat).sprite, "npc_acorn_", HeroClip::Turn, HeroClip::Walk}),
      watchesHero(cat.watchesHero) {
    if (!LevelItems::HasItem(cat.item)) showQuestBalloon(QuestPicture::Errand);
}

void CatNPC::updateStanding() {
    follow({.facesHero = false, .looksAround = false});
    // follow() has its own turning switched off here, so this alone faces the hero, at whatever
    // distance, and only while the level is being played.
    if (watchesHero && level.isPlaying()) turnTo(level.hero().centre().x > centre().x ? RIGHT : LEFT);
}

void CatNPC::updateWalking() {
    xVel = WalkSpeed * sign(DIRECTION);
    yVel += LevelPhysics::gravity;
    integratePosition();
    collideWithTiles();
}
