// The ready-made effects of ParticlesManager.

#include "entities/hero.hpp"
#include "entities/hero_states.hpp"
#include "entities/particles/particle_rules.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"

namespace {

constexpr double SmokeFriction = 0.8;
/// A bubble's own rule speeds it up from this.
constexpr Point BarelyRising{0, -0.01};

/// Angles here are in half turns: 0 points down, 0.5 right, 1 up and 1.5 left.
Point thrown(double angle, double power) {
    // The length of the result is the power: angle 0.25 at power 4 gives about {2.83, 2.83}, down
    // and to the right.
    return Point{std::sin(angle * Pi), std::cos(angle * Pi)} * power;
}

/// Which corner of an entity a puff leaves from, in fractions of its size, and between which angles it flies.
struct Kick {
    // Scaled by the entity's width and height and added to its position: {1, 0} on an entity 16
    // wide and 24 high is 16 across and 0 down.
    Point corner;
    // In the half turns that thrown takes, so 0.5 to 0.75 covers the directions from right to
    // halfway up.
    double fromAngle;
    double toAngle;
};

/// By surface, and then by the way the entity faces.
constexpr Kick GroundKicks[][2] = {
    {{{1, 1}, 0.5, 0.75}, {{0, 1}, 1.25, 1.5}},
    {{{1, 0}, 1.25, 1}, {{1, 1}, 2, 1.75}},
    {{{0, 0}, 1.5, 1.75}, {{1, 0}, 0.5, 0.25}},
    {{{0, 1}, 0, 0.25}, {{0, 0}, 1, 0.75}},
};
constexpr Kick WallKicks[] = {{{0, 0}, 0.8, 0.55}, {{1, 0}, 1.25, 1.5}};

Particle& pushPuff(ParticlesManager& pool, const Entity& entity, const Kick& kick, double power) {
    const int firstPicture = randomChance(20) ? 2 : 1;
    const Point corner{kick.corner.x * entity.WIDTH, kick.corner.y * entity.HEIGHT};
    Particle& puff = pool.pushBackParticle(SmokeParticleSprite,
                                           {.at = entity.position() + corner,
                                            .velocity = thrown(randomBetween(kick.fromAngle, kick.toAngle), power),
                                            .friction = SmokeFriction});
    // Started by hand after the push, because a picture named in the launch would hold the clip
    // still, and flickerAfterClip waits for it to complete.
    puff.clip().playFrom(firstPicture);
    return puff;
}

int eitherPicture() {
    return randomChance(50) ? 1 : 2;
}

}  // namespace

// Splits the full circle of 2 half turns into count equal sectors and throws each sparkle at a
// random angle within its own, so they spread evenly without looking regular. With a count of 8 a
// sector is 0.25, and index 2 flies between 0.5 and 0.75. Even indexes get the first picture and
// blink later than odd ones.
Particle& ParticlesManager::pushSparkle(SparkleColor color, Point at, int index, int count) {
    const bool isBig = index % 2 == 0;
    const double sector = 2.0 / count;
    return pushParticle(color == SparkleColor::Yellow ? YellowSparkleParticleSprite : RedSparkleParticleSprite,
                        {.at = at,
                         .velocity = thrown((index + randomUnit()) * sector, 8),
                         .friction = 0.7,
                         .picture = isBig ? 1 : 2,
                         .lifetime = isBig ? 15 : 10});
}

void ParticlesManager::itemSparkles(SparkleColor color, Point at, int count) {
    for (int i = 0; i < count; ++i) pushSparkle(color, at, i, count);
}

void ParticlesManager::itemSparkles(SparkleColor color, const Entity& carrier, Point offset, int count) {
    // The offset is passed as the launch point, which setEntity makes relative to the carrier, so
    // the whole burst travels along with it.
    for (int i = 0; i < count; ++i) pushSparkle(color, offset, i, count).setEntity(carrier);
}

void ParticlesManager::catSparkles(SparkleColor color, Point at, int count) {
    // Only the first sparkle goes behind the other sprites. It is pushed outside the loop, so the
    // count has to be at least 1.
    pushSparkle(color, at, 0, count).sprite.sendToBack();
    for (int i = 1; i < count; ++i) pushSparkle(color, at, i, count);
}

