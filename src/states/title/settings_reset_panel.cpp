/*
 * Lays out an explanation, a warning and two buttons, and erases the saved progress as soon as
 * "yes" is tapped. It doesn't hide itself: it raises IS_DONE, and the settings panel sees that on
 * its next update and brings the credits back.
 */
#include "states/title/settings_reset_panel.hpp"

#include "base/numbers.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/buttons/text_button.hpp"
#include "interfaces/texts/game_text_area.hpp"
#include "sound_system.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

using StringsManager::GetString;

SettingsResetPanel::SettingsResetPanel(int width, int height) : BluePanel(width, height) {
    const bool isSystemFont = Utils.EnableFontStrings;
    auto& explanation = emplace<GameTextArea>(GetString("reset_line_1"), TextType::TYPE_SMALL_WHITE, width - 32, true);
    // The pixel font's line sits a little right of the middle, where it leaves more than the body's margin beside it;
    // a line as wide as the body stays in the middle.
    const int centred = (width - explanation.WIDTH) / 2;
    const int shifted = centred + 10;
    const bool hasRoom = shifted + explanation.WIDTH < width - Margin;
    // The height names the middle of the text, so half its own height is taken off. In a panel 200
    // high the middle lies at 30 with the system font and at 20 with the pixel font, however many
    // lines the text wraps to.
    explanation.setPosition(!isSystemFont && hasRoom ? shifted : centred,
                            truncToInt(height * (isSystemFont ? 0.15 : 0.1)) - explanation.HEIGHT / 2);

    auto& warning = emplace<GameText>(GetString("reset_line_0"));
    warning.setPosition(width / 2 - warning.WIDTH / 2, truncToInt(height * 0.4) - warning.HEIGHT / 2);

    for (const bool isYes : {true, false}) {
        const char* key = isYes ? "yes" : "no";
        auto& button = emplace<TextButton>(GetString(key), (width - 22) / 2, truncToInt(height * 0.35));
        button.name = key;
        // "No" is placed by the button's resulting width, which keeps its right margin equal to
        // the left margin of "yes".
        button.setPosition(isYes ? Margin : width - (button.WIDTH + Margin), height - (button.HEIGHT + Margin));
        button.onTriggered = [this, isYes] { answer(isYes); };
    }
}

void SettingsResetPanel::answer(bool erase) {
    if (erase) {
        SaveManager::Reset();
        SoundSystem::PlaySound("confirmShort");
    } else {
        SoundSystem::PlaySound("select");
    }
    // Raised for "no" as well, since either answer ends the question. The owner lowers it before
    // asking again.
    IS_DONE = true;
}
