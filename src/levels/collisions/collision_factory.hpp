#pragma once

#include <memory>

#include "levels/script_types.hpp"

class Collision;
class Level;

/// The object that a record stands for, or nothing for a tile area, which is only stamped into the grid.
std::unique_ptr<Collision> createCollision(Level& level, const CollisionRecord& record);
