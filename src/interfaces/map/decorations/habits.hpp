#pragma once

#include "interfaces/map/map_piece.hpp"

/// What the props of the world map do by themselves. Those that take only the piece are `HabitMaker`s.
namespace Habits {

/// Moves to and fro along a sine. The speed is in radians a frame.
struct Sway {
    Point reach;
    double speed = 0;
    double phase = 0;
};

Habit sway(MapPiece& piece, Sway how);

/// A sway that starts a little differently for each wave.
Habit rippling(MapPiece& piece);
/// Keeps the second of a pair one picture ahead of the first.
Habit outOfStep(MapPiece& piece);
/// Faces one way for a second, then the other.
Habit lookingAround(MapPiece& piece);
/// The same, in a gate keeper's own time.
Habit keepingWatch(MapPiece& piece);
/// A keeper's balloon fades in while the gate is shut.
Habit askingForBells(MapPiece& piece);
/// Two boulders take turns.
Habit hoppingFirst(MapPiece& piece);
Habit hoppingSecond(MapPiece& piece);
Habit twinkling(MapPiece& piece);
Habit glintingBig(MapPiece& piece);
Habit glintingSmall(MapPiece& piece);

}  // namespace Habits
