/*
 * Supplies the behaviour that tells one kind of particle from another. A table pairs sprite kinds
 * with functions; a particle looks its function up when it is built and calls it once a step,
 * after its age has risen and its velocity has been applied. A rule may change velocity, position,
 * phase and visibility, and it ends the particle by marking it dead, often through the shared
 * blinking and clip endings. Some rules also push new particles into the level's pools.
 */
#include "entities/particles/particle_rules.hpp"

#include <algorithm>

#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/game_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr double LightGravity = 0.1;
constexpr double Gravity = 0.2;
constexpr double QuarterTurn = Pi / 2;

Rect viewOf(const Particle& p) {
    return p.level.camera->getCameraRect();
}
double viewMiddleOf(const Particle& p) {
    return viewOf(p).x + p.level.camera->HALF_WIDTH;
}
bool isAboveView(const Particle& p) {
    return p.position.y < viewOf(p).y - TileSize;
}
bool isBelowView(const Particle& p) {
    return p.position.y > viewOf(p).bottom() + TileSize;
}

/// Whether it is falling into anything but an empty cell. `reach` is from its centre down to its underside.
bool isLanding(const Particle& p, double reach = 0) {
    return p.velocity.y > 0 && p.level.levelData->getTileValueAt(p.position + Point{0, reach}) != TileValue::Empty;
}

// Overwrites x from the origin, so whatever the velocity added to x in this step is lost. A rule
// that wants to drift while swaying has to shift the origin.
void sway(Particle& p, double phaseStep, double width) {
    p.phase += phaseStep;
    p.position.x = p.origin.x + std::sin(p.phase) * width;
}

// The ways to end.

void blinkAfter(Particle& p, int steps) {
    // The blinking takes 21 calls, so with steps at 60 it starts at age 61 and ends the particle
    // at age 81.
    if (p.age > steps) p.blink(3, 7);
}

void flicker(Particle& p) {
    p.blink(2, 7);
}

// The number is a template argument because a Particle::Rule receives nothing but the particle.
template <int Steps>
void linger(Particle& p) {
    blinkAfter(p, Steps);
}

void endWithClip(Particle& p) {
    p.dead = p.clip().isComplete();
}

void flickerAfterClip(Particle& p) {
    if (p.clip().isComplete()) flicker(p);
}

// Marks, labels and sparkles.

void sparkle(Particle& p) {
    // One less, so that blinking begins at the age equal to the lifetime: 15 gives ages 15 to 35.
    blinkAfter(p, p.launch.lifetime - 1);
}

void crackle(Particle& p) {
    p.blink(3, 3);
}

void markHit(Particle& p) {
    if (p.age > 5) p.blink(2, 10);
}

void riseAsLabel(Particle& p) {
    p.position.y -= 1;
    blinkAfter(p, 29);
}

void riseAsReward(Particle& p) {
    riseAsLabel(p);
    if (p.age == 20) SoundSystem::PlaySound("item_appear");
}

void hoverOverTarget(Particle& p) {
    endWithClip(p);
    // Computed afresh from the target, so the mark follows it while climbing half a unit a step.
    // When the target is gone, the last position stays.
    if (p.launch.target) p.position = p.launch.target->at - Point{0, 0.5 * p.age};
}

void snooze(Particle& p) {
    sway(p, 0.15, 1);
    p.origin.x += p.launch.driftsLeft ? -0.1 : 0.1;
    p.position.y -= 0.2;
    if (p.age > 45) p.blink(2, 10);
}

void glint(Particle& p) {
    const bool isBright = p.clip().currentFrame() == 1 || p.clip().currentFrame() == 3;
    if (isBright && !p.hasFired) SoundSystem::PlaySound("eye_blink");
    // Follows the picture instead of staying set, so the sound plays once on each entry to index 1
    // or 3, not on every step spent there.
    p.hasFired = isBright;
    endWithClip(p);
}

// Smoke and dust.

template <Particle::Rule Ending>
void playAfterDelay(Particle& p) {
    if (p.age > p.launch.delay) return Ending(p);
    // Written only up to the delay, so the blinking of an ending is not undone. With a delay of 10
    // the particle is hidden at ages 1 to 9, appears and starts its clip at 10, and is handed to
    // the ending from 11.
    p.sprite.visible = p.age == p.launch.delay;
    if (p.sprite.visible) p.clip().playFrom(p.clip().currentFrame() + 1);
}

void riseAsWisp(Particle& p) {
    sway(p, 0.2, 6);
    // With a friction of 0.8, as airParticles sets, the rise levels off at 1 unit a step.
    p.velocity.y -= 0.25;
    if (p.age > p.launch.lifetime) flicker(p);
}