void ParticlesManager::hurtImpactParticle(const Entity& entity, Point blow) {
    const Point centre = entity.centre();
    // Half the mean of width and height: 16 by 24 gives 10, so a blow 30 to the right of the
    // centre is marked 10 to the right of it.
    const double radius = (entity.WIDTH + entity.HEIGHT) / 4.0;
    const double reach = distance(centre, blow);
    // A blow to the very centre comes from no side.
    const Point mark = reach > 0 ? centre + (blow - centre) * (radius / reach) : centre;
    pushParticle(HurtImpactParticleSprite, {.at = mark});
}

void ParticlesManager::createUseItemParticles(const SpriteDef& item, ClipNumber appearClip) {
    Particle& picture = pushParticle(item, {.at = {0, -32}, .clip = appearClip.value});
    // Takes the place of the rule looked up for the item's own sprite. No picture is named in the
    // launch, so the appear clip plays, and showUsedItem waits for its end.
    picture.rule = showUsedItem;
    picture.setEntity(level.hero());
}

void ParticlesManager::airParticles(Point at) {
    // The random phase and lifetime keep wisps that start together from swaying and vanishing in
    // step.
    pushBackParticle(SmokeWispParticleSprite, {.at = at,
                                               .friction = SmokeFriction,
                                               .picture = randomChance(20) ? 2 : 3,
                                               .phase = randomAngle(),
                                               .lifetime = 11 + randomInt(10)});
}

void ParticlesManager::groundSmokeParticles(const Entity& entity, int entitySize, SurfaceSide side) {
    const bool isBraking = entity.isIn(HeroState::Braking);
    // Braking borrows the kick of the opposite facing, so the puff leaves from another corner, and
    // its sideways speed is raised by half below.
    const Direction facing = isBraking ? opposite(entity.DIRECTION) : entity.DIRECTION;
    // Side and facing are used as plain indexes, so the rows and columns of GroundKicks must stay
    // in the order of their enumerators.
    Particle& puff = pushPuff(*this, entity, GroundKicks[static_cast<int>(side)][facing], entitySize > 16 ? 3 : 2);
    if (isBraking) puff.velocity.x *= 1.5;
}

void ParticlesManager::wallSmokeParticles(const Entity& entity) {
    Particle& puff = pushPuff(*this, entity, WallKicks[entity.DIRECTION], 2);
    if (entity.DIRECTION == LEFT) puff.sprite.scaleX = -1;
}

void ParticlesManager::createWallJumpParticle(Point at, Direction direction) {
    // The direction points away from the wall, so the search steps the other way, cell by cell
    // along the row, and ends only at a cell that is not empty.
    int column = cellOf(at.x);
    while (level.levelData->getTileValueAt(column, cellOf(at.y)) == TileValue::Empty) column -= sign(direction);
    // The face is the side of the cell turned towards the jumper. For column 5 that is 5 tiles
    // when jumping left and 6 tiles when jumping right.
    const double wallFace = (direction == LEFT ? column : column + 1) * TileSize;
    pushParticle(WallJumpParticleSprite, {.at = {wallFace, at.y}, .mirrored = direction == LEFT});
}

void ParticlesManager::createDust(Point at, Direction direction) {
    const auto push = [&](double power, bool trails) {
        // Both ranges run from level to an eighth of a half turn, 22.5 degrees, above it.
        const double angle = direction == LEFT ? randomBetween(1.375, 1.5) : randomBetween(0.5, 0.625);
        // The delay has to be at least 1: playAfterDelay starts the held clip on the step whose
        // age equals the delay, and ages start at 1.
        pushBackParticle(DustParticleSprite, {.at = at,
                                              .velocity = thrown(angle, power),
                                              .friction = SmokeFriction,
                                              .picture = 1,
                                              .delay = trails ? 10 + randomInt(10) : 1,
                                              .startsStill = trails});
    };
    const bool hasTrail = randomChance(50);
    push(4, false);
    if (hasTrail) push(1, true);
}

