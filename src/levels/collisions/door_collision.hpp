#pragma once

#include <optional>

#include "entities/blink.hpp"
#include "game_utils/state_machine.hpp"
#include "levels/collisions/collision.hpp"
#include "levels/tile_value.hpp"
#include "sprites/game_sprite.hpp"

/// A locked door, two tiles high. It takes a key from the inventory, and then stays open for good.
class DoorCollision : public Collision {
public:
    DoorCollision(Level& level, double x, double y);

    void update() override;
    void checkEntitiesCollision() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

    bool isOpen() const;

    /// Its entry in `GameSlot::doorUnlocked`. A door that the save has no place for is shut again on the next visit.
    const std::optional<int> ID;

private:
    /// The upper or the lower half: a leaf, and the frame's corners behind and in front of the cat.
    struct Half {
        explicit Half(bool isUpper);
        void place(Point doorOnScreen);

        const bool isUpper;
        GameSprite leaf;
        GameSprite leftCorner;
        GameSprite rightCorner;
    };

    void openingAnimation();
    void openAnimation();
    void spendKey();
    bool hasSpareKey() const;
    void setCells(TileValue value) const;

    StateMachine stateMachine;
    Half upper{true};
    Half lower{false};
    Blink lockBlink{5, 3};
};
