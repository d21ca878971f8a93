/*
 * Measures the two kinds of small pollen: the floater by the box it moves through, the sleeper by
 * its snores and by the grains it scatters when shot.
 */
#include "entities/particles/particles_manager.hpp"
#include "support/enemy_test.hpp"

namespace {

TestLayout sleeper() {
    return TestLayout::flat(14).add({"SmallPollenScript1", "", 136, 96});
}

TestLayout floater() {
    return TestLayout::flat(14).add({"SmallPollenScript2", "", 136, 47}).add({"VerPathScript", "", 128, 40, 16, 30});
}

using SmallPollen = EnemyTest;

TEST_F(SmallPollen, TheFloaterSwaysAndOvershootsBothEndsOfItsPath) {
    start(floater());
    const Rect range = rangeOfEnemy(600);
    EXPECT_NEAR(range.x, 128 - 6, 0.1);
    EXPECT_NEAR(range.right(), 128 + 6, 0.1);
    // The path covers 40 to 70, and the floater passes each end by 12.5, so it moves between 27.5
    // and 82.5.
    EXPECT_NEAR(range.y, 40 - 12.5, 1);
    EXPECT_NEAR(range.bottom(), 70 + 12.5, 1);
}

TEST_F(SmallPollen, TheSleeperSnoresWhereItLies) {
    start(sleeper());
    const auto isSnoring = [&] { return particles(ZSleepParticleSprite) > 0; };
    const int first = stepUntil(isSnoring);
    // The first snore comes at a varying time, so only its limits are checked; later ones have a
    // fixed rhythm.
    EXPECT_TRUE(first >= 122 && first <= 241) << first;
    const int fading = stepUntil([&] { return !isSnoring(); });
    // The frames until the snore has faded and those until the next one make one full period.
    EXPECT_EQ(fading + stepUntil(isSnoring), 122);
    EXPECT_NEAR(enemy().yPos, 99, 0.5);
}

TEST_F(SmallPollen, ScattersSevenGrainsAsItGoes) {
    start(sleeper());
    shoot(enemy());
    stepUntil([&] { return isGone(); });
    EXPECT_EQ(particles(PollenParticleSprite), 7);
}

TEST_F(SmallPollen, IsKnockedOutByATouch) {
    expectKnockOutAndReset(sleeper());
    expectKnockOutAndReset(floater());
}

}  // namespace
