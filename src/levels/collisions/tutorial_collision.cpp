#include "levels/collisions/tutorial_collision.hpp"

#include <string>

#include "interfaces/hud.hpp"
#include "levels/level.hpp"
#include "sprites/collisions/sign_sprites.hpp"
#include "sprites/hud/tutorial_sprites.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr Point BalloonOffset{8, -12};

/// By lesson. The one about keys borrows the first scene, and the one about the cat spot has none.
constexpr const SpriteDef* Scenes[] = {
    &Tutorial1Sprite,  &Tutorial2Sprite,  &Tutorial3Sprite,  &Tutorial4Sprite, &Tutorial5Sprite,  &Tutorial6Sprite,
    &Tutorial7Sprite,  &Tutorial8Sprite,  &Tutorial9Sprite,  &Tutorial1Sprite, &Tutorial10Sprite, nullptr,
    &Tutorial11Sprite, &Tutorial11Sprite, &Tutorial12Sprite, nullptr,
};

const SpriteDef* sceneOf(int lesson) {
    return lesson >= 0 && lesson < std::ssize(Scenes) ? Scenes[lesson] : &Tutorial1Sprite;
}

}  // namespace

TutorialCollision::TutorialCollision(Level& level, double x, double y, int id)
    : Collision(level, x, y), tutorial_id(id) {
    aabb = ReadingBox;
    wear(TutorialCollisionSprite, *Utils.backWorld);
}

void TutorialCollision::update() {
    if (!dialog) return;
    // The balloon's manager updates it too: a lesson types twice as fast as speech, to be read in passing.
    if (!dialog->dead) dialog->update();
    if (dialog->dead) dialog = {};
}

void TutorialCollision::checkEntitiesCollision() {
    if (!touchesHero()) {
        if (dialog) dialog->endRendering();
    } else if (!dialog) {
        const Point anchor = position() + BalloonOffset;
        dialog = &level.hud->dialogsManager.createTutorialDialog(lesson(), anchor.x, anchor.y, sceneOf(tutorial_id));
    }
}

void TutorialCollision::prepareBalloon(DialogsManager& balloons) const {
    balloons.prepare(lesson(), sceneOf(tutorial_id));
}

const std::string& TutorialCollision::lesson() const {
    return StringsManager::GetString(lessonKey());
}
