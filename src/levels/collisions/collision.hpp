#pragma once

#include <memory>

#include "base/geometry.hpp"
#include "base/handle.hpp"
#include "game_utils/state_machine.hpp"
#include "levels/tile_value.hpp"

class Container;
class GameSprite;
class Level;
class ScreenCamera;
struct SpriteDef;

/// A thing placed in a level that is no creature, pick-up or decoration: a platform, a gate, a pool, the goal.
class Collision : public Trackable {
public:
    Collision(Level& level, double x, double y);
    virtual ~Collision();

    /// Called once, when the cats, the camera and all managers exist.
    virtual void postInit() {}
    virtual void update() {}
    /// Where it tests the cat: right after `update`, and only once the cat's start pose is over.
    virtual void checkEntitiesCollision() {}
    /// Where it acts on the cat after the cat has moved, from the level's first frame.
    virtual void checkPostUpdateEntitiesCollision() {}
    /// Places the sprite, if there is one.
    virtual void updateScreenPosition(const ScreenCamera& camera);

    // What its respawn group does to it as the view comes and goes.
    virtual void activate() { active = true; }
    virtual void deactivate() { active = false; }
    virtual void reset();

    /// Whether it may catch a cat that has stepped off another platform in the same frame.
    virtual bool takesOverRiders() const { return false; }
    /// What one that keeps time is doing now, such as a brick's glow or a jet's rise; none for the rest.
    virtual State phase() const { return {}; }

    Point position() const { return {xPos, yPos}; }
    /// The `WIDTH` by `HEIGHT` body, in level pixels.
    Rect body() const { return {xPos, yPos, WIDTH, HEIGHT}; }
    double getMidXPos() const { return body().centre().x; }
    double getMidYPos() const { return body().centre().y; }
    /// The contact box, in level pixels.
    Rect getAABB() const { return aabb.moved(xPos, yPos); }

    /// Whether the body is in the view or close to it.
    bool isInsideScreen() const;
    /// Whether the body is well inside the view.
    bool isInsideInnerScreen() const;

    double xPos;
    double yPos;
    double WIDTH = 0;
    double HEIGHT = 0;
    /// The contact box, relative to the position.
    Rect aabb;
    /// Finished: the manager destroys it.
    bool dead = false;
    /// False while its respawn group is out of view.
    bool active = true;

protected:
    /// An object that fills an area, which is both its body and its contact box.
    Collision(Level& level, const Rect& area);

    /// Gives the object its sprite, in front of everything else on the layer.
    void wear(const SpriteDef& definition, Container& layer);
    /// Whether the contact box meets the cat's.
    bool touchesHero() const;
    /// Whether a box is in the view or close to it.
    bool isNearView(const Rect& box) const;
    /// Writes into the cells of the collision grid that the body covers.
    void fillCells(TileValue value);

    Level& level;
    const double originalXPos;
    const double originalYPos;
    std::unique_ptr<GameSprite> sprite;
};
