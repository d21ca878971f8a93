/*
 * Lays out a paused level's body from top to bottom: the collectibles in one hollow, the two times
 * in another, and the sensitivity control below a divider. The positions are shares of the panel's
 * size, so the hollows and their contents must be adjusted together.
 */
#include "interfaces/panels/items_and_timer_panel.hpp"

#include "base/numbers.hpp"
#include "interfaces/items_row.hpp"
#include "interfaces/panels/sensitivity_panel.hpp"
#include "interfaces/panels/time_line.hpp"
#include "levels/level_numbers.hpp"
#include "utils.hpp"

namespace {

// Shares of the body's width or height.
constexpr double ItemStep = 0.28;
constexpr double ItemsY = 0.167;
constexpr double DividerY = 0.666;
constexpr double SliderY = 0.833;

constexpr int HalfLineGap = 8;
/// Between the hollow of the items and that of the times.
constexpr int WellGap = 6;
constexpr int SliderLeftOfMiddle = 40;

}  // namespace

ItemsAndTimerPanel::ItemsAndTimerPanel(int width, int height) : BluePanel(width, height) {
    addWells();
    addItems();
    addTimes();
    addSensitivity();
}

void ItemsAndTimerPanel::addWells() {
    const double inner = WIDTH - 2 * Margin;
    const double split = HEIGHT / 3.0;
    const double bottom = HEIGHT * DividerY - Margin;
    // The two hollows meet around a third of the height, each giving up half of WellGap: at a
    // height of 120 the first ends at 37 and the second starts at 43.
    drawWell({Margin, Margin, inner, split - Margin - WellGap / 2.0});
    drawWell({Margin, split + WellGap / 2.0, inner, bottom - split - WellGap / 2.0});
}

void ItemsAndTimerPanel::addItems() {
    auto& row = emplace<ItemsRow>(ItemsRow::Step{truncToInt(WIDTH * ItemStep)});
    row.setPosition(WIDTH / 2, truncToInt(HEIGHT * ItemsY) + 2);
    row.showThisRun();
    // This panel has no update of its own, so the row is brought up to date once, here.
    row.update();
}

void ItemsAndTimerPanel::addTimes() {
    // A secret level passes NoTime in place of the run's clock.
    const int seconds = isSecretLevel(Utils.CurrentLevel) ? GameSlot::NoTime : Utils.GetLevelTimeSeconds();
    // The lines lie HalfLineGap above and below this: at a height of 120 it is 58, and they stand
    // at 50 and 66.
    const int middle = HEIGHT / 2 - 2;
    emplace<TimeLine>("time", seconds).setPosition(WIDTH / 2, middle - HalfLineGap);
    emplace<TimeLine>("best", bestLevelTime()).setPosition(WIDTH / 2, middle + HalfLineGap);
}

void ItemsAndTimerPanel::addSensitivity() {
    drawDivider(truncToInt(HEIGHT * DividerY));
    emplace<SensitivityPanel>().setPosition(WIDTH / 2 - SliderLeftOfMiddle, truncToInt(HEIGHT * SliderY));
}
