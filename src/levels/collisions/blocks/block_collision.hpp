#pragma once

#include "levels/collisions/collision.hpp"

/// A block's side, in cells.
enum class BlockSize { Small = 1, Big };

/// A square that is solid through the grid, drawn in front of the cats.
class BlockCollision : public Collision {
protected:
    BlockCollision(Level& level, double x, double y, BlockSize size, const SpriteDef& look, TileValue cells);

    const BlockSize size;
};

/// What a small brick is made of: fired clay, or frozen stone where a wall of ice caves is walled up.
enum class BrickStuff { Clay, FrozenStone };

/// One tile of wall that the big cat breaks by running into it.
class SmallBrickCollision : public BlockCollision {
public:
    SmallBrickCollision(Level& level, double x, double y, TileValue cell = TileValue::Solid,
                        BrickStuff stuff = BrickStuff::Clay);

    void checkEntitiesCollision() override;

    void explode(bool isBigCat = false);
    /// With `dead`, takes the brick away unnoticed.
    void clearTileValue() { fillCells(TileValue::Empty); }

    const BrickStuff stuff;
};
