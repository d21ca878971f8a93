/*
 * Checks where the camera puts its view as the cat moves, when it shakes and when a level installs
 * other behaviours. The level itself is not stepped: the helpers change the cat's position and
 * velocity and then update the camera, so the outcome depends on nothing else that runs in a
 * level. The fields x and y hold the view without its shake, while xPos(), yPos() and
 * getCameraRect() include it.
 */
#include <cmath>

#include "levels/cameras/behaviours/follow_behaviours.hpp"
#include "levels/cameras/behaviours/framing_behaviours.hpp"
#include "support/level_test.hpp"

namespace {

/// A view of 384 x 216 in the middle of a large level. Only the camera runs; the tests move the cat by hand.
class CameraTest : public LevelTest {
protected:
    CameraTest() {
        start(TestLayout::flat(120, 80));
        placeHero(992, 592);
    }

    void scroll(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) camera().update();
    }

    void moveHero(Point velocity, int frames) {
        // The velocity is set as well as the position, since no physics runs here to keep the two
        // in step.
        hero().xVel = velocity.x;
        hero().yVel = velocity.y;
        for (int frame = 0; frame < frames; ++frame) {
            hero().xPos += velocity.x;
            hero().yPos += velocity.y;
            scroll();
        }
    }

    /// Without the shake.
    Point heroOnScreen() const { return hero().centre() - Point{camera().x, camera().y}; }

    int framesOfShaking() {
        int frames = 0;
        // Ends only when the shake does, so it must not be called during an endless one.
        for (; camera().isShaking(); ++frames) scroll();
        return frames;
    }
};

TEST_F(CameraTest, LooksAheadOnTheSideThatTheCatIsGoingTo) {
    // The middle of the view is 192, 108. A cat bound for the right stands 64 left of it, which
    // leaves more to see ahead; after the turn it stands 64 right of it.
    EXPECT_EQ(heroOnScreen(), (Point{192 - 64, 108}));
    moveHero({-2, 0}, 200);
    EXPECT_EQ(heroOnScreen().x, 192 + 64);

    hero().setState(HeroState::HeadPound);
    moveHero({2, 0}, 13);
    EXPECT_EQ(heroOnScreen().x, 192 + 64) << "a bounce off a wall is no turn";
}

TEST_F(CameraTest, CatchesUpAtALimitedSpeed) {
    const Point before{camera().x, camera().y};
    hero().xPos += 300;
    hero().yPos += 300;
    scroll();
    // The cat has jumped 300 pixels away, but one update moves the view by just 2 across and 3
    // down.
    EXPECT_EQ((Point{camera().x, camera().y}), (before + Point{2, 3}));
    // The limit is looked up while the camera runs, so the new level number counts at once, and
    // the next update goes 6 down.
    Utils.CurrentLevel = 48;
    scroll();
    EXPECT_EQ(camera().y, before.y + 3 + 6);
}

TEST_F(CameraTest, StandsStillBetweenMarginsThatAreTooClose) {
    // The margins leave 432 - 96 = 336 by 200 - 16 = 184, less than the view's 384 x 216. The left
    // and top ones win, and several frames are checked because obeying the two sides in turn would
    // make the view jump.
    camera().LEFT_MARGIN = 96;
    camera().RIGHT_MARGIN = 432;
    camera().TOP_MARGIN = 16;
    camera().BOTTOM_MARGIN = 200;
    for (int frame = 0; frame < 3; ++frame) {
        scroll();
        EXPECT_EQ(camera().getCameraRect(), (Rect{96, 16, 384, 216}));
    }
}

TEST_F(CameraTest, AShakeDiesAwayAndLeavesTheViewWhereItWas) {
    const Rect rest = camera().getCameraRect();
    camera().shake(6);
    // The first update after shake still shows the view at rest; the second is the first to move
    // it.
    scroll();
    EXPECT_EQ(camera().getCameraRect(), rest);
    scroll();
    // The direction is left open, so only the distance from the resting place is compared.
    EXPECT_NEAR(std::hypot(camera().xPos() - rest.x, camera().yPos() - rest.y), 6, 1.5);
    EXPECT_EQ(framesOfShaking(), 22);

    camera().shake(1, false, 60);
    EXPECT_EQ(framesOfShaking(), 124);

    camera().horShake(10);
    // A horizontal shake goes to the right of the resting place and back, never to its left, and
    // leaves the height alone.
    for (scroll(); camera().isShaking(); scroll()) EXPECT_TRUE(camera().xPos() >= rest.x && camera().yPos() == rest.y);
    EXPECT_EQ(camera().getCameraRect(), rest);
}

