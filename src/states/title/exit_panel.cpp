/*
 * Builds a question with a "yes" and a "no" button, and turns the first answer into a result for
 * whoever opened the panel. Both buttons and the back key end in the same method, which records
 * the answer before the panel starts to pop out.
 */
#include "states/title/exit_panel.hpp"

#include <utility>

#include "base/numbers.hpp"
#include "interfaces/buttons/text_button.hpp"
#include "interfaces/panels/blue_panel.hpp"
#include "interfaces/texts/game_text_area.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

using StringsManager::GetString;

ExitPanel::ExitPanel() : ColumnPanel("exit", Columns::None) {
    body.emplace<BluePanel>(bodyWidth(), bodyHeight());
    addQuestion();
    addAnswers();
    addBody(body, BodyEntrance::FadeIn);
}

void ExitPanel::addQuestion() {
    auto& question = body.emplace<GameTextArea>(GetString("reset_line_0"), TextType::TYPE_BIG, bodyWidth() - 48, true);
    question.setPosition((bodyWidth() - question.WIDTH) / 2 + (Utils.EnableFontStrings ? 0 : 10),
                         truncToInt(bodyHeight() * 0.225));
}

void ExitPanel::addAnswers() {
    constexpr int Gap = 12;
    // The three gaps are left, between and right. In a body 300 wide each button gets 132: "yes"
    // starts at 12, and "no" starts at 156 and ends at 288.
    const int buttonWidth = (bodyWidth() - 3 * Gap) / 2;
    const int buttonHeight = truncToInt(bodyHeight() * 0.4);
    for (const bool isYes : {true, false}) {
        const char* key = isYes ? "yes" : "no";
        auto& button = body.emplace<BigTextButton>(buttonWidth, buttonHeight, GetString(key));
        button.name = key;
        button.setPosition(isYes ? Gap : 2 * Gap + buttonWidth, bodyHeight() - (buttonHeight + 10));
        button.onTriggered = [this, isYes] { answer(isYes); };
    }
}

void ExitPanel::answer(bool exitGame) {
    // The exchange lets only the first call through, so a second tap or the back key during the
    // pop-out can't change the result or start it again.
    if (std::exchange(isAnswered, true)) return;
    result.QUIT_FLAG = exitGame;
    popOut();
}
