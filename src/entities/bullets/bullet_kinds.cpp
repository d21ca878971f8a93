/*
 * Gives each kind of projectile its numbers and its behaviour: a table row names the rules to run,
 * and most of the functions below are those rules. Bullet's collision overrides run the row's rule
 * for ground, wall or ceiling, while the flying rules watch age, water and the view. Rules pass
 * word to one another through the shot's Flight, as when a comet's bounce makes tiles passable
 * until its flying rule makes them solid again. Vanishing only marks the shot dead; BulletsManager
 * frees the slot afterwards.
 */
#include <algorithm>
#include <cmath>

#include "entities/bullets/bullet.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/bullets/bullet_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr Rect TinyBox{-1, -1, 2, 2};
constexpr Rect SmallBox{-3.5, -3.5, 7, 6.5};
constexpr Rect MediumBox{-8, -8, 16, 15};
constexpr Rect BigBox{-12, -12, 24, 24};
constexpr double Gravity = 0.1;
/// How long the pieces of something that bursts go on rising.
constexpr int BurstFrames = 11;

constexpr double BallBounceSpeed = 2.5;
/// A ball leaves the thrower's ledge before it starts to bounce.
constexpr int BallGhostFrames = 31;
constexpr int BallLifeFrames = 90;
constexpr double SnowballBounceSpeed = 3;

/// The ice dragon's arena, which is open at the bottom of the view.
constexpr double ArenaLeft = 2400;
constexpr double ArenaRight = 2624;
constexpr double ArenaTop = 48;
/// Bounces closer together than this, as in a corner, count as one.
constexpr int ArenaBounceFrames = 60;

/// The cannons of this level fire from far outside the view.
constexpr int LongCannonLevel = 46;
constexpr double BlobViewMargin = 16;
constexpr int FlameKindlingFrames = 14;
constexpr int FlameLifeFrames = 120;

constexpr double CometMaxSpeed = 4;
constexpr double CometBounceSpeed = 2;
constexpr double CometSinkGravity = 0.02;
constexpr double CometSinkSpeed = 1;
constexpr int CometSplashFrames = 2;
constexpr double CometViewMargin = 64;
/// A comet crashes through the upper floors of its level, bounces on the lower floor, and crashes through that too.
constexpr double UpperFloorY = 352;
constexpr double LowerFloorY = 368;

// What sets the two comets apart when they hit something: the frames of steady rise after a
// bounce, the camera shake, where the dust starts from the centre, and the splash.
struct CometSize {
    int hangFrames;
    int shake;
    Point dust;
    const SpriteDef& splash;
};

constexpr CometSize BigCometSize{.hangFrames = 6, .shake = 4, .dust = {8, 16}, .splash = SplashBigLavaParticleSprite};
constexpr CometSize SmallCometSize{.hangFrames = 4, .shake = 2, .dust = {4, 11}, .splash = SplashLavaParticleSprite};

const CometSize& sizeOf(const Bullet& comet) {
    return comet.kind() == BulletKind::BigComet ? BigCometSize : SmallCometSize;
}

constexpr double SeedMaxSpeed = 8;
constexpr double SeedRollPerPixel = 0.1;
constexpr int SeedPictures = 4;
constexpr double SeedFloatHeight = 4;
constexpr int SeedBlinkAge = 240;
constexpr int SeedLifeFrames = 300;

constexpr Point SparkVelocity{2, -1};
constexpr double SparkFriction = 0.8;
constexpr double BubbleRange = 56;

}  // namespace