void riseAsSteam(Particle& p) {
    p.velocity.y = std::max(p.velocity.y - 0.05, -4.0);
    sway(p, 0.1, 4);
    p.dead = isAboveView(p);
}

void riseFromChimney(Particle& p) {
    p.origin.x -= p.velocity.x;
    // The sway widens with age and reaches its full 8 at age 160.
    sway(p, 0.05, std::min(0.05 * p.age, 8.0));
    p.position = {std::trunc(p.position.x), p.position.y - 0.25};
    blinkAfter(p, p.launch.lifetime);
}

template <int Steps>
void bobAway(Particle& p) {
    p.phase += p.launch.bobSpeed;
    p.origin.y += p.velocity.y * 0.25;
    // Height is set from the origin, which itself drifts at a quarter of the velocity. The bob
    // starts at nothing and grows by 0.1 a step, so a bobHeight of 4 is reached at age 41.
    p.position.y = p.origin.y + std::sin(p.phase) * std::min(0.1 * (p.age - 1), p.launch.bobHeight);
    blinkAfter(p, Steps);
}

// Things that fall.

void fallAsChip(Particle& p) {
    p.velocity.y += Gravity;
    blinkAfter(p, 60);
}

void fallAsSnow(Particle& p) {
    p.velocity.y += p.launch.gravity;
    blinkAfter(p, 60);
}

void billow(Particle& p) {
    // The pull weakens each step and then turns upwards: a gravity of 0.1 is down to 0 at age 5
    // and negative after that, until the rise is capped at 3.
    const double gravity = p.launch.gravity - 0.025 * (p.age - 1);
    p.velocity.y = std::max(p.velocity.y + gravity, -3.0);
    blinkAfter(p, 60);
}

void tumbleAsShell(Particle& p) {
    p.velocity.y += LightGravity;
    if (p.age % 6 == 0) p.sprite.rotation += p.velocity.x < 0 ? -QuarterTurn : QuarterTurn;
    blinkAfter(p, 20);
}

void bounceAsBone(Particle& p) {
    p.velocity.y += LightGravity;
    blinkAfter(p, 30);
    // isLanding holds only while falling, so a bone still inside the floor after the bounce is not
    // turned back down.
    if (isLanding(p, 8)) p.velocity.y *= -0.8;
    if (p.clip().isComplete()) {
        p.sprite.rotation += QuarterTurn;
        p.clip().playFrom(1);
    }
}

void fallToGround(Particle& p) {
    p.velocity.y += Gravity;
    p.dead = isLanding(p);
}

void fallToSurface(Particle& p) {
    p.velocity.y += Gravity;
    // The test for falling lets a drop that starts at or below the surface rise out of it first.
    p.dead = p.velocity.y > 0 && p.position.y >= p.launch.limit;
}

void fallAsSpark(Particle& p) {
    p.launch.limit > 0 ? fallToSurface(p) : fallToGround(p);
    // A sea level of 0 or less counts as no sea; without the first test it would end sparks at
    // once in such a level.
    if (Utils.SEA_LEVEL > 0 && p.position.y >= Utils.SEA_LEVEL) p.dead = true;
}

void drip(Particle& p) {
    p.velocity.y = std::min(p.velocity.y + 0.25, 5.0);
    p.dead = isLanding(p);
}

void dripAndSplash(Particle& p) {
    drip(p);
    // The droplets are of the kind that follows plain drip, so they do not splash again when they
    // land.
    if (p.dead) p.level.particlesManager->createDewDroplets(p.position);
}

// Bubbles.

/// True once: on the first step that finds the clip at this index.
bool burstsAt(Particle& p, int frameIndex) {
    // A picture can last several steps, so hasFired keeps the burst from repeating on each of
    // them.
    if (p.hasFired || p.clip().currentFrame() != frameIndex) return false;
    return p.hasFired = true;
}

/// One drop of a bursting bubble, thrown up and outward.
ParticleLaunch sprayFrom(const Particle& bubble, Direction side, double extraLift, double surface) {
    return {.at = bubble.position + Point{4.0 * sign(side), 0},
            .velocity = {sign(side) * randomBetween(0.5, 1), -randomBetween(1, 1 + extraLift)},
            .limit = surface};
}

