/*
 * Checks two tools for debugging: the sliders of the input panel, dragged by touch, and the list
 * of texts, scrolled by key.
 */
#include "game.hpp"
#include "interfaces/panels/debug_input_panel.hpp"
#include "states/strings_debug_state.hpp"
#include "support/game_test.hpp"

namespace {

using DebugAids = GameTest;

TEST_F(DebugAids, ASliderRunsBetweenMinusAndPlusItsMultiplier) {
    DebugInputPanel overlay;
    stage.addChild(overlay);
    overlay.s1.multiplier.enter("2.5");
    EXPECT_EQ(overlay.s1.value(), 0);
    platform.touchDown(overlay.s1.localToGlobal({112, 4}));
    // The finger goes far past the slider's end, and the value stops at the multiplier. The
    // release counts as a last move, so letting go at the far left gives -2.5.
    platform.touchMove({900, 0});
    EXPECT_EQ(overlay.s1.value(), 2.5);
    platform.touchUp({0, 0});
    EXPECT_EQ(overlay.s1.value(), -2.5);
    EXPECT_EQ(overlay.s2.value(), 0);
}

TEST_F(DebugAids, TheArrowsScrollTheListOfTexts) {
    Game game(newScreen<StringsDebugState>());
    const double top = Utils.rootMovie->bounds().y;
    platform.press(Key::Up);
    EXPECT_EQ(Utils.rootMovie->bounds().y, top - 30);
}

}  // namespace
