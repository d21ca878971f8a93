/*
 * Builds the notice, puts it on the root stage and counts its frames. Taking it down is left to
 * the owner, who learns from update() when the time is up.
 */
#include "interfaces/save_notice.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "display/stage.hpp"
#include "interfaces/texts/game_text.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr int ShownFrames = 6 * 60;
constexpr int Gap = 3;
constexpr int Margin = BluePanel::Margin;
/// Beside the text, where the frame's edge would crowd it.
constexpr int Side = Margin + 4;

}  // namespace

SaveNotice::SaveNotice(std::string_view file) : framesLeft(ShownFrames) {
    touchable = false;
    setScale(Utils.GFX_SCALE);

    auto& message = emplace<GameText>(StringsManager::GetString("save_failed"), TextType::TYPE_SMALL_WHITE);
    auto& name = emplace<GameText>(file, TextType::TYPE_SMALL_WHITE);
    // The whole notice is scaled by GFX_SCALE, so the screen's width is first brought back to
    // unscaled units.
    const int screenWidth = truncToInt(Utils.SCREEN_WIDTH * Utils.GFX_INV_SCALE);
    const int room = screenWidth - 2 * (Gap + Side);
    for (GameText* line : {&message, &name}) {
        // Has to happen before the frame is measured, since its width follows the wider line.
        if (line->WIDTH > room) line->squeezeTo(room);
    }

    const int width = std::max(message.WIDTH, name.WIDTH) + 2 * Side;
    const int height = message.HEIGHT + Gap + name.HEIGHT + 2 * Margin;
    const int left = (screenWidth - width) / 2;
    auto& panel = emplace<BluePanel>(width, height);
    panel.setPosition(left, Gap);
    // The frame needs the size of the texts and so is made after them; at the back it does not
    // cover them.
    addChildAtBack(panel);
    message.setPosition(left + (width - message.WIDTH) / 2, Gap + Margin);
    name.setPosition(left + (width - name.WIDTH) / 2, Gap + Margin + message.HEIGHT + Gap);

    Utils.rootStage->addChild(*this);
}

bool SaveNotice::update() {
    // Counting down from 360, the 359th call still returns true and the 360th returns false.
    return --framesLeft > 0;
}
