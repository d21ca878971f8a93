#pragma once

#include "interfaces/texts/game_text.hpp"

/// A coin, and the number of coins that the player owns.
class CoinsPanel : public Container {
public:
    CoinsPanel();

    void updateAmount();

    int WIDTH = 0;
    static constexpr int HEIGHT = 16;

private:
    GameText coinText;
};
