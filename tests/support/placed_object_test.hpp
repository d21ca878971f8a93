#pragma once

#include "levels/collisions/collisions_manager.hpp"
#include "levels/level_data.hpp"
#include "support/level_test.hpp"

/// Plays a level that is one long room with some placed objects in it. The cat starts on the floor at x 48.
class PlacedObjectTest : public LevelTest {
protected:
    static constexpr double FloorY = 208;
    /// The top of a cat, or of a small block, on the floor.
    static constexpr double OnFloor = FloorY - 16;

    void startWith(std::initializer_list<LayoutSymbol> symbols, Cat cat = Cat::Grey) {
        TestLayout layout = TestLayout::flat(80, 14);
        for (const LayoutSymbol& symbol : symbols) layout.add(symbol);
        start(layout, cat);
    }

    template <class Kind>
    std::vector<Kind*> all() const {
        return level->collisionsManager->collisions.all<Kind>();
    }
    template <class Kind>
    Kind& the(std::size_t index = 0) const {
        return *all<Kind>().at(index);
    }

    TileValue cellAt(double x, double y) const { return level->levelData->getTileValueAt(Point{x, y}); }
    bool isHurt() const { return hero().stunHandler.isStunned(); }
    int stepUntilHurt() {
        return stepUntil([this] { return isHurt(); });
    }

    /// Walks until the cat's middle is past `x`, and lets go.
    void walkPast(double x) {
        const Direction side = hero().centre().x < x ? RIGHT : LEFT;
        hold(side);
        stepUntil([&] { return (hero().centre().x - x) * sign(side) > 0; });
        release(side);
    }
};
