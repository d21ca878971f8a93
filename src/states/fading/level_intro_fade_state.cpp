/*
 * Puts the level's number and name on the shared card, as two lines that slide in shortly after
 * each other. The covering needs nothing beyond the base class's hasArrived, and updateHold sends
 * the lines off after a fixed wait.
 */
#include "states/fading/level_intro_fade_state.hpp"

#include "display/image.hpp"
#include "levels/level_numbers.hpp"
#include "picture.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr int LineGap = 4;
constexpr int HouseRise = 4;
constexpr double NumberDelay = 0.1;
constexpr double NameDelay = 0.2;
constexpr int HoldFrames = 60;

std::string numberOf(int level) {
    if (isSecretLevel(level)) return "?";
    // The big font draws a star as a house. The system font has none, and is given the picture instead.
    if (isTownLevel(level)) return Utils.EnableFontStrings ? "" : "*";
    return std::to_string(numberInWorld(level));
}

}  // namespace

std::string LevelIntroFadeState::getLevelString(int level) {
    return StringsManager::GetString("level_world") + " " + std::to_string(worldOf(level)) + "-" + numberOf(level);
}

// The class must declare levelText before levelTitleText, because the top of the second line is
// measured from the height of the first.
LevelIntroFadeState::LevelIntroFadeState()
    : LevelCard(RedPanel::LEFT_RIGHT, "best_time", bestLevelTime()),
      levelText(addLine(getLevelString(Utils.CurrentLevel), Utils.HEIGHT / 4)),
      levelTitleText(addLine(StringsManager::GetString("level_name_" + std::to_string(Utils.CurrentLevel)),
                             Utils.HEIGHT / 4 + levelText.HEIGHT + LineGap, TextType::TYPE_SMALL_WHITE)) {
    const int rise = (levelText.HEIGHT + LineGap + levelTitleText.HEIGHT + 2) / 2;
    levelText.y -= rise;
    levelTitleText.y -= rise;
    if (isTownLevel(Utils.CurrentLevel) && Utils.EnableFontStrings) {
        // A child of levelText, so it slides along with it, right behind the text that numberOf
        // left without a number.
        levelText.emplace<Image>("titleFont_42"_hud, Point(levelText.WIDTH, -HouseRise));
    }
}

void LevelIntroFadeState::tweensIn() {
    slideIn(levelText, NumberDelay);
    slideIn(levelTitleText, NameDelay);
}

void LevelIntroFadeState::updateHold(int frame) {
    if (frame > HoldFrames) leave({&levelText, &levelTitleText, &itemsPanel, &timeLine});
}
