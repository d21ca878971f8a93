/*
 * Places the cat near tutorial signs and a cat change spot, and checks what the HUD shows as it
 * comes and goes. Balloons are read from the dialogs manager's live list, and a handle tells when
 * a given one has gone.
 */
#include "game_utils/level_items.hpp"
#include "interfaces/hud.hpp"
#include "interfaces/sound_hud.hpp"
#include "support/level_test.hpp"

namespace {

class SignsTest : public LevelTest {
protected:
    static constexpr double Floor = 160;

    void startAtSign(int lesson) {
        start(TestLayout::flat(24, 12).add({"TutorialScript", "sign_" + std::to_string(lesson), 176, Floor}));
        placeHero(160, Floor);
        // A sign reacts to the cat during a step, so one is needed before a balloon can be
        // expected.
        step();
    }
    const SlotList<Dialog>& balloons() const { return level->hud->dialogsManager.balloons(); }
    int balloonCount() const { return static_cast<int>(std::ranges::distance(balloons().begin(), balloons().end())); }
};

TEST_F(SignsTest, EveryLessonFitsOnePageThatIsWiderThanItsScene) {
    for (const int lesson : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) {
        SCOPED_TRACE(lesson);
        startAtSign(lesson);
        step(120);
        screenshot("lesson_" + std::to_string(lesson));
        Dialog& balloon = *balloons().last<Dialog>();
        EXPECT_GT(balloon.WIDTH, 100);
        // A second page would be turned to, where the last one closes.
        ASSERT_TRUE(balloon.isWaitingForInput());
        // The handle turns false once the balloon is gone, where the plain reference would be left
        // dangling.
        const Handle<Dialog> shown(&balloon);
        balloon.processInput();
        stepUntil([&] { return !shown; }, 60);
    }
}

TEST_F(SignsTest, ASignShowsOneBalloonAtATimeWhileTheCatIsNear) {
    startAtSign(0);
    step(60);
    const Handle<Dialog> first(balloons().last<Dialog>());

    placeHero(48, Floor);
    step();
    placeHero(160, Floor);
    // Stops at whichever comes first: the old balloon is gone, or two exist together. The first
    // must be the cause, so the new balloon has to wait for the old one to close.
    stepUntil([&] { return !first || balloonCount() > 1; });
    EXPECT_FALSE(first);
    step(60);
    EXPECT_EQ(balloonCount(), 1);

    placeHero(48, Floor);
    stepUntil([&] { return balloonCount() == 0; }, 60);
}

TEST_F(SignsTest, TheCatButtonStaysUntilTheCatIsWellOffItsSpot) {
    Utils.Slot.playerInventory[LevelItems::ITEM_BIG_CAT] = 1;
    start(TestLayout::flat(24, 12).add({"CatSpotScript", "", 161, Floor + 16}));
    // The order matters, because x 150 is tried twice: the button is hidden there before the cat
    // has touched the spot and stays there afterwards. It goes only between 204 and 208.
    const std::pair<double, bool> walk[] = {{150, false}, {160, true}, {150, true}, {204, true}, {208, false}};
    for (const auto& [x, isShown] : walk) {
        placeHero(x, Floor);
        step(30);
        // A button with a negative y is above the screen, which is how it is hidden.
        EXPECT_EQ(level->soundHud->catButton.y >= 0, isShown) << x;
        if (isShown) screenshot("cat_spot");
    }
}

}  // namespace
