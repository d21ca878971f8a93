#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/direction.hpp"
#include "base/geometry.hpp"
#include "entities/cats.hpp"
#include "game_utils/level_items.hpp"

namespace playtest {

class Hands;
class Session;

/// The items of the five cats that join, in the order of `Cat`.
inline constexpr std::array CatItems{LevelItems::ITEM_BIG_CAT, LevelItems::ITEM_WATER_CAT, LevelItems::ITEM_DARK_CAT,
                                     LevelItems::ITEM_SMALL_CAT, LevelItems::ITEM_GLIDE_CAT};

bool isOnGround(const Hero& cat);
bool isOnWall(const Hero& cat);

/// What a practised player can do with two hands and an eye on the screen. No move has a time limit of its own.
/// The moves that take a goal end with their side still held.
class Moves {
public:
    using Goal = std::function<bool()>;

    Moves(Session& session, Hands& hands) : session(session), hands(hands) {}

    /// Holds the side without ever running, and so climbs what is in the way.
    void walk(Direction side, const Goal& isDone);
    /// Double-taps whenever the cat could run and does not, and so jumps from every edge.
    void run(Direction side, const Goal& isDone);
    /// Strokes as fast as the cat can.
    void swim(Direction side, const Goal& isDone);
    /// Goes up a shaft by wall jumps, starting on one side.
    void climb(Direction side, const Goal& isDone);
    /// The same, until the cat stands at height `y` on the ledge at the `exit` side.
    void climbOut(Direction side, double y, Direction exit);
    /// Leaps off the wall once the climb is spent, and goes on holding the other side.
    void wallJump();

    void stop();
    void standAt(double x);
    void swimTo(Point target);
    /// Bobs along at the mark's height, and never turns back for it.
    void swimPast(Point mark);

    /// Taps through the balloons until the player has the controls again, or a panel has opened.
    void talk();
    /// Waits for the button to come to rest where it can be tapped.
    void click(const std::string& name);
    /// Until the world map takes input.
    void awaitMap();
    /// Waits for the map, drags it to the level's button, and clicks that.
    void pick(int level);
    void choose(Cat cat);

    Direction sideOf(double x) const;

private:
    void walkOneFrame(Direction side);
    void climbOneFrame(Direction& side, bool mustLeaveWall);
    void brake();
    void stroke(Direction side);
    /// Whether a point of the view, in game pixels, lies on a level's button.
    bool isOnButton(Point spot) const;
    /// A point on the map, in device pixels at that share of the view's height, from which a drag touches no button.
    Point freeSpot(double heightShare) const;

    Session& session;
    Hands& hands;
};

}  // namespace playtest
