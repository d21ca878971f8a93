#pragma once

#include "game_utils/state_machine.hpp"
#include "interfaces/items_row.hpp"

/// The collectibles on a level's cards, centred on the origin.
class ItemsPanel : public Container {
public:
    explicit ItemsPanel(int width);

    /// Shows those of this run as collected too, and gives the player a moment to see them.
    void levelComplete();
    void update();
    bool isAnimationOver() const;

private:
    ItemsRow row;
    StateMachine stateMachine;
    int shownFrames = 0;
};
