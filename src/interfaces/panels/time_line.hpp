#pragma once

#include <string_view>

#include "interfaces/texts/game_text.hpp"

/// A label and a time in seconds, centred together on the origin.
class TimeLine : public Container {
public:
    TimeLine(std::string_view labelKey, int seconds);

    GameText label;
    GameText value;
};

/// The current level's, or `GameSlot::NoTime`.
int bestLevelTime();
