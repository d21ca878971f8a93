/*
 * Finds a block that the bird can undo for it to seek, and melts the blocks that it touches.
 * blocksLeft feeds both the search and the touch test, so a block that is already melting drops
 * out of both. The two are otherwise separate: act needs no target, and a block that the bird
 * merely passes through melts as well.
 */
#include "entities/helpers/bird_helper.hpp"

#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/collisions/blocks/hot_brick_collision.hpp"
#include "levels/collisions/blocks/ice_block_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "sprites/helpers/helper_sprites.hpp"

namespace {

constexpr int FramesPerTrail = 7;
constexpr double TrailScatter = 8;
constexpr double SlowestSink = 0.25;
constexpr double FastestSink = 0.5;
constexpr int TrailSizes = 2;

template <class Block>
bool isA(const MeltingBlockCollision& block) {
    return dynamic_cast<const Block*>(&block) != nullptr;
}

}  // namespace

// A BirdHelper keeps a reference to its kind, so a kind must outlive its birds, as these constants
// do.
const BirdKind FireBirdHelper{FireBirdHelperSprite, EmberParticleSprite, isA<IceBlockCollision>};
const BirdKind IceBirdHelper{IceBirdHelperSprite, FreezeParticleSprite, isA<HotBrickCollision>};

BirdHelper::BirdHelper(Level& level, const BirdKind& kind)
    : SeekerHelper(level, kind.look,
                   {Action{"TARGET_ICE_ACTION"}, State{"IS_TARGETING_ICE_STATE"}, State{"IS_POST_ICE_STATE"}}),
      kind(kind) {}

std::vector<MeltingBlockCollision*> BirdHelper::blocksLeft() const {
    auto blocks = level.collisionsManager->collisions.all<MeltingBlockCollision>();
    std::erase_if(blocks, [this](const auto* block) { return block->isMelting() || !kind.undoes(*block); });
    return blocks;
}

bool BirdHelper::findTarget() {
    for (MeltingBlockCollision* block : blocksLeft()) {
        const Point middle = block->body().centre();
        // The block's middle serves for both distances, the one to the bird and the one to the
        // cat.
        if (!block->isInsideInnerScreen() || !isInReach(middle, middle)) continue;
        if (isOutOfDepth(block->yPos)) return false;
        iceTarget = block;
        return true;
    }
    return false;
}

// Gives nothing once the block is gone or has begun to melt, whatever melted it.
std::optional<Point> BirdHelper::targetMiddle() const {
    if (!iceTarget || iceTarget->isMelting()) return std::nullopt;
    return iceTarget->body().centre();
}

void BirdHelper::act() {
    for (MeltingBlockCollision* block : blocksLeft()) {
        if (getAABB().intersects(block->getAABB())) block->melt();
    }
}

void BirdHelper::afterMove() {
    // An egg leaves no trail and its frames do not count, because the test stops before the
    // decrement. As the count starts from 2, the first particle comes on the second counted frame,
    // and then one every 7 frames.
    if (isIn(HelperState::Egg) || --framesToTrail > 0) return;
    framesToTrail = FramesPerTrail;
    const Point scatter{randomBetween(-TrailScatter, TrailScatter), randomBetween(-TrailScatter, TrailScatter)};
    level.particlesManager->pushBackParticle(kind.trail, {.at = bobbingPosition() + scatter,
                                                          .velocity = {0, randomBetween(SlowestSink, FastestSink)},
                                                          .clip = 1 + randomInt(TrailSizes)});
}