TEST_F(CameraTest, AShakeRenewedInEveryFrameMovesOnlyIfEndless) {
    const Rect rest = camera().getCameraRect();
    for (const bool endless : {false, true}) {
        for (int frame = 0; frame < 4; ++frame) {
            // An ordinary shake starts over with each call and so stays on its first, motionless
            // update. An endless one runs on through the calls. It comes last, as nothing here
            // stops it.
            camera().shake(4, endless);
            scroll();
        }
        EXPECT_EQ(camera().getCameraRect() != rest, endless);
    }
}

TEST_F(CameraTest, APanArrivesOnItsFrameAndStartsOverWhenInstalledAgain) {
    VerTweenShiftBehaviour pan;
    pan.start = 100;
    pan.end = 300;
    for (const auto& [time, frames] : {std::pair{0.01, 1}, {0.5, 31}, {0.75, 45}, {1, 60}, {2, 121}}) {
        pan.time = time;
        // The camera works on this very object, which is why the flag can be read from it.
        // Installing it again has to clear the flag left by the previous round, or the check
        // before arrival fails.
        camera().changeVerBehaviour(pan);
        // Stops one update short, to pin the arrival to its frame: a time of 0.5 is reached on
        // update 31, not on 30. For a single frame this runs no update at all.
        scroll(frames - 1);
        EXPECT_FALSE(pan.POSITION_REACHED_FLAG) << time;
        scroll();
        EXPECT_TRUE(pan.POSITION_REACHED_FLAG) << time;
        EXPECT_EQ(camera().y, 300);
    }
}

TEST_F(CameraTest, TheSecondSlotOverridesTheFirst) {
    const double y = camera().y;
    StaticHorBehaviour lock(500);
    // A horizontal behaviour goes into the vertical slot on purpose. It sets x at once, before any
    // update, and as it has replaced the vertical behaviour, y stays where it was although the cat
    // moves down.
    camera().changeVerBehaviour(lock);
    EXPECT_EQ(camera().x, 500);
    moveHero({2, 2}, 10);
    EXPECT_EQ((Point{camera().x, camera().y}), (Point{500, y}));
}

TEST_F(CameraTest, TheProgressivePanStartsFromRestAndEndsOnTheCat) {
    CenteredProgressiveHorScrollBehaviour pan(*level);
    camera().changeHorBehaviour(pan);
    scroll(2);
    // After two updates the view has not moved yet, so the cat is still at the 192 - 64 of the
    // usual look-ahead.
    EXPECT_EQ(heroOnScreen().x, 128);
    scroll(200);
    moveHero({3, 0}, 5);
    // Once centred, the view keeps pace with a cat at 3 pixels a frame.
    EXPECT_EQ(heroOnScreen().x, 192);
}

TEST_F(CameraTest, TheTunnelViewFollowsAClimbButNeitherAJumpNorAShortDrop) {
    TunnelVelShiftVerScrollBehaviour tunnel(*level);
    camera().changeVerBehaviour(tunnel);
    hero().setState(HeroState::Climbing);
    moveHero({0, -2}, 60);
    // During a climb the cat is held 32 below the middle, which shows more of what is above.
    EXPECT_EQ(heroOnScreen().y, 108 + 32);

    const double top = camera().y;
    hero().setState(HeroState::Jumping);
    moveHero({0, -2}, 10);
    EXPECT_EQ(camera().y, top);
    moveHero({0, 2}, 10);
    hero().setState(HeroState::Falling);
    moveHero({0, 2}, 22);
    // The jump ends where it began, at 140. Falling 22 frames at 2 pixels brings the cat to 184,
    // which is 32 above the bottom edge, and up to there the view stands still.
    EXPECT_EQ(heroOnScreen().y, 216 - 32);
    EXPECT_EQ(camera().y, top);

    moveHero({0, 2}, 100);
    // In a longer fall the view overtakes the cat until it stands 32 above the middle, with more
    // to see below.
    EXPECT_EQ(heroOnScreen().y, 108 - 32);
}

}  // namespace
