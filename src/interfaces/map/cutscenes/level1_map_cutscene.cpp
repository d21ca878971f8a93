/*
 * Queues the opening as a list of steps: a rumble, the drift, the explosion, an aftershock, a
 * pause and the button's landing. update runs the current step first and then adds rumble and
 * smoke for as long as explosion is null. Setting explosion thus ends the rumble and also gives
 * blast the particle to watch, so explode has to run before blast.
 */
#include "interfaces/map/cutscenes/level1_map_cutscene.hpp"

#include <algorithm>

#include "interfaces/map/world_map.hpp"
#include "sound_system.hpp"
#include "sprites/map/map_sprites.hpp"
#include "utils.hpp"

namespace {

/// Where the wreck's bottom left corner comes down. It drifts in along the diagonal from the upper right.
constexpr Point CrashPoint{90, 122};
constexpr Point Upwind{1, -1};
constexpr int DriftStep = 2;
constexpr Point ExplosionPoint{105, 112};
/// The picture of the explosion, from 0, that is large enough to hide the change to the crash site.
constexpr int FullBlast = 3;

constexpr int RumbleFrames = 60;
constexpr double RumbleGrowth = 0.1;
constexpr double StrongestRumble = 2;
constexpr double BlastPower = 10;
constexpr int AfterShakeFrames = 10;
constexpr int PauseFrames = 40;

constexpr Point SmokeOffset{20, -8};
constexpr double SmokePercent = 20;
constexpr double FastestSmoke = 1.2;

}  // namespace

Level1MapCutscene::Level1MapCutscene(WorldMap& map)
    : MapCutscene(map, 1), wreck(show(still("wrecked_air_balloon"_hud).moved(CrashPoint).onTopLayer())) {
    // Makes the piece's position stand for its bottom edge, as CrashPoint does.
    wreck.node().pivotY = wreck.node().height();
    // With yPos at 23 the offset is 100 to the right and 100 up, which puts the wreck's bottom at
    // y 22, one pixel above yPos.
    wreck.offset = Upwind * std::max(0.0, CrashPoint.y + 1 - map.mapCamera.yPos());
    map.mapCamera.setXPos(MapCamera::LEFT_MARGIN);

    wait(RumbleFrames);
    until([this](int frame) { return drift(frame); });
    wait(1);
    andThen([this] { explode(); });
    until([this](int) { return blast(); });
    andThen([&map] { map.mapDecorations.createDecoration("CrashSiteDecoration"); });
    // Ten frames shake, and the eleventh ends the step without a shake.
    until([&map](int frame) {
        if (frame <= AfterShakeFrames) map.mapCamera.shake(BlastPower, true);
        return frame > AfterShakeFrames;
    });
    wait(PauseFrames);
    dropButton();
    landButton({});
    endCutscene();
}

void Level1MapCutscene::update() {
    MapCutscene::update();
    if (!explosion) rumbleAndSmoke();
}

bool Level1MapCutscene::drift(int frame) {
    // An offset of 100 shrinks by 2 on every second frame and is gone on frame 100. The clamp
    // turns an odd or fractional rest into exactly 0, which the comparison below needs.
    if (frame % 2 == 0) wreck.offset = Upwind * std::max(0.0, wreck.offset.x - DriftStep);
    return wreck.offset == Point{};
}

void Level1MapCutscene::explode() {
    SoundSystem::PlaySound("map_explosion");
    explosion = &map.mapParticlesManager.pushParticle(MapExplosionParticleSprite, ExplosionPoint);
    wreck.node().visible = false;
}

bool Level1MapCutscene::blast() {
    map.mapCamera.shake(BlastPower, true);
    // A particle without a sprite ends the step too. That is tested first, because the clip is
    // read through the sprite.
    return !explosion->sprite || explosion->sprite->gfxHandleClip().currentFrame() >= FullBlast;
}

void Level1MapCutscene::rumbleAndSmoke() {
    if (++framesFalling == 1) SoundSystem::PlaySound("map_rumble");
    const int growths = framesFalling / 2;
    // Grows by 0.1 every second frame and stays at 2 from frame 40 on.
    map.mapCamera.shake(std::min(growths * RumbleGrowth, StrongestRumble), true);

    if (!randomChance(SmokePercent)) return;
    const int firstPicture = 1 + randomInt(2);
    // Up and to the right, back along the way the wreck came.
    const Point velocity{randomBetween(1, FastestSmoke), -randomBetween(1, FastestSmoke)};
    map.mapParticlesManager.pushParticle(SmokeMapParticleSprite, CrashPoint + wreck.offset + SmokeOffset, velocity, 1)
        .sprite->gfxHandleClip()
        .playFrom(firstPicture);
}