void burstOnLava(Particle& p) {
    if (burstsAt(p, 4)) {
        ParticlesManager& pool = *p.level.topParticlesManager;
        for (const Direction side : {LEFT, RIGHT}) {
            pool.pushParticle(FireSparkleParticleSprite, sprayFrom(p, side, 1, Utils.SEA_LEVEL));
        }
        p.level.collisionsManager->setLavaOnTop();
    }
    endWithClip(p);
}

// The bubble does not use its limit for itself. It hands it to the drops, whose rule,
// fallToSurface, ends them at that height.
void burstOnMud(Particle& p) {
    if (burstsAt(p, 3)) {
        for (const Direction side : {LEFT, RIGHT}) {
            const int picture = roundToInt(2 * randomUnit());
            p.level.particlesManager->pushParticle(MudParticleSprite, sprayFrom(p, side, 2, p.launch.limit))
                .clip()
                .showFrame(picture);
        }
    }
    endWithClip(p);
}

/// Keeps the particle hidden at its starting height for as long as its delay lasts, and says whether it does.
bool isWaiting(Particle& p) {
    p.sprite.visible = p.age > p.launch.delay;
    // Undoes the move made just before the rule ran, so the rise or fall starts from the launch
    // height when the delay ends.
    if (!p.sprite.visible) p.position.y = p.origin.y;
    return !p.sprite.visible;
}

void wobbleUp(Particle& p) {
    // Grows the rise by 5% a step between two bounds taken from the speed. At speed 1 a bubble
    // launched at 0.01 jumps to 0.2 and then gathers pace up to 2.
    p.velocity.y = -std::min(std::max(-p.velocity.y * 1.05, 0.2 * p.launch.speed), 2 * p.launch.speed);
    const bool isBig = p.clip().currentFrame() == 1;
    p.position.x = p.origin.x + std::floor(std::sin(p.phase) * (isBig ? 4 : 2));
    p.phase += isBig ? 0.125 : 0.25;
}

void riseInGeyser(Particle& p) {
    if (isWaiting(p)) return;
    wobbleUp(p);
    p.dead = !p.launch.target || p.position.y <= p.launch.target->at.y;
}

void riseInWater(Particle& p) {
    if (isWaiting(p)) return;
    wobbleUp(p);
    const Rect view = viewOf(p);
    // Ends at the water surface or half a view below the bottom edge: for a view at y 100 and 200
    // high, that is y 400.
    p.dead = p.position.y <= Utils.SEA_LEVEL || p.position.y >= view.y + 1.5 * view.height;
}

void rideStream(Particle& p) {
    // Member pointers let the same code serve both kinds of stream: one axis runs with the flow
    // and the other carries the wobble.
    const auto along = p.launch.upright ? &Point::y : &Point::x;
    const auto across = p.launch.upright ? &Point::x : &Point::y;
    p.phase += 0.3;
    p.position.*across = p.origin.*across + std::sin(p.phase) * 2;

    const int way = p.velocity.*along > 0 ? 1 : -1;
    p.velocity.*along = way * std::min(std::abs(p.velocity.*along) + 0.05, 3.0);
    // Multiplying by the way makes the result positive once the end is passed in either direction:
    // flowing left to 50, x 48 gives 2.
    if (way * (p.position.*along - p.launch.limit) > 0) flicker(p);
    if (p.position.x - viewMiddleOf(p) > viewOf(p).width) p.dead = true;
}

// The weather of the backdrops.

void flutterDown(Particle& p) {
    p.position.y += 0.5 + p.launch.speed;
    sway(p, 0.01 + p.launch.speed * 0.01, 32);
    p.dead = isBelowView(p);
}

void snowDown(Particle& p) {
    p.position.y += 0.75 + p.launch.speed * 0.5;
    sway(p, 0.025, 16);
    // Measured from the middle of the view, 1.5 widths is one full width beyond either side.
    p.dead = isBelowView(p) || std::abs(p.position.x - viewMiddleOf(p)) > 1.5 * viewOf(p).width;
}

void glowUpward(Particle& p) {
    p.phase += 0.05;
    // Moves the particle only on the next step, when the velocity is applied.
    p.velocity.x = std::sin(p.phase);
    p.position.y -= 1;
    // The timer rises only on steps that find the clip complete, so the first replay comes after
    // at least ten of them, and then by chance.
    if (p.clip().isComplete() && ++p.timer >= 10 && randomChance(5)) p.clip().playFrom(1);

    const Rect view = viewOf(p);
    p.dead = isAboveView(p) || p.position.x < view.x - view.width || p.position.x > view.right() + view.width;
}

void plummet(Particle& p) {
    if (isWaiting(p)) return;
    p.velocity.y = 5 + p.launch.speed;
    p.dead = p.position.y >= viewOf(p).bottom() + 8;
}

