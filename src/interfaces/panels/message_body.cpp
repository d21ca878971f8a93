/*
 * Fills a panel's body with a translated message, broken into lines and centred across the width.
 */
#include "interfaces/panels/message_body.hpp"

#include "base/numbers.hpp"
#include "interfaces/texts/game_text_area.hpp"
#include "strings_manager.hpp"

namespace {

constexpr double TextY = 0.1;

}  // namespace

MessageBody::MessageBody(int width, int height, std::string_view textKey, int spare) : BluePanel(width, height) {
    auto& text =
        emplace<GameTextArea>(StringsManager::GetString(textKey), TextType::TYPE_SMALL_WHITE, width - spare, true);
    // Half of the width that the text leaves free goes on either side.
    text.setPosition((width - text.WIDTH) / 2, truncToInt(height * TextY));
}
