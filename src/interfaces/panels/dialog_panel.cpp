/*
 * Centres a blue box on the screen over a veil and waits for a tap. Each call of setText puts in a
 * new message and lowers DONE again, so one dialog can serve several messages in turn.
 */
#include "interfaces/panels/dialog_panel.hpp"

#include "interfaces/panels/veil.hpp"
#include "utils.hpp"

namespace {

constexpr double ShareOfWidth = 0.55;
constexpr double ShareOfHeight = 0.35;
constexpr int TextMargin = 16;

}  // namespace

DialogPanel::DialogPanel()
    : bluePanel(truncToInt(Utils.WIDTH * ShareOfWidth), truncToInt(Utils.HEIGHT * ShareOfHeight)) {
    emplace<Veil>();
    bluePanel.setPosition((Utils.WIDTH - bluePanel.WIDTH) / 2, (Utils.HEIGHT - bluePanel.HEIGHT) / 2);
    addChild(bluePanel);
    touchListener.connect(touched, [this](const Touch& touch) {
        // Only the lifting of the finger counts, so DONE is not raised by a press that is still
        // held.
        if (touch.phase == TouchPhase::Ended) DONE = true;
    });
}

void DialogPanel::setText(std::string_view text) {
    dialogText.emplace(text, GameTextArea::TYPE_SMALL_WHITE, bluePanel.WIDTH - 2 * TextMargin);
    dialogText->x = truncToInt(bluePanel.x + (bluePanel.WIDTH - dialogText->WIDTH) * 0.5);
    dialogText->y = truncToInt(bluePanel.y + (bluePanel.HEIGHT - dialogText->HEIGHT) * 0.5) - 1;
    addChild(*dialogText);
    DONE = false;
}
