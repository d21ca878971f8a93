#pragma once

#include <optional>

#include "display/button.hpp"

class GameText;

/// The box that shows the bells, keys and coins that the player owns.
class MapItemsPanel : public Container {
public:
    MapItemsPanel();

    /// Only the coins can change on the map.
    void update();

private:
    void showCoins();

    GameText* coinText = nullptr;
    int coinsShown = 0;
};

/// The world map's pause and shop buttons, and its counter box, which makes way for a reveal.
class MapHud {
public:
    MapHud();

    void update(bool isInCutscene);
    void setInputEnabled(bool enabled);
    /// Sets the numbers anew, after the graphics context was lost.
    void restoreTextLabels();

private:
    void addButton(Button& button, const char* name, double right, bool& request);

    Button pauseButton;
    Button shopButton;
    std::optional<MapItemsPanel> mapItemsPanel;
    /// The frames until the box next moves down.
    int coolDown = 0;
};
