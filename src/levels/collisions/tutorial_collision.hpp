#pragma once

#include <string>

#include "levels/collisions/collision.hpp"

class Dialog;
class DialogsManager;

/// A sign that shows a lesson in a balloon for as long as the cat is near. An empty `aabb` mutes it.
class TutorialCollision : public Collision {
public:
    static constexpr Rect ReadingBox{-32, -16, 80, 32};

    TutorialCollision(Level& level, double x, double y, int id);

    void update() override;
    void checkEntitiesCollision() override;
    /// Has its lesson's balloon built with the level.
    void prepareBalloon(DialogsManager& balloons) const;

    /// The key of the lesson's text.
    std::string lessonKey() const { return "tutorial_" + std::to_string(tutorial_id); }

private:
    const std::string& lesson() const;

    const int tutorial_id;
    Handle<Dialog> dialog;
};