// Searches by kind, so the rows may stand in any order, but each kind needs one: the result is
// dereferenced without a test for the end. The table is static, so a shot can keep a pointer to
// its row.
const Bullet::Traits& Bullet::traitsOf(BulletKind kind) {
    using enum BulletKind;
    static constexpr auto fireball = [](BulletKind kind, double gravity, int weightlessFrames, Trail trail) {
        return Traits{.kind = kind,
                      .sprite = FireballBulletSprite,
                      .box = MediumBox,
                      .gravity = gravity,
                      .weightlessFrames = weightlessFrames,
                      .trail = trail,
                      .fly = &Bullet::flyFireball,
                      .onGround = &Bullet::landFireball,
                      .onWall = &Bullet::fireBulletImpact,
                      .onCat = &Bullet::fireBulletImpact};
    };
    // Both sizes meet tiles with BigBox, though the small comet's own box is 16 wide. Gravity
    // stays 0 here because flyComet adds the pull itself, with pauses and a top speed.
    static constexpr auto comet = [](BulletKind kind, int picture, Rect box) {
        return Traits{.kind = kind,
                      .sprite = CometBulletSprite,
                      .picture = picture,
                      .onTopLayer = true,
                      .box = box,
                      .tileBox = BigBox,
                      .fly = &Bullet::flyComet,
                      .onGround = &Bullet::bounceComet,
                      .onCat = &Bullet::blinkOut};
    };
    static constexpr auto bubble = [](BulletKind kind, Rule fly) {
        return Traits{.kind = kind,
                      .sprite = BubbleHelperBulletSprite,
                      .box = {-4, -4, 8, 8},
                      .tileBox = TinyBox,
                      .POWER = 0.5,
                      .fly = fly,
                      .onGround = &Bullet::vanish,
                      .onWall = &Bullet::vanish,
                      .onCeiling = &Bullet::vanish};
    };
    constexpr Trail SlowFireTrail{.puff = &FireBallBulletParticleSprite, .period = 6, .lingers = true};

    // A field left out keeps its default from Traits: tileBox copies box, and onWall is rebound,
    // which is how balls, seeds and thunder turn back at walls. BigSnowball needs no ground rule,
    // since flyBigSnowball turns it at the arena's edges.
    static constexpr Traits Table[] = {
        {.kind = Baseball,
         .sprite = BaseballBulletSprite,
         .box = SmallBox,
         .gravity = Gravity,
         .fly = &Bullet::flyBaseball,
         .onGround = &Bullet::bounceBaseball,
         .onCat = &Bullet::dropBaseball},
        {.kind = Snowball,
         .sprite = SnowballBulletSprite,
         .box = MediumBox,
         .gravity = Gravity,
         .fly = &Bullet::flySnowball,
         .onGround = &Bullet::bounceSnowball,
         .onCat = &Bullet::splatSnowball},
        {.kind = BigSnowball,
         .sprite = SnowballBigBulletSprite,
         .box = BigBox,
         .fly = &Bullet::flyBigSnowball,
         .onCat = &Bullet::splatBigSnowball},
        fireball(Fireball, Gravity, 0, {.puff = &FireBallBulletParticleSprite, .period = 2}),
        fireball(CannonFireball, 0, 0, SlowFireTrail),
        fireball(SplitFireball, Gravity, BurstFrames, SlowFireTrail),
        {.kind = BigFireball,
         .sprite = FireballBigBulletSprite,
         .box = BigBox,
         .gravity = Gravity,
         .trail = {.puff = &FireBallBigBulletParticleSprite, .period = 4},
         .fly = &Bullet::vanishOffScreen,
         .onGround = &Bullet::landBigFireball,
         .onCat = &Bullet::fireBulletImpact},
        {.kind = FireBlob,
         .sprite = FirePlantBulletSprite,
         .box = SmallBox,
         .tileBox = TinyBox,
         .gravity = Gravity,
         .weightlessFrames = BurstFrames,
         .trail = {.puff = &FirePlantBulletParticleSprite, .period = 4},
         .fly = &Bullet::flyFireBlob,
         .onGround = &Bullet::fireBulletImpact,
         .onCat = &Bullet::fireBulletImpact},
        {.kind = Flame,
         .sprite = FireFlameBulletSprite,
         .box = {-3, -3, 6, 6},
         .fly = &Bullet::burnFlame,
         .onCat = &Bullet::vanish},
        comet(BigComet, 1, BigBox),
        comet(SmallComet, 2, {-8, -8, 16, 16}),
        {.kind = Seed,
         .sprite = SeedHelperBulletSprite,
         .box = {-3, -3, 6, 5},
         .POWER = 1,
         .gravity = 2 * Gravity,
         .fly = &Bullet::flySeed,
         .onGround = &Bullet::bounceSeed},
        {.kind = Thunder,
         .sprite = ThunderHelperBulletSprite,
         .box = {-4, -7, 8, 9},
         .POWER = 2,
         .fly = &Bullet::flyThunder,
         .onGround = &Bullet::landThunder},
        bubble(Bubble, &Bullet::flyBubble),
        bubble(UnderwaterBubble, &Bullet::flyUnderwaterBubble),
    };
    return *std::ranges::find(Table, kind, &Traits::kind);
}

