#pragma once

#include <string>

#include "game_utils/level_items.hpp"
#include "interfaces/texts/game_text.hpp"

/// How many of an item the player owns, in two digits or more: "07".
std::string ownedDigits(LevelItems::ItemId item);

/// The same as a small label: "x07".
class AmountText : public GameText {
public:
    explicit AmountText(LevelItems::ItemId item);

    void updateAmountText();

private:
    LevelItems::ItemId item;
};