struct KindRule {
    const SpriteDef* kind;
    Particle::Rule rule;
};

// Rows are matched by the address of the sprite definition and the first match wins, so a kind
// needs just one row.
constexpr KindRule Rules[] = {
    {&SmokeParticleSprite, flickerAfterClip},
    {&SmokeWispParticleSprite, riseAsWisp},
    {&DustParticleSprite, playAfterDelay<flickerAfterClip>},
    {&WallJumpParticleSprite, endWithClip},
    {&ExplosionParticleSprite, playAfterDelay<endWithClip>},
    {&ImpactParticleSprite, playAfterDelay<flickerAfterClip>},
    {&ItemExplosionParticleSprite, flickerAfterClip},
    {&DarkExplosionParticleSprite, flickerAfterClip},
    {&HurtImpactParticleSprite, markHit},
    {&ChimneySmokeParticleSprite, riseFromChimney},
    {&VaporParticleSprite, riseAsSteam},

    {&YellowSparkleParticleSprite, sparkle},
    {&RedSparkleParticleSprite, sparkle},
    {&ElectroParticleSprite, crackle},
    {&EmberParticleSprite, linger<20>},
    {&FreezeParticleSprite, linger<20>},
    {&WhitePointParticleSprite, linger<30>},
    {&GlimpseParticleSprite, glint},

    {&NumberParticleSprite, riseAsLabel},
    {&TimePenaltyParticleSprite, riseAsLabel},
    {&FiftyCoinsParticleSprite, riseAsReward},
    {&ExclamationMarkParticleSprite, hoverOverTarget},
    {&ZSleepParticleSprite, snooze},

    {&PollenParticleSprite, bobAway<60>},
    {&YellowPollenParticleSprite, bobAway<60>},
    {&AshParticleSprite, bobAway<30>},
    {&CandleSmokeParticleSprite, bobAway<60>},
    {&SandParticleSprite, fallAsChip},
    {&SnowParticleSprite, fallAsSnow},
    {&SnowBigParticleSprite, billow},
    {&IceParticleSprite, fallAsChip},
    {&RockParticleSprite, fallAsChip},
    {&DirtParticleSprite, fallToGround},
    {&BoneParticleSprite, bounceAsBone},
    {&EggParticleSprite, tumbleAsShell},

    {&SplashParticleSprite, endWithClip},
    {&WaterBubbleParticleSprite, riseInWater},
    {&WaterBigBubbleParticleSprite, riseInWater},
    {&StreamBubbleParticleSprite, rideStream},
    {&StreamAirParticleSprite, rideStream},
    {&DewParticleSprite, dripAndSplash},
    {&WaterDropParticleSprite, drip},
    {&MudParticleSprite, fallToSurface},
    {&MudSurfaceBubbleParticleSprite, burstOnMud},

    {&SplashLavaParticleSprite, endWithClip},
    {&SplashBigLavaParticleSprite, endWithClip},
    {&LavaSurfaceBubbleParticleSprite, burstOnLava},
    {&GeiserBubbleParticleSprite, riseInGeyser},
    {&FireSparkleParticleSprite, fallAsSpark},
    {&FireBallBulletParticleSprite, endWithClip},
    {&FireBallBigBulletParticleSprite, endWithClip},
    {&FirePlantBulletParticleSprite, endWithClip},

    {&GreenLeafBackgroundParticleSprite, flutterDown},
    {&SnowBackgroundParticleSprite, snowDown},
    {&FireAmberBackgroundParticleSprite, glowUpward},
    {&RockBackgroundParticleSprite, plummet},
};

}  // namespace

Particle::Rule findParticleRule(const SpriteDef& kind) {
    const auto* row = std::ranges::find(Rules, &kind, &KindRule::kind);
    // A kind without a row gets null, which Particle::update skips. Such a particle only moves and
    // is not ended by a rule unless one is assigned later, as createUseItemParticles does.
    return row == std::end(Rules) ? nullptr : row->rule;
}

void showUsedItem(Particle& particle) {
    constexpr int ShownSteps = 5;
    constexpr int Period = 8;
    if (!particle.clip().isComplete()) return;
    // The timer starts at 1 once the clip is complete: steps 1 to 4 are shown, 5 to 7 hidden, 8 to
    // 12 shown, and so on. Step 37 ends it, just as it would be hidden for the fifth time.
    particle.sprite.visible = ++particle.timer % Period < ShownSteps;
    particle.dead = particle.timer >= 4 * Period + ShownSteps;
}