void Bullet::flyBaseball() {
    // Set anew on each call: tiles are ignored through age 31 and count from age 32.
    flight.passesTiles = flight.age <= BallGhostFrames;
    if (flight.age > BallLifeFrames) blinkOut();
    vanishOffScreen();
}

void Bullet::bounceBaseball() {
    SoundSystem::PlaySound("ground_impact");
    bounce(BallBounceSpeed);
}

void Bullet::dropBaseball() {
    rebound();
    blinkOut();
}

void Bullet::flySnowball() {
    if (flight.bounces > 1) blow();
    vanishOffScreen();
}

void Bullet::bounceSnowball() {
    SoundSystem::PlaySound("snow_bullet_impact");
    bounce(SnowballBounceSpeed);
}

void Bullet::splatSnowball() {
    rebound();
    blow();
}

void Bullet::flyBigSnowball() {
    if (!bounceInsideArena()) return;
    shownClip().playFrom(1);
    SoundSystem::PlaySound("giant_bullet_impact");
    // The gap runs from the last counted bounce, not the last touch. After one counted at age 100,
    // a touch at 130 only restarts the clip and the sound; one at 161 counts as the second and
    // bursts the ball. Touches up to age 60 don't count, as lastBounceAge starts at 0.
    if (flight.age - flight.lastBounceAge <= ArenaBounceFrames) return;
    flight.lastBounceAge = flight.age;
    if (++flight.bounces > 1) blowBig();
}

bool Bullet::bounceInsideArena() {
    bool bounced = false;
    // Puts the centre half a box inside the edge and points the speed inward whatever its sign
    // was. At the left edge xPos becomes 2400 + 12 = 2412, and a speed of -2 becomes 2. The width
    // serves for up and down too, as BigBox is square.
    const auto turnAt = [&bounced](double& position, double& velocity, double edge, int inward) {
        position = edge + inward * BigBox.width / 2;
        velocity = inward * std::abs(velocity);
        bounced = true;
    };
    const Rect box = getAABB();
    const double floorY = level.camera->getCameraRect().bottom();
    if (xVel < 0 && box.x < ArenaLeft) {
        turnAt(xPos, xVel, ArenaLeft, 1);
    } else if (box.right() > ArenaRight) {
        turnAt(xPos, xVel, ArenaRight, -1);
    }
    if (yVel < 0 && box.y < ArenaTop) {
        turnAt(yPos, yVel, ArenaTop, 1);
    } else if (box.bottom() >= floorY) {
        turnAt(yPos, yVel, floorY, -1);
    }
    return bounced;
}

void Bullet::splatBigSnowball() {
    rebound();
    blowBig();
}

void Bullet::flyFireball() {
    if (Utils.CurrentLevel != LongCannonLevel) vanishOffScreen();
}

void Bullet::landFireball() {
    if (isInsideScreen()) SoundSystem::PlaySound("fire_bullet");
    split(BulletKind::FireBlob);
}

// A big fireball breaks into SplitFireballs, which land by landFireball and break into FireBlobs.
// A blob's ground rule is fireBulletImpact, so the chain ends there.
void Bullet::landBigFireball() {
    if (isInsideScreen()) SoundSystem::PlaySound("fire_dragon_shoot");
    split(BulletKind::SplitFireball);
}

void Bullet::flyFireBlob() {
    const Rect view = level.camera->getGrownRect(BlobViewMargin);
    // Only the sides count: a blob that rises above the view may still fall back into it.
    if (xPos < view.x || xPos > view.right()) vanish();
}

void Bullet::burnFlame() {
    flight.passesTiles = true;
    flight.harmless = flight.age <= FlameKindlingFrames;
    if (flight.age > FlameLifeFrames) blinkOut();
}

void Bullet::flyComet() {
    // A big comet that bounces at age 50 keeps its upward speed through age 56 and feels gravity
    // from 57. From rest, 40 steps of 0.1 bring it to its top speed of 4.
    if (flight.age > flight.hangsUntil) {
        yVel = flight.sinking ? std::min(yVel + CometSinkGravity, CometSinkSpeed)
                              : std::min(yVel + Gravity, CometMaxSpeed);
    }
    // After a bounce on an upper floor, tiles turn solid again once the centre reaches 368.
    // Without this the comet would drop through the lower floor with no bounce.
    if (flight.aboveLowerFloor && yPos >= LowerFloorY) flight.passesTiles = flight.aboveLowerFloor = false;
    if (!flight.sinking && yPos >= Utils.SEA_LEVEL) splashComet();
    if (yPos >= level.camera->getCameraRect().bottom() + CometViewMargin) vanish();
}

