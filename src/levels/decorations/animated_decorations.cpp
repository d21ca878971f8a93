/*
 * Moves the props that need more than a looping clip. Dew, chimney and sea light count in updates,
 * while the cart and the glinting props wait for their clip to complete and then choose what to
 * play next. Dew alone also reacts to shake, which only arms the fall; update carries it out and
 * later restores the drop.
 */
#include "levels/decorations/animated_decorations.hpp"

#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/tile_value.hpp"
#include "sprites/decorations/decoration_sprites.hpp"

namespace {

constexpr double DewShakeMargin = 48;
constexpr double DewRegrowMargin = 32;
constexpr int DewDelaySpread = 10;

constexpr int MinecartGlows = 3;

constexpr double SeaLightSpeed = 0.025;
constexpr double SeaLightSway = 8;

}  // namespace

bool DewDecoration::isWithinView(double margin) const {
    return Rect{position.x, position.y, TileSize, TileSize}.intersects(level.camera->getGrownRect(margin));
}

void DewDecoration::shake() {
    // Decoration's constructor flips the sprite vertically for dew whose record has a width of 1,
    // and that flip is what marks a hanging drop here.
    const bool hangs = sprite->scaleY < 0;
    if (hasDripped || !hangs || !isWithinView(DewShakeMargin)) return;
    hasDripped = true;
    dripDelay = randomInt(DewDelaySpread);
}

void DewDecoration::update() {
    if (!hasDripped) return;
    // With hasDripped set, a visible sprite means that the drop has yet to fall, and a hidden one
    // that it is gone. A delay of 2 skips two updates and drops in the third.
    if (sprite->visible) {
        if (dripDelay-- > 0) return;
        level.particlesManager->pushParticle(DewParticleSprite, {.at = position + Point{8, -8}});
        sprite->visible = false;
    } else if (!isWithinView(DewRegrowMargin)) {
        hasDripped = false;
        sprite->visible = true;
    }
}

void ChimneyDecoration::update() {
    if (smokeWait-- > 0) return;
    smokeWait = 60 + 30 * randomInt(3);

    const bool staysBig = randomChance(50);
    level.topParticlesManager->pushParticle(ChimneySmokeParticleSprite,
                                            {.at = position + Point{6 * sprite->scaleX, 7},
                                             .velocity = {randomBetween(0.1, 0.3), 0},
                                             .picture = staysBig ? std::optional(1) : std::nullopt,
                                             .phase = randomAngle(),
                                             .lifetime = randomChance(50) ? 80 : 160});
}

void MinecartDecoration::update() {
    if (!clip().isComplete()) return;
    if (sprite->isSelected(MinecartClip::Still)) {
        // Stepping on by 1 or 2, modulo 3, cannot land on the same place: after 2 comes (2 + 1 +
        // 0) % 3 = 0 or (2 + 1 + 1) % 3 = 1. The initial -1 leaves all three open.
        lastGlow =
            lastGlow < 0 ? randomInt(MinecartGlows) : (lastGlow + 1 + randomInt(MinecartGlows - 1)) % MinecartGlows;
        sprite->play(static_cast<int>(MinecartClip::FirstGlow) + lastGlow);
    } else {
        sprite->play(MinecartClip::Still);
        clip().setFrameDuration(0, randomBetween(0.1, 0.3));
    }
}

SeaLightDecoration::SeaLightDecoration(Level& level, const DecorationRecord& record)
    : Decoration(level, record), restingX(position.x), phase(randomAngle()) {}

void SeaLightDecoration::update() {
    // A full sway takes 2 * pi / 0.025, about 251 updates.
    phase += SeaLightSpeed;
    position.x = restingX + SeaLightSway * std::sin(phase);
}

GlintingDecoration::GlintingDecoration(Level& level, const DecorationRecord& record)
    : Decoration(level, record),
      isCrystal(record.type == DecorationType::Crystal || record.type == DecorationType::WallCrystal) {
    if (isCrystal) pause();
}

void GlintingDecoration::update() {
    if (clip().isComplete()) pause();
}

// Holds the first frame for a new random time and restarts the clip there: 1 to 3 for a crystal, 2
// to 5 for an icicle. It reads isCrystal, which the constructor therefore sets before calling it.
void GlintingDecoration::pause() {
    clip().setFrameDuration(0, roundToInt(isCrystal ? randomBetween(1, 3) : randomBetween(2, 5)));
    clip().playFrom(1);
}
