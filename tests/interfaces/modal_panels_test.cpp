/*
 * Opens the game's modal panels over a running level and checks their layout, their timing and
 * what they leave behind. A test raises a request flag in Utils through open() or request(), finds
 * buttons by name, sends touches or the back key and then expects the panel to close. What a
 * choice stores is read back after reboot(). The table of panels serves both the layout test, run
 * on three screens, and the one that interrupts each panel at several moments. The offer tests add
 * a recorded video whose signals they emit by hand.
 */
#include <gmock/gmock.h>

#include "entities/hero.hpp"
#include "game_utils/level_items.hpp"
#include "interfaces/panels/column_layout.hpp"
#include "interfaces/panels/pause_panel.hpp"
#include "interfaces/panels/rate_panel.hpp"
#include "platform/deployment.hpp"
#include "support/panel_test.hpp"

namespace {

using namespace LevelItems;
using testing::Contains;
using Event = RecordingAnalytics::Event;

struct PanelCase {
    std::string name;
    // A pointer to the flag's member, so that Utils.*kind.request names the very flag in Utils
    // that opens this panel.
    bool PanelRequests::*request;
    // Names that find() looks up. The first one also serves as the button held down in the
    // interruption test.
    std::vector<std::string> buttons;
};

const PanelCase Panels[] = {
    {"pause",
     &PanelRequests::PauseOn,
     {"musicOnButton", "soundOnButton", "quitButton", "continueButton", "sensitivity"}},
    {"cats", &PanelRequests::CatOn, {"0", "3", "4", "7"}},
    {"helpers", &PanelRequests::HelperOn, {"0", "3", "8", "11"}},
    {"shop", &PanelRequests::ShopOn, {"helperButton", "continueButton", "0", "2"}},
    {"rate", &PanelRequests::RateOn, {"no", "yes"}},
    {"offer", &PanelRequests::RandomHelperOn, {"backButton", "continueButton"}},
};

class PanelScreenTest : public PanelTest, public testing::WithParamInterface<ScreenSize> {
protected:
    PanelScreenTest()
        : PanelTest({.edition = GetParam() == DesktopScreen ? Edition::Desktop : Edition::Touch}, GetParam()) {}

