/*
 * Checks the darkness that surrounds the dark cat: how fast it comes and goes, where its light
 * stands and how evenly it covers the screen. The fixture starts a level with that cat, and the
 * tests switch the darkness through the manager while stepping the level. Opacity and light
 * position are read back from the manager, and the last test compares pixels of the picture
 * itself.
 */
#include "levels/backgrounds/dark_manager.hpp"

#include "support/level_test.hpp"

namespace {

class DarkManagerTest : public LevelTest {
protected:
    DarkManagerTest() { start(TestLayout::flat(60, 14), Cat::Dark); }

    DarkManager& dark() const { return *level->darkManager; }
    // Positive while the light is to the right of the cat, measured from 8 pixels past the
    // sprite's x.
    double lead() const { return dark().lightCentre().x - hero().sprite->x - 8; }
    int framesUntil(double opacity) {
        // Waits for an exact value, so the fade has to land on 0.5, 1 and 0 and not step over
        // them.
        return stepUntil([&] { return dark().opacity() == opacity; });
    }
};

TEST_F(DarkManagerTest, ItFallsQuicklyLiftsSlowlyAndFinishesAFade) {
    dark().turnOn();
    EXPECT_EQ(framesUntil(0.5), 3);
    // A call in the middle of the fall is dropped, not kept for later: the darkness still becomes
    // full and stays so for the next 60 frames. A second call is needed to lift it.
    dark().turnOff();
    EXPECT_EQ(framesUntil(1), 3);
    step(60);
    dark().turnOff();
    EXPECT_EQ(framesUntil(0.5), 11);
    EXPECT_EQ(framesUntil(0), 11);
    // Three calls make two sounds, as the dropped one is silent.
    EXPECT_EQ(timesPlayed("dark"), 2);
}

TEST_F(DarkManagerTest, TheLightSwingsRoundBeforeTheCatHas) {
    step(10);
    ASSERT_EQ(lead(), 32);
    hold(LEFT);
    stepUntil([&] { return lead() < 32; }, 5);
    // The first frame of the swing takes 6 pixels off the lead while the cat still faces right, so
    // the light cannot be waiting for DIRECTION. At that pace the 58 pixels from 26 to -32 take 10
    // frames.
    EXPECT_EQ(lead(), 26);
    EXPECT_EQ(hero().DIRECTION, RIGHT);
    step(12);
    EXPECT_EQ(lead(), -32);
}

TEST_F(DarkManagerTest, AllIsEvenlyDarkButForTheLightEvenAtTheScreensEdge) {
    // Read before the darkness falls, to prove later that the shade really differs from it.
    const Color sky = stage.clearColor;
    dark().turnOn();
    for (const double x : {0.0, 400.0}) {
        placeHero(x, hero().yPos);
        step(30);
        screenshot("dark_cat_at_" + std::to_string(int(x)));
        const Point light = dark().lightCentre();
        const Color shade = colorAt(Utils.WIDTH - 1, 0);
        EXPECT_NE(shade, sky);
        EXPECT_NE(colorAt(light.x, light.y - 20), shade);
        for (const Point offset : {Point{63, -64}, {64, -64}, {63, -65}, {100, 0}, {-64, -64}, {-65, -64}}) {
            const Point at = light + offset;
            // With the cat at the left end some points fall off the screen and have no pixel to
            // compare.
            EXPECT_TRUE(at.x < 0 || colorAt(at.x, at.y) == shade) << at.x << ", " << at.y;
        }
    }
}

}  // namespace
