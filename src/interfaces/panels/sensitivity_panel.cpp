/*
 * Turns a drag of the knob into one of three stops, and keeps the knob, the preview's timing and
 * the slot's saved value in step with it. The constructor takes its stop from the slot, and after
 * that dragTo() is where a touch changes it. Both end in showPosition(), which draws whatever
 * POSITION holds.
 */
#include "interfaces/panels/sensitivity_panel.hpp"

#include <utility>

#include "display/pivot.hpp"
#include "sound_system.hpp"
#include "sprites/hud/tutorial_sprites.hpp"
#include "utils.hpp"

namespace {

enum Position { Low, Normal, High };

constexpr int StopDistance = 28;
constexpr int PreviewGap = 24;

/// The seconds of the preview's first six pictures, by position.
constexpr double PreviewDurations[][6] = {
    {1, 0.2, 0.2, 0.1, 0.2, 0.2},
    {1, 0.1, 0.1, 0.05, 0.1, 0.1},
    {0.5, 0.05, 0.05, 0.025, 0.05, 0.05},
};

int& savedPosition() {
    return Utils.Slot.gameVariables[GameSlot::VARIABLE_DOUBLE_TAP];
}

}  // namespace

// A saved value other than 0 or 1 counts as High, so POSITION is always a row of PreviewDurations.
SensitivityPanel::SensitivityPanel()
    : POSITION(savedPosition() == Low || savedPosition() == Normal ? savedPosition() : High),
      tSprite(Tutorial5Sprite),
      barButton("sensitivityButton1"_hud, "sensitivityButton2"_hud) {
    auto& barImage = emplace<Image>("sensitivityBar"_hud);
    centrePivot(barImage);
    barImage.touchable = false;

    centrePivot(tSprite);
    tSprite.x = barImage.width() + PreviewGap;
    addChild(tSprite);

    centrePivot(barButton);
    barButton.name = "sensitivity";
    barButton.staysDownOutside = true;
    addChild(barButton);
    knobListener.connect(barButton.touched, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Moved) dragTo(globalToLocal(touch.position).x);
    });
    showPosition();
}

void SensitivityPanel::dragTo(double fingerX) {
    constexpr int Halfway = StopDistance / 2;
    // Halfway is 14, so a finger at -15 gives Low, one at 14 is still Normal, and one at 15 gives
    // High.
    const int position = fingerX < -Halfway ? Low : fingerX > Halfway ? High : Normal;
    // Moves within the same stop end here, so the sound and the writes come once for each change
    // of stop.
    if (std::exchange(POSITION, position) == position) return;

    SoundSystem::PlaySound("select");
    Utils.setDoubleTapSensitivity(position);
    savedPosition() = position;
    showPosition();
}

void SensitivityPanel::showPosition() {
    barButton.x = (POSITION - Normal) * StopDistance;
    int picture = 0;
    for (const double seconds : PreviewDurations[POSITION])
        tSprite.gfxHandleClip().setFrameDuration(picture++, seconds);
}
