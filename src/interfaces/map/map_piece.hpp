#pragma once

#include <functional>
#include <memory>

#include "display/node.hpp"
#include "picture.hpp"

class GameSprite;
class MapCamera;
class MapPiece;
struct SpriteDef;

/// What a piece does in each frame, and the function that sets a new piece up for it.
using Habit = std::function<void()>;
using HabitMaker = Habit (*)(MapPiece&);

/// One picture at a fixed place of the world map, as a table gives it: a stretch of road, a prop or a balloon.
struct PieceDef {
    enum class Kind { Still, Figure, BellsBalloon, TimeBalloon };
    enum class Pose { Upright, Mirrored, Turned, Transposed };
    enum class Depth { InOrder, AtBack, AlwaysInFront, OnTopLayer };

    Kind kind = Kind::Still;
    Picture picture;
    const SpriteDef* sprite = nullptr;
    /// The world that a balloon speaks of.
    int world = 0;
    Point position;
    /// 0 keeps the picture's own length.
    Point size;
    Point pivot;
    Pose pose = Pose::Upright;
    Depth depth = Depth::InOrder;
    HabitMaker habit = nullptr;

    constexpr PieceDef sized(double width, double height) const { return with(&PieceDef::size, {width, height}); }
    constexpr PieceDef about(double x, double y) const { return with(&PieceDef::pivot, {x, y}); }
    constexpr PieceDef moved(Point by) const { return with(&PieceDef::position, position + by); }
    constexpr PieceDef mirrored() const { return with(&PieceDef::pose, Pose::Mirrored); }
    /// A quarter turn clockwise, so that it lies to the left of its position.
    constexpr PieceDef turned() const { return with(&PieceDef::pose, Pose::Turned); }
    /// Its width runs down, and its height to the right.
    constexpr PieceDef transposed() const { return with(&PieceDef::pose, Pose::Transposed); }
    constexpr PieceDef atBack() const { return with(&PieceDef::depth, Depth::AtBack); }
    constexpr PieceDef inFront() const { return with(&PieceDef::depth, Depth::AlwaysInFront); }
    constexpr PieceDef onTopLayer() const { return with(&PieceDef::depth, Depth::OnTopLayer); }
    constexpr PieceDef doing(HabitMaker maker) const { return with(&PieceDef::habit, maker); }

private:
    template <class Value>
    constexpr PieceDef with(Value PieceDef::*field, Value value) const {
        PieceDef changed = *this;
        changed.*field = value;
        return changed;
    }
};

constexpr PieceDef still(Picture picture, double x = 0, double y = 0) {
    return {.picture = picture, .position = {x, y}};
}

constexpr PieceDef figure(const SpriteDef& sprite, double x = 0, double y = 0) {
    return {.kind = PieceDef::Kind::Figure, .sprite = &sprite, .position = {x, y}};
}

/// A `PieceDef` on the map.
class MapPiece {
public:
    explicit MapPiece(const PieceDef& def);

    const PieceDef def;
    /// How far its habit has moved it.
    Point offset;

    Node& node() const { return *shown; }
    /// For a figure only.
    GameSprite& sprite() const;

    void update();
    void updateScreenPosition(const MapCamera& camera);

private:
    std::unique_ptr<Node> shown;
    Habit habit;
};
