/*
 * Advances one phase per update, from which tint derives the glow, and throws sparkles at uneven
 * intervals.
 */
#include "entities/golden_glow.hpp"

#include <algorithm>
#include <cmath>

#include "entities/entity.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"

namespace {

constexpr double PulseSpeed = 0.1;
constexpr double MaxBrightness = 0.6;
constexpr double MaxTint = 0.5;
constexpr Color Yellow = 0xFFFF00;
constexpr int SparkleWait = 5;
constexpr int SparklesPerBurst = 2;

}  // namespace

void GoldenGlow::update(Entity& cat) {
    advancePhase(phase, PulseSpeed);
    // The test comes before the decrement, so a wait of n skips n + 1 frames. Waits of 5 to 9 put
    // bursts 7 to 11 frames apart.
    if (framesToNextSparkle-- >= 0) return;
    framesToNextSparkle = SparkleWait + randomInt(SparkleWait);
    cat.level.particlesManager->catSparkles(SparkleColor::Yellow, cat.centre(), SparklesPerBurst);
}

void GoldenGlow::tint(Entity& cat) const {
    const double pulse = std::sin(phase);
    cat.sprite->filter = ColorFilter{
        .brightness = std::min(std::abs(pulse), MaxBrightness), .tint = Yellow, .tintAmount = std::min(pulse, MaxTint)};
}