void ParticlesManager::createSmallBrickExplosion(Point at, bool bigCat, const SpriteDef& debris) {
    pushParticle(ExplosionParticleSprite, {.at = at, .picture = 1, .delay = 1});

    // Each brick uses one diagonal, and the flag flipped at the end gives the next brick the other
    // one. 0.25 and 1.25 are down right and up left; 0.75 and 1.75 are up right and down left.
    const double angle = (debrisFallsRight ? 0.25 : 0.75) + (randomChance(50) ? 1 : 0);
    ParticleLaunch launch{.at = at, .velocity = thrown(angle, 6), .friction = 0.7, .upsideDown = debrisFallsRight};
    // The debris then holds its first picture and stays put for ten steps. Otherwise its clip
    // plays and it moves from the first step.
    if (!bigCat) {
        launch.picture = 1;
        launch.delay = 10;
        launch.startsStill = true;
    }
    pushParticle(debris, launch);
    debrisFallsRight = !debrisFallsRight;
}

void ParticlesManager::eggExplosion(Point at) {
    // The opposite sideways speeds also make tumbleAsShell turn the two halves in opposite
    // directions.
    pushParticle(EggParticleSprite, {.at = at, .velocity = {-1, -2}, .picture = 1});
    pushParticle(EggParticleSprite, {.at = at, .velocity = {1, -2}, .picture = 2});
}

// The speed must be named, because wobbleUp takes both its slowest and its fastest rise from it,
// and the default of 0 would stop the bubble.
void ParticlesManager::pushBubble(Point at, int picture) {
    pushParticle(WaterBubbleParticleSprite,
                 {.at = at, .velocity = BarelyRising, .picture = picture, .phase = randomAngle(), .speed = 1});
}

void ParticlesManager::createBubble(Point at) {
    pushBubble(at, eitherPicture());
}

void ParticlesManager::createBreatheWaterBubble(Point at) {
    pushBubble(at, 1);
}

// Sends out a leader at once and the rest behind it, scattered sideways by whole pixels. The
// delays hide the followers only because the rules of both kinds used here, riseInWater and
// plummet, begin with isWaiting. With a gap of 6, the second waits 6 steps and the third 12, each
// plus a random part.
void ParticlesManager::pushCluster(const SpriteDef& kind, Point at, double speed, int gap, int gapSpread) {
    const int count = 2 + randomInt(2);
    for (int i = 0; i < count; ++i) {
        const bool leads = i == 0;
        const int delay = leads ? 0 : gap * i + randomInt(gapSpread);
        const double shift = leads ? 0 : std::trunc(randomBetween(-8, 8));
        pushParticle(kind, {.at = {at.x + shift, at.y},
                            .velocity = BarelyRising,
                            .picture = leads ? 2 : 1,
                            .phase = randomAngle(),
                            .speed = speed,
                            .delay = delay});
    }
}

void ParticlesManager::createClusterBubbles(Point at) {
    // Drawn once for the whole cluster, so its bubbles share one speed and do not overtake each
    // other through it.
    pushCluster(WaterBubbleParticleSprite, at, 0.8 + 0.1 * randomInt(5), 6, 4);
}

void ParticlesManager::createClusterRocks(Point at) {
    pushCluster(RockBackgroundParticleSprite, at, 0.5 * randomInt(5), 4, 2);
}

void ParticlesManager::createDewDroplets(Point at) {
    for (const Direction side : {LEFT, RIGHT}) {
        const int picture = eitherPicture();
        // Both ranges point downwards, so way.y is not negative and the minus below sends the drop
        // up. At 1.75 way is about {-0.71, 0.71}, and a factor of 2 makes the velocity about
        // {-1.41, -1.41}.
        const Point way = thrown(side == LEFT ? randomBetween(1.75, 2) : randomBetween(0, 0.5), 1);
        pushParticle(WaterDropParticleSprite,
                     {.at = at, .velocity = {2 * way.x, -randomBetween(2, 3) * way.y}, .picture = picture});
    }
}

void ParticlesManager::createLeaf(Point at, double extraSpeed) {
    constexpr double QuickFlutter[] = {0.06, 0.06, 0.06, 0.06, 0.12, 0.06};

    GameClip& leaf =
        pushParticle(GreenLeafBackgroundParticleSprite, {.at = at, .clip = eitherPicture(), .speed = extraSpeed})
            .clip();
    if (randomChance(50)) {
        // Durations are indexed from 0, while playFrom below counts pictures from 1. The fifth
        // picture stays up twice as long as the others.
        for (int index = 0; const double seconds : QuickFlutter) leaf.setFrameDuration(index++, seconds);
    }
    leaf.playFrom(randomInt(leaf.numFrames()) + 1);
}
