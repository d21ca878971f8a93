/*
 * Starts a block's melting just once and spaces out its puffs at random.
 */
#include "levels/collisions/blocks/melting_block_collision.hpp"

#include <utility>

#include "game_utils/random.hpp"

namespace {

constexpr int PuffWaitSpread = 10;

}  // namespace

void MeltingBlockCollision::melt() {
    if (!std::exchange(IS_MELTING, true)) startMelting();
}

std::optional<ParticleLaunch> MeltingBlockCollision::nextPuff(int shortestWait) {
    // The old value is tested, so a wait of 10 gives eleven empty calls and a puff on the twelfth.
    if (framesToNextPuff-- >= 0) return std::nullopt;
    framesToNextPuff = shortestWait + randomInt(PuffWaitSpread);
    return ParticleLaunch{.at = position() + Point{randomUnit() * WIDTH, randomUnit() * HEIGHT},
                          .picture = 1 + randomInt(2),
                          .phase = randomAngle()};
}
