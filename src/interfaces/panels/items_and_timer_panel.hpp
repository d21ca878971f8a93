#pragma once

#include "interfaces/panels/blue_panel.hpp"

/// The body of a level's pause: its collectibles, the time so far and the best, and the sensitivity control.
class ItemsAndTimerPanel : public BluePanel {
public:
    ItemsAndTimerPanel(int width, int height);

private:
    void addWells();
    void addItems();
    void addTimes();
    void addSensitivity();
};
