/*
 * Runs clips and tweens on a clock that is advanced by hand, so elapsed time is a count of steps,
 * 60 to the second, and each expected picture or position can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "display/clip.hpp"
#include "display/tween.hpp"

namespace {

class Animation : public testing::Test {
protected:
    void advance(int steps) {
        for (; steps > 0; --steps) clock.advance();
    }

    Clock clock;
    std::array<Frame, 3> frames;
};

TEST_F(Animation, LeftOverTimeCarriesIntoTheNextPicture) {
    Clip clip(frames, 40);
    clip.setFrameDuration(2, 0.1);
    clock.add(clip);

    std::string shown;
    for (int step = 0; step < 12; ++step) {
        advance(1);
        shown += std::to_string(clip.currentFrame());
    }
    // The pictures last 0.025, 0.025 and 0.1 s, so a lap is 0.15 s or nine steps. Step 2, at 0.033
    // s, already shows picture 1, and step 9 starts again at 0.
    EXPECT_EQ(shown, "012222220012");
    EXPECT_FALSE(clip.isComplete());
}

TEST_F(Animation, AClipIsCompleteOnlyWhenItsLastPictureHasHadItsTime) {
    Clip clip(frames, 10);
    clip.loop = false;
    clock.add(clip);

    // Three pictures at 10 a second take 0.3 s, which is 18 steps.
    advance(17);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_FALSE(clip.isComplete());
    advance(1);
    EXPECT_TRUE(clip.isComplete());

    clip.setFrameDuration(2, 5);
    advance(1);
    EXPECT_TRUE(clip.isComplete());
}

TEST_F(Animation, ATweenStartsFromWhereItsDelayFindsTheValue) {
    Quad quad(1, 1, White);
    Tweens tweens(clock);
    int calls = 0;
    tweens.add({.seconds = 0.1, .delay = 0.1, .rounded = true}).moveX(quad, 20).then([&] { ++calls; });

    advance(6);
    // The delay is over after six steps, so the move starts from this 10. One sixth of the way to
    // 20 is 11.67, which rounds to 12.
    quad.x = 10;
    advance(1);
    EXPECT_EQ(quad.x, 12);
    advance(4);
    EXPECT_EQ(calls, 0);
    advance(10);
    EXPECT_EQ(quad.x, 20);
    EXPECT_EQ(calls, 1);
}

TEST_F(Animation, AnythingMayBeDestroyedDuringAClocksPass) {
    auto quad = std::make_unique<Quad>(1, 1, White);
    auto tweens = std::make_unique<Tweens>(clock);
    auto clip = std::make_unique<Clip>(frames, 12);
    // This destroys the quad halfway through the tween that moves it; that tween must still reach
    // its callback.
    tweens->after(0.05, [&] { quad.reset(); });
    tweens->add({.seconds = 0.1}).moveTo(*quad, {5, 5}).fadeTo(*quad, 0).then([&] {
        tweens.reset();
        clip.reset();
    });
    // Due in the same step as the tween's callback, which has destroyed the tweens by then, so
    // this must not run.
    tweens->after(0.1, [] { ADD_FAILURE(); });
    clock.add(*clip);

    advance(10);

    EXPECT_EQ(clock.size(), 0U);
}

}  // namespace