    // The width in the name keeps the pictures of the different screens apart.
    void look(const std::string& name) { screenshot(name + "-" + std::to_string(GetParam().width), 2); }
};

TEST_P(PanelScreenTest, EveryButtonComesToRestOnTheScreen) {
    for (const ItemId item : {ITEM_BIG_CAT, ITEM_DARK_CAT, ITEM_GLIDE_CAT, ITEM_CLOUD_HELPER, ITEM_GHOST_HELPER}) {
        owned(item) = 3;
    }
    // Four digits make the coin counter wide.
    owned(ITEM_COIN) = 1234;
    const Rect screen(0, 0, stage.stageWidth, stage.stageHeight);
    for (const PanelCase& kind : Panels) {
        open(Utils.*kind.request);
        look(kind.name);
        for (const std::string& name : kind.buttons) {
            const Node& face = find(name)->upFace;
            const Rect box = face.localBounds();
            EXPECT_TRUE(screen.contains(face.localToGlobal({box.x, box.y}))) << kind.name << ' ' << name;
            // right() and bottom() lie one past the box, so the last pixel is one less: a box from
            // 0 to 10 ends at pixel 9. A face flush with the edge of the screen thus still passes.
            EXPECT_TRUE(screen.contains(face.localToGlobal({box.right() - 1, box.bottom() - 1})))
                << kind.name << ' ' << name;
        }
        platform.pressBack();
        expectCloses();
    }

    open(Utils.ShopOn);
    click("2");
    look("shop-item");
    click("buyButton");
    look("shop-message");

    // Built and popped up directly instead of through a request flag.
    PausePanel mapPause(PausePanel::Type::Map);
    mapPause.popUp();
    play(PopUpFrames);
    look("map-pause");
}

// The desktop screen brings the Desktop edition; the other two, of 16:9 and 20:9, bring the Touch
// one.
INSTANTIATE_TEST_SUITE_P(, PanelScreenTest,
                         testing::Values(DesktopScreen, ScreenSize{1280, 720}, ScreenSize{2400, 1080}));

TEST_F(PanelTest, TheColumnsShareOutTheDesktopScreen) {
    // Top and height stay the same in all three. Giving up the right column moves the right edge
    // from 81 + 222 = 303 to 86 + 280 = 366.
    EXPECT_EQ(ColumnLayout(Columns::Both).body, Rect(81, 48, 222, 156));
    EXPECT_EQ(ColumnLayout(Columns::Left).body, Rect(86, 48, 280, 156));
    EXPECT_EQ(ColumnLayout(Columns::None).body, Rect(19, 48, 345, 156));
}

TEST_F(PanelTest, NoInterruptionAtAnyMomentLeavesTheGameStuck) {
    const std::function<void()> interruptions[] = {
        [&] { platform.pressBack(); },
        [&] { stage.contextRestored.emit(); },
        [&] {
            game->deactivate();
            game->activate();
        },
    };
    for (const PanelCase& kind : Panels) {
        for (const auto& interrupt : interruptions) {
            // Asks for the panel without waiting for its pop-up, so the interruption comes at its
            // start, 10 frames in or 20 frames in.
            for (const int frames : {0, 10, 20}) {
                request(Utils.*kind.request);
                play(frames);
                // The finger is still down when the interruption comes and is lifted 30 frames
                // later, away from the button. A press left hanging would show up as a blocked
                // level.
                platform.touchDown(middleOf(kind.buttons.front()));
                interrupt();
                play(30);
                platform.touchUp({});
                // An interruption may leave the panel open or bring another, so the back key gets
                // three tries to clear the screen.
                for (int tries = 0; tries < 3 && panel(); ++tries) {
                    platform.pressBack();
                    play(30);
                }
                ASSERT_FALSE(Utils.isPanelOn()) << kind.name << " after " << frames;
                ASSERT_FALSE(level().isInputBlocked());
            }
        }
    }
}

TEST_F(PanelTest, ButtonsAnswerOnlyWhileThePanelStandsStill) {
    request(Utils.PauseOn);
    play(PopUpFrames - 2);
    platform.tap(middleOf("quitButton"));
    platform.pressBack();
    // By now the pop-up would have been complete.
    play(4);
    platform.tap(middleOf("soundOnButton"));
    platform.pressBack();
    expectCloses();
    // No fade means that the early tap on quitButton did nothing, and SoundOn staying true says
    // the same of soundOnButton. The single select sound leaves room for one answered input.
    EXPECT_EQ(game->fade(), nullptr);
    EXPECT_TRUE(Utils.SoundOn);
    EXPECT_EQ(platform.audio.timesPlayed("select"), 1);
}

TEST_F(PanelTest, ThePauseSwitchesActAtOnceAndAreStored) {
    open(Utils.PauseOn);
    const std::string track = platform.audio.music;
    click("musicOnButton");
    EXPECT_EQ(platform.audio.music, "");
    click("musicOffButton");
    EXPECT_EQ(platform.audio.music, track);
    click("soundOnButton");
    // Three switches were clicked but two sounds were heard: the click that turns the sound off is
    // silent itself.
    EXPECT_EQ(platform.audio.timesPlayed("select"), 2);
    click("quitButton");
    EXPECT_NE(game->fade(), nullptr);
    // The panel was left by quitting, so the switches must have been stored without
    // continueButton.
    reboot();
    EXPECT_TRUE(Utils.MusicOn);
    EXPECT_FALSE(Utils.SoundOn);
}

TEST_F(PanelTest, TheSensitivityAppliesAtOnceAndIsStoredOnlyByContinuing) {
    // Quitting comes first, because it expects the ratio 1 after the reboot, while continuing
    // stores 0.67. The type is std::string so that the comparison below looks at the text and not
    // at pointers.
    for (const std::string way : {"quitButton", "continueButton"}) {
        open(Utils.PauseOn);
        const Point knob = middleOf("sensitivity");
        platform.touchDown(knob);
        // One drag passes through all the positions. The middle setting holds up to 14 pixels
        // either way and the next begins at 15; the 200 pixels of height make no difference.
        for (const auto& [pixels, ratio] : {std::pair{-15, 1.33}, {-14, 1.0}, {14, 1.0}, {90, 0.67}}) {
            platform.touchMove(knob + Point(pixels * Utils.GFX_SCALE, -200));
            EXPECT_EQ(Utils.DOUBLE_TAP_RATIO, ratio);
        }
        platform.touchUp(knob);
        // Pulled 90 pixels, the knob still comes to rest at 28.
        EXPECT_EQ(find("sensitivity")->x, 28);
        click(way);
        reboot();
        EXPECT_EQ(Utils.DOUBLE_TAP_RATIO, way == "quitButton" ? 1 : 0.67);
    }
}

TEST_F(PanelTest, OnlyACatThatHasJoinedCanBeChosenAndTheBackKeyKeepsIt) {
    owned(ITEM_WATER_CAT) = 1;
    open(Utils.CatOn);
    // Had either of these been chosen, the panel would be closing and "2" could not be picked any
    // more.
    for (const char* locked : {"1", "6"}) click(locked);
    click("2");
    expectCloses();
    EXPECT_EQ(level().hero().cat(), Cat::Water);

    request(Utils.CatOn);
    platform.pressBack();
    play(PopUpFrames);
    ASSERT_NE(panel(), nullptr) << "the back key waits for the pop-up";
    platform.pressBack();
    expectCloses();
    EXPECT_EQ(level().hero().cat(), Cat::Water);
}

TEST_F(PanelTest, ACatsSkillAndNameTakeTurns) {
    request(Utils.CatOn);
    // A point of the first slot that the name's plate covers and the skill's badge does not.
    const auto besideBadge = [&] { return colorAt(18 + 36 - 22, 9 + 66); };
    // Counted from the request, the plate is absent at frame 123, there at 124 and still at 271,
    // and gone again at 272.
    play(123);
    const Color bare = besideBadge();
    play();
    EXPECT_NE(besideBadge(), bare);
    play(147);
    EXPECT_NE(besideBadge(), bare);
    play();
    EXPECT_EQ(besideBadge(), bare);
}

TEST_F(PanelTest, OnlyAnOwnedHelperCanBeChosen) {
    owned(ITEM_GHOST_HELPER) = 1;
    request(Utils.HelperOn);
    play(PopUpFrames - 4);
    click("0");
    play();
    for (const char* locked : {"4", "8"}) click(locked);
    click("5");
    // Read before expectCloses(), since the result belongs to the panel.
    EXPECT_EQ(panel()->result.HELPER_INDEX, 5);
    expectCloses();
    EXPECT_THAT(platform.analytics.events, Contains(Event{"gp_helper_summoned", "helper_5", "1"}));
}

TEST_F(PanelTest, ARatingNeedsAStarAndCountsOnce) {
    // Star 3 is at x 191 and the stars are 32 apart, so star 1 is at 127 and star 4 at 223. The
    // 0.3 below falls left of the first star and takes the rating back to none.
    const auto touchStar = [&](double star) { platform.tap(Point(191 + (star - 3) * 32, 102) * Utils.GFX_SCALE); };
    open(Utils.RateOn);
    click("yes");
    touchStar(4);
    touchStar(0.3);
    click("yes");
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_RATE_GAME], 0);

    touchStar(1);
    // Three answers in a row with no frame played between them: the first counts and the others
    // must not add to it.
    platform.tap(middleOf("yes"));
    platform.tap(middleOf("no"));
    platform.pressBack();
    expectCloses();
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_RATE_GAME], 1);
}

