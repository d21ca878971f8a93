#pragma once

#include "game_utils/state_machine.hpp"
#include "interfaces/items_row.hpp"
#include "interfaces/slide.hpp"

/// Slides the level's collectibles down from the top edge to celebrate a new one, and away again.
class ItemsStrip : public Container {
public:
    ItemsStrip();

    void update();

private:
    void watchForPickUps();
    void startSlide(int from, int to);
    void stepSlide();
    void updateShowing();

    ItemsRow row;
    /// The y while it is shown. It hides as far above the edge.
    const int shownY;
    StateMachine stateMachine;
    Slide slide;
    int seenItems;
    int item_index = 0;
    int framesInState = 0;
};
