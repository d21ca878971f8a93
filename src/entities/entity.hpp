#pragma once

#include <cstdint>
#include <memory>

#include "base/direction.hpp"
#include "base/geometry.hpp"
#include "base/handle.hpp"
#include "game_utils/state_machine.hpp"
#include "levels/tile_value.hpp"
#include "sprites/game_sprite.hpp"

class Level;
class ScreenCamera;

/// Anything that moves through a level: a cat, an enemy, a talker, a helper, a pick-up or a projectile.
/// Positions are in level pixels with y pointing down, velocities in pixels per frame.
class Entity : public Trackable {
public:
    Entity(Level& level, double x, double y, Direction direction);
    virtual ~Entity();

    /// One frame of play. It is not called while the level is frozen.
    virtual void update() {}
    /// Places the sprite once the camera has moved, mirrored when the entity faces right.
    virtual void updateScreenPosition(const ScreenCamera& camera);

    /// The contact box and the tile box, in level pixels.
    Rect getAABB() const { return aabb.moved(xPos, yPos); }
    Rect getAABBPhysics() const { return aabbPhysics.moved(xPos, yPos); }
    bool touches(const Entity& other) const { return getAABB().intersects(other.getAABB()); }

    Point position() const { return {xPos, yPos}; }
    /// The centre of the `WIDTH` by `HEIGHT` body.
    Point centre() const { return {xPos + WIDTH * 0.5, yPos + HEIGHT * 0.5}; }
    /// The point that others aim at: the centre, unless a kind says otherwise.
    virtual double getMidXPos() const { return centre().x; }
    virtual double getMidYPos() const { return centre().y; }
    Point midPoint() const { return {getMidXPos(), getMidYPos()}; }

    /// The grid column, row and cell at an offset from the position.
    int getTileX(double dx) const { return cellOf(xPos + dx); }
    int getTileY(double dy) const { return cellOf(yPos + dy); }
    TileValue tileAt(double dx, double dy) const;

    /// Where a speech balloon is anchored, from the position.
    virtual double getBalloonXOffset() const { return 8; }
    virtual double getBalloonYOffset() const { return -24; }

    // What the tile physics reports, after it has moved the entity out of the grid.
    virtual void wallCollision(TileValue) {}
    virtual void groundCollision() {}
    virtual void ceilCollision() {}
    virtual void noGroundCollision() {}

    virtual void setInsideWater() { IS_IN_WATER = true; }
    virtual void setOutsideWater() { IS_IN_WATER = false; }

    void changeDirection() { DIRECTION = opposite(DIRECTION); }
    void activate() { active = true; }
    void deactivate() { active = false; }

    /// Whether the tile box is in the view or close to it.
    virtual bool isInsideScreen() const;
    /// Whether the tile box is well inside the view.
    virtual bool isInsideInnerScreen() const;

    template <std::same_as<State>... States>
    bool isIn(States... states) const {
        return stateMachine.isIn(states...);
    }
    /// Whether the state before the current one was one of these.
    template <std::same_as<State>... States>
    bool cameFrom(States... states) const {
        return ((stateMachine.lastState() == states) || ...);
    }

    /// The clip that the sprite shows.
    GameClip& shownClip() const { return sprite->gfxHandleClip(); }

    Level& level;
    /// Tells this entity from every other, even from a later one at the same address. Never 0.
    const std::uint64_t serial;

    double xPos;
    double yPos;
    double originalXPos;
    double originalYPos;
    double xVel = 0;
    double yVel = 0;
    /// What a frame of effort adds to the velocity.
    double speed = 0;
    double MAX_X_VEL = 4;
    double MAX_Y_VEL = 4;
    Direction DIRECTION;

    int WIDTH = 0;
    int HEIGHT = 0;
    /// The contact box, which meets other objects, relative to the position.
    Rect aabb{0, 4, 16, 12};
    /// The tile box, which meets the grid, relative to the position.
    Rect aabbPhysics{0, 4, 16, 12};

    bool IS_IN_WATER = false;
    bool IS_ON_ICE = false;
    /// Finished: its manager destroys it.
    bool dead = false;
    /// False while its respawn group is out of view.
    bool active = true;

    StateMachine stateMachine;
    std::unique_ptr<GameSprite> sprite;

protected:
    /// Gives the entity its sprite, in front of everything else on the world layer or on another one.
    void wear(const SpriteDef& definition);
    void wear(const SpriteDef& definition, Container& layer);

    /// Once the clip shown has played, plays it again after resting on its first picture for some whole seconds.
    void idle(int shortestRest, int longestRest);

    /// Puts the sprite where the camera sees the position, and no more.
    void placeSprite(const ScreenCamera& camera);

    void integratePosition();
    void stop() { xVel = yVel = 0; }
    /// Moves the entity out of the ground, ceiling or wall it has entered, and makes the tile callbacks.
    void collideWithTiles();
    /// Whether the tile box meets the view grown by `margin` on every side.
    bool isWithinView(double margin) const;

    /// What a frame leaves of the velocity.
    double x_friction = 1;
    double y_friction = 1;
};