void Bullet::splashComet() {
    flight.sinking = true;
    flight.hangsUntil = flight.age + CometSplashFrames;
    // With no speed, and gravity held off for two more frames, the comet halts at the surface
    // before it sinks.
    yVel = 0;
    SoundSystem::PlaySound("water_splash");
    level.topParticlesManager->pushParticle(sizeOf(*this).splash, {.at = position()});
    level.collisionsManager->setLavaOnTop();
}

bool Bullet::isFallingComet() const {
    // No bounce yet covers the first fall, and aboveLowerFloor covers the way from an upper floor
    // to the lower one. After the bounce on the lower floor both fail.
    return isComet() && !isFree() && !dead && !flight.blinkingOut && !flight.sinking &&
           (flight.bounces == 0 || flight.aboveLowerFloor);
}

void Bullet::bounceComet() {
    const CometSize& size = sizeOf(*this);
    ++flight.bounces;
    SoundSystem::PlaySound("ground_stomp");
    yVel = -CometBounceSpeed;
    flight.hangsUntil = flight.age + size.hangFrames;
    flight.passesTiles = true;
    // The centre is what counts here: at 340 the lower floor is still to come; at 356 this was it,
    // and passesTiles then stays set until the comet is gone below the view.
    flight.aboveLowerFloor = yPos <= UpperFloorY;
    level.camera->shake(size.shake);
    for (const Direction side : {LEFT, RIGHT}) {
        level.topParticlesManager->createDust({xPos - sign(side) * size.dust.x, yPos + size.dust.y}, side);
    }
}

void Bullet::flySeed() {
    yVel = std::min(yVel, SeedMaxSpeed);
    vanishOffScreen();
    DIRECTION = xVel > 0 ? RIGHT : LEFT;
    // One picture for each 10 pixels, so 40 pixels make a full turn. At 3 across and 4 down, the
    // roll grows by 0.5 a frame.
    flight.roll = std::fmod(flight.roll + SeedRollPerPixel * distance({}, {xVel, yVel}), SeedPictures);

    // A SEA_LEVEL of 0 stands for a level without water.
    if (Utils.SEA_LEVEL != 0 && yPos >= Utils.SEA_LEVEL - SeedFloatHeight) {
        if (Utils.IS_LAVA) return fireBulletImpact();
        bounceSeed();
        // Wipes out the hop that bounceSeed has just given, so the seed moves along the surface.
        yVel = 0;
    }
    // Unlike the others, a seed still strikes while it blinks.
    if (flight.age >= SeedBlinkAge) flight.blink.update(sprite->visible);
    if (flight.age >= SeedLifeFrames) vanish();
}

void Bullet::bounceSeed() {
    bounce(BallBounceSpeed);
    // A speed that still points down after the bounce means that no hop is left: the seed stays on
    // the ground, without a sound.
    if (yVel > 0) {
        yVel = 0;
    } else {
        SoundSystem::PlaySound("seed_impact");
    }
}

void Bullet::flyThunder() {
    vanishOffScreen();
    if (Utils.SEA_LEVEL != 0 && yPos >= Utils.SEA_LEVEL) landThunder();
}

void Bullet::landThunder() {
    vanish();
    for (const Direction side : {RIGHT, LEFT}) {
        const Point velocity{sign(side) * SparkVelocity.x, SparkVelocity.y};
        level.particlesManager->pushParticle(ElectroParticleSprite, {.at = {xPos + velocity.x, yPos},
                                                                     .velocity = velocity,
                                                                     .friction = SparkFriction,
                                                                     .mirrored = side == LEFT,
                                                                     .upsideDown = true});
    }
}

void Bullet::flyBubble() {
    const bool inWater = Utils.SEA_LEVEL > 0 && yPos > Utils.SEA_LEVEL;
    // The range is a straight line: 40 across and 40 up make about 56.6, which is over 56 and ends
    // the bubble.
    if (inWater || distance(position(), {originalXPos, originalYPos}) > BubbleRange) vanish();
}

void Bullet::flyUnderwaterBubble() {
    if (yPos <= Utils.SEA_LEVEL) vanish();
}