TEST_F(PanelTest, NoRatingFollowsARefusal) {
    open(Utils.RateOn);
    platform.tap(Point(191, 102) * Utils.GFX_SCALE);
    platform.pressBack();
    // The star was set and the button is still tapped, but the back key came first and decides.
    platform.tap(middleOf("yes"));
    expectCloses();
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_RATE_GAME], 0);
    EXPECT_THAT(platform.device.openedLinks, testing::IsEmpty());
}

TEST(RatingLink, LeadsToTheStoreOrToAnEncodedMail) {
    Deployment product;
    product.title = "A&é";
    product.version = "1.0";
    EXPECT_EQ(ratingLink(product, 3), "");
    product.storePageLink = "https://store.example";
    product.feedbackAddress = "cats@example.org";
    EXPECT_EQ(ratingLink(product, 4), "https://store.example");
    // The title is encoded byte by byte: & becomes %26, and the two UTF-8 bytes of é become
    // %C3%A9. Three stars lead to the mail although a store page is set, and four lead to the
    // store.
    EXPECT_THAT(ratingLink(product, 3),
                testing::StartsWith("mailto:cats@example.org?subject=Feedback%3A%20A%26%C3%A9%20"));
    EXPECT_THAT(ratingLink(product, 3), testing::EndsWith("ver%201.0%2C%20rate%203"));
}

class OfferTest : public PanelTest {
protected:
    OfferTest() : PanelTest({.edition = Edition::Touch}) {}

    bool wasGranted() { return Utils.Slot.gameVariables[GameSlot::VARIABLE_HELP_USED] != 0; }

    RecordingRewardedVideo& video = platform.rewardedVideo;
};

TEST_F(OfferTest, WithoutAVideoTheHelperIsFreeAndTheBackKeyDoesNotTakeItAway) {
    open(Utils.RandomHelperOn);
    click("continueButton");
    platform.pressBack();
    expectCloses();
    EXPECT_TRUE(wasGranted());
    EXPECT_EQ(video.requests, 0);
}

TEST_F(OfferTest, HoweverTheVideoEndsTheLevelGetsItsMusicAndControlsBack) {
    const std::pair<std::function<void()>, bool> endings[] = {
        {[&] { video.finished.emit(false); }, false},
        {[&] { platform.pressBack(), video.finished.emit(true); }, false},
        {[&] { stage.contextRestored.emit(); }, false},
        {[&] { video.finished.emit(true); }, true},
    };
    video.videoAvailable = true;
    for (const auto& [end, grants] : endings) {
        game.reset();
        video.requests = 0;
        open(Utils.RandomHelperOn);
        click("continueButton");
        // The second click on the same button must not request a second video.
        click("continueButton");
        EXPECT_EQ(video.requests, 1);
        video.started.emit();
        play(2 * FramesPerSecond);
        EXPECT_TRUE(level().isInputBlocked());
        EXPECT_EQ(platform.audio.music, "");

        end();
        expectCloses();
        // A start signal that arrives after the panel has closed must not silence the music or
        // block the controls again.
        video.started.emit();
        EXPECT_FALSE(level().isInputBlocked());
        EXPECT_NE(platform.audio.music, "");
        EXPECT_EQ(wasGranted(), grants);
    }
}

}  // namespace
