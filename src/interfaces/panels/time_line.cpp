/*
 * Sets a label and a formatted time side by side around the origin, and looks up the current
 * level's best time.
 */
#include "interfaces/panels/time_line.hpp"

#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr int Gap = 16;

}  // namespace

TimeLine::TimeLine(std::string_view labelKey, int seconds)
    : label(StringsManager::GetString(labelKey), GameText::TYPE_SMALL_WHITE),
      value(Utils.GetFormattedTimeString(seconds), GameText::TYPE_SMALL_WHITE) {
    // Widths of 40 and 24 make a block of 80, so the label starts at -40 and the time at 16.
    label.setPosition(-(label.WIDTH + Gap + value.WIDTH) / 2, -label.HEIGHT / 2);
    value.setPosition(label.x + label.WIDTH + Gap, -value.HEIGHT / 2);
    addChild(label);
    addChild(value);
}

int bestLevelTime() {
    // Levels count from 1 and the array from 0. The check comes first, so that other numbers never
    // reach the array.
    return isRealLevel(Utils.CurrentLevel) ? Utils.Slot.levelTime[Utils.CurrentLevel - 1] : GameSlot::NoTime;
}
